// The surround editor's form: every control lies on the surround room picture, in creation order;
// the properties its controls take after they are built; its fixed connections in their order.
#include "forms/data/SurroundEditorForm.h"
#include "forms/data/FormColours.h"

using namespace NS_FormTable;

namespace NS_SurroundEditorForm {

namespace {
// Parent name of every child but the panel itself. It must stay equal to the name in the first row
// of kChildren, which is spelled out there, as it is again in the connection to
// changeSurroundMode(int). The panel's row comes first so that the parent exists before its
// children are made. Positions are relative to it: the panel lies at 1, 1, so se_lfe_dial at 365,
// 186 appears at 366, 187 in the form.
constexpr const char* kPanel = "se_surroundPanel";
// Flags shared by the eight plain push keys: channel back and forward, and the six speaker keys.
// None of them has an address; they act through their pressed() rows in kConnections and keep no
// on state, hence kNotToggle. The link key se_div_link is deliberately outside this set: it has an
// address and an on picture, and takes kFixedSize with kUndoOff.
constexpr quint32 kKey = kFixedSize | kNotToggle;
}  // namespace

// clang-format off
const TFormChild kChildren[] = {
    {kSurroundPanel, "se_surroundPanel", nullptr, {1, 1, 430, 482}, "13201_St.png", kFixedSize, {"13201_St.png", "13202_31.png", "13203_51.png", "13204_61.png", nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "se_channel_prev", kPanel, {25, 21, 19, 34}, nullptr, kKey, {"4110_CH_2-1.png", "4111_CH_2-2.png", nullptr, nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "se_channel_next", kPanel, {165, 21, 19, 34}, nullptr, kKey, {"4112_CH_3-1.png", "4113_CH_3-2.png", nullptr, nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kHardware, "HARDWARE", kPanel, {372, 35, 1, 1}, nullptr, kAncestorOrigin, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPopup, "se_channelPopup", kPanel, {45, 24, 119, 12}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "CH1", 0, 0, 0},
    {kNameEditor, "chName_display", kPanel, {45, 38, 119, 17}, nullptr, kClickFocus | kEditorLook | kNoFrame | kTitleFamily, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 16},
    {kPopup, "se_stereo_mode_popup", kPanel, {353, 106, 64, 19}, nullptr, kValueDisplay, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, "00kSceneSurroundMode/kSurroundMode", "Mak", 0, 0, 0},
    {kSurround, "se_surround_widget", kPanel, {47, 114, 268, 268}, nullptr, 0, {"6710_SE_5-1.png", "6711_SE_5-2.png", nullptr, nullptr, nullptr}, nullptr, "FEkInputSurround", nullptr, 0, 0, 0},
    {kLabel, "textLabel1", kPanel, {143, 426, 75, 21}, nullptr, kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "C C", 0, 0, 0},
    {kOnOffButton, "se_TOPLEFT", kPanel, {44, 80, 20, 13}, nullptr, kKey, {"speaker.png", "speaker.png", "speaker.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "se_TOPCENTER", kPanel, {169, 81, 20, 13}, nullptr, kKey, {"speaker.png", "speaker.png", "speaker.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "se_TOPRIGHT", kPanel, {298, 81, 20, 13}, nullptr, kKey, {"speaker.png", "speaker.png", "speaker.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "se_BOTTOMLEFT", kPanel, {43, 401, 20, 13}, nullptr, kKey, {"speaker_rear.png", "speaker_rear.png", "speaker_rear.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "se_BOTTOMCENTER", kPanel, {170, 402, 20, 13}, nullptr, kKey, {"speaker_rear.png", "speaker_rear.png", "speaker_rear.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "se_BOTTOMRIGHT", kPanel, {297, 401, 20, 13}, nullptr, kKey, {"speaker_rear.png", "speaker_rear.png", "speaker_rear.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kLabel, "txt_L", kPanel, {33, 95, 55, 16}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "L", 0, 0, 0},
    {kLabel, "txt_C", kPanel, {157, 95, 55, 16}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "C", 0, 0, 0},
    {kLabel, "txt_R", kPanel, {275, 95, 55, 16}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "R", 0, 0, 0},
    {kLabel, "txt_Ls", kPanel, {33, 384, 55, 16}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "Ls", 0, 0, 0},
    {kLabel, "txt_Bs", kPanel, {157, 384, 55, 16}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "Bs", 0, 0, 0},
    {kLabel, "txt_Rs", kPanel, {275, 384, 55, 16}, nullptr, 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "Rs", 0, 0, 0},
    {kLabel, "txt_LFE", kPanel, {355, 136, 59, 16}, nullptr, kValueDisplay | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "L", 0, 0, 0},
    {kLabelDisplay, "se_lfe_display", kPanel, {362, 168, 44, 14}, nullptr, kValueDisplay | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "se_lfe_dial", kPanel, {365, 186, 37, 37}, nullptr, kStripDial | kPathPrefix, {"SE_LFE_strip.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkInputSurround/kSurroundLFE", nullptr, 32, 0, 508},
    {kLabelDisplay, "se_div_display", kPanel, {362, 275, 44, 14}, nullptr, kValueDisplay | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "se_div_dial", kPanel, {365, 292, 37, 37}, nullptr, kStripDial | kPathPrefix, {"CH_19_strip.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkInputSurround/kSurroundDiv", nullptr, 31, 0, 0},
    {kLabelDisplay, "se_divr_display", kPanel, {362, 359, 44, 14}, nullptr, kValueDisplay | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "se_divr_dial", kPanel, {365, 376, 37, 37}, nullptr, kStripDial | kPathPrefix, {"CH_19_strip.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkInputSurround/kSurroundDivRear", nullptr, 31, 0, 0},
    {kOnOffButton, "se_div_link", kPanel, {365, 429, 38, 14}, nullptr, kFixedSize | kUndoOff, {"SurroundDivLinkOff.png", "SurroundDivLinkPush.png", "SurroundDivLinkOn.png", nullptr, nullptr}, nullptr, "FEkInputSurround/kSurroundDivLink", "", 0, 0, 0},
};
// clang-format on
const int kChildCount = int(sizeof kChildren / sizeof kChildren[0]);

namespace {
using NS_FormColours::kAmber;
using NS_FormColours::kBlue;
using NS_FormColours::kCyan;
// Shared by the channel popup and the name editor below it, which have the same left edge and
// width (45 and 119) and lie two pixels apart: the popup ends at 24 + 12 = 36 and the editor
// starts at 38. With one constant, both fields change together; their text differs, amber above
// and cyan below.
constexpr int kDarkField = 0x1F1F22;
// Background of fifteen controls: the two channel keys, the six speaker keys, the six speaker
// names and the link key. The LFE caption txt_LFE has no colour rows and relies on its
// kValueDisplay flag in kChildren, so a change here does not touch it.
constexpr int kBlack = 0x000000;
// Text colour of textLabel1 alone, the position readout under the room picture. It sets the
// readout apart from the speaker names, which print in cyan.
constexpr int kWhite = 0xFFFFFF;
}  // namespace

// The column used depends on the kind: kPropSize takes both numbers (51 by 16 for the channel
// popup's label), kPropText takes the string and leaves the numbers 0, the others take the first
// number. The order of "STEREO;3-1;5.1;6.1" is part of the logic: entry 2, 5.1, is the number the
// popup sends to changeSurroundMode(int), and the panel's pictures in kChildren stand in the same
// order. Reorder both or neither. Only the rear divergence dial and the link key set
// disableAutoHide.
const TFormProperty kProperties[] = {
    {"se_channel_prev", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_channel_next", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"HARDWARE", "onlyInputs", kPropBool, 1, 0, nullptr},
    {"HARDWARE", nullptr, kPropBackground, kBlue, 0, nullptr},
    {"se_channelPopup", "flat", kPropBool, 1, 0, nullptr},
    {"se_channelPopup", nullptr, kPropForeground, kAmber, 0, nullptr},
    {"se_channelPopup", nullptr, kPropBackground, kDarkField, 0, nullptr},
    {"se_channelPopup", "labelSize", kPropSize, 51, 16, nullptr},
    {"se_channelPopup", "tableId", kPropInt, 130, 0, nullptr},
    {"chName_display", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"chName_display", nullptr, kPropBackground, kDarkField, 0, nullptr},
    {"se_stereo_mode_popup", "flat", kPropBool, 1, 0, nullptr},
    {"se_stereo_mode_popup", "columnsCount", kPropInt, 2, 0, nullptr},
    {"se_stereo_mode_popup", "labelSize", kPropSize, 48, 16, nullptr},
    {"se_stereo_mode_popup", "labels", kPropText, 0, 0, "STEREO;3-1;5.1;6.1"},
    {"se_stereo_mode_popup", "buttonTextColor", kPropColour, kCyan, 0, nullptr},
    {"textLabel1", nullptr, kPropForeground, kWhite, 0, nullptr},
    {"textLabel1", nullptr, kPropBackground, kBlue, 0, nullptr},
    {"se_TOPLEFT", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_TOPCENTER", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_TOPRIGHT", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_BOTTOMLEFT", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_BOTTOMCENTER", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_BOTTOMRIGHT", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"txt_L", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"txt_L", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"txt_C", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"txt_C", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"txt_R", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"txt_R", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"txt_Ls", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"txt_Ls", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"txt_Bs", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"txt_Bs", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"txt_Rs", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"txt_Rs", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_lfe_dial", "maximum", kPropInt, 63, 0, nullptr},
    {"se_lfe_dial", "altNamedAddress", kPropText, 0, 0, ""},
    {"se_div_dial", "maximum", kPropInt, 63, 0, nullptr},
    {"se_div_dial", "altNamedAddress", kPropText, 0, 0, ""},
    {"se_divr_dial", "maximum", kPropInt, 63, 0, nullptr},
    {"se_divr_dial", "altNamedAddress", kPropText, 0, 0, ""},
    {"se_divr_dial", "disableAutoHide", kPropBool, 1, 0, nullptr},
    {"se_div_link", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"se_div_link", "disableAutoHide", kPropBool, 1, 0, nullptr},
    {"se_div_link", "undoEnable", kPropBool, 0, 0, nullptr},
};
// Comes to 46 at present. Other files need this number because the header's kProperties[] has no
// bound, so they have no other way to know where the table ends; there is no closing null row.
const int kPropertyCount = int(sizeof kProperties / sizeof kProperties[0]);

// Popup and HARDWARE are wired both ways, channelChanged to setSelection and selectionChanged to
// changeChannel, so that either can lead; the round ends when one of them sends nothing for a
// value it already has. Qt calls directly connected slots in the order of connection, so on a mode
// change the panel's changeSurroundMode(int) runs ahead of stereoModeChange(int). The LFE dial
// sends ready text to its display, while both divergence dials send the bare number through
// setNum(int): 31 is shown as 31.
const TFormConnection kConnections[] = {
    {"HARDWARE", "channelChanged(int)", "se_channelPopup", "setSelection(int)"},
    {"se_channel_next", "pressed()", "HARDWARE", "nextChannel()"},
    {"se_channel_prev", "pressed()", "HARDWARE", "prevChannel()"},
    {"se_stereo_mode_popup", "selectionChanged(int)", "se_surroundPanel", "changeSurroundMode(int)"},
    {"se_stereo_mode_popup", "selectionChanged(int)", nullptr, "stereoModeChange(int)"},
    {"HARDWARE", "channelCustomName(QString)", "chName_display", "setText(QString)"},
    {"se_lfe_dial", "textualValueChange(QString)", "se_lfe_display", "setText(QString)"},
    {"se_div_dial", "valueChanged(int)", "se_div_display", "setNum(int)"},
    {"se_divr_dial", "valueChanged(int)", "se_divr_display", "setNum(int)"},
    {"se_channelPopup", "selectionChanged(int)", "HARDWARE", "changeChannel(int)"},
    {"se_surround_widget", "textualPositionChange(QString)", "textLabel1", "setText(QString)"},
    {"se_TOPLEFT", "pressed()", nullptr, "setTOPLEFT()"},
    {"se_TOPRIGHT", "pressed()", nullptr, "setTOPRIGHT()"},
    {"se_TOPCENTER", "pressed()", nullptr, "setTOPCENTER()"},
    {"se_BOTTOMLEFT", "pressed()", nullptr, "setBOTTOMLEFT()"},
    {"se_BOTTOMRIGHT", "pressed()", nullptr, "setBOTTOMRIGHT()"},
    {"se_BOTTOMCENTER", "pressed()", nullptr, "setBOTTOMCENTER()"},
};
// Gives 17, one for each row, so the mode popup's selectionChanged(int) counts twice. Taken from
// the table itself, it stays right when a row is added anywhere, but the place of a new row still
// matters where a signal has several receivers.
const int kConnectionCount = int(sizeof kConnections / sizeof kConnections[0]);

}  // namespace NS_SurroundEditorForm
