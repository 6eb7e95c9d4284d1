// The Library window's buttons. The command buttons sit inside the decoration panel's switch
// frames (x 480, 53 wide; y 83, 115, 171, 204; 21 high): a 38 x 18 button at the frame's inner
// area, 7 pixels in from each bevel and 2 below the top lines.
#include "forms/data/LibraryForm.h"

using namespace NS_FormTable;

namespace NS_LibraryForm {

// clang-format off
#define BUTTON(name, x, y, w, h, style, pic) \
  {kOnOffButton, name, nullptr, {x, y, w, h}, nullptr, style, {pic "_off.png", pic "_tracking.png", pic "_on.png", nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0}

const TFormChild kFilePanelChildren[] = {
    BUTTON("cOnOffButton21", 11, 27, 40, 14, kNotToggle | kNoFocus, "Lib_Open"),
    BUTTON("cOnOffButton22", 60, 27, 40, 14, kNotToggle | kNoFocus, "Lib_Close"),
    BUTTON("cOnOffButton23", 109, 27, 40, 14, kNotToggle | kNoFocus, "Lib_Save"),
    BUTTON("cOnOffButton24", 158, 27, 40, 14, kNotToggle | kNoFocus, "Lib_SaveAs"),
    {kLabel, "textLabel1_7", nullptr, {8, 9, 193, 14}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
};
// clang-format on
const int kFilePanelChildCount = int(sizeof(kFilePanelChildren) / sizeof(kFilePanelChildren[0]));

const TFormChild kInternalPanelChildren[] = {
    BUTTON("cOnOffButtonPreset", 147, 9, 40, 14, kNotToggle | kNoFocus, "Lib_Preset"),
    BUTTON("cOnOffButtonClassic", 147, 27, 40, 14, kNotToggle | kNoFocus, "Lib_Classic"),
    BUTTON("cOnOffButtonUser", 147, 45, 40, 14, kNotToggle | kNoFocus, "Lib_User"),
};
const int kInternalPanelChildCount = int(sizeof(kInternalPanelChildren) / sizeof(kInternalPanelChildren[0]));

// clang-format off
const TFormChild kCommandChildren[] = {
    BUTTON("store_button", 487, 85, 38, 18, kNotToggle | kNoFocus, "Lib_Store"),
    BUTTON("recall_button", 487, 117, 38, 18, kNotToggle | kNoFocus, "Lib_Recall"),
    BUTTON("clear_button", 487, 173, 38, 18, kNotToggle | kNoFocus, "Lib_Clear"),
    BUTTON("undo_button", 487, 206, 38, 18, kNotToggle | kNoFocus, "Lib_Undo"),
    {kOnOffButton, "protect_button", nullptr, {480, 270, 53, 21}, nullptr, kNoFocus, {"Lib_Protect_off.png", "Lib_Protect_tracking.png", "Lib_Protect_on.png", nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
};
// clang-format on
const int kCommandChildCount = int(sizeof(kCommandChildren) / sizeof(kCommandChildren[0]));

#undef BUTTON

const char* const kTriangleMark = "Lib_TriangleMark.png";
const char* const kCrossMark = "Lib_CrossMark.png";

}  // namespace NS_LibraryForm
