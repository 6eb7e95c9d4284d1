// The stereo panel's form: one frame on the master picture holding, from the top, the online
// indicator, the four meter pages (stereo, 3-1, 5.1, 6.1) lying on one another, the layer and remote
// keys, the stereo/surround switch, the scene number, the automation status, the select key, the
// on key in its normal and grey form (on one another), the master fader and its value text. Pixel
// positions of the meters, keys and displays are this form's own; the keys take the size of their
// pictures, which the channel strip shares.
#include "forms/data/StereoPanelForm.h"
#include "forms/data/FormColours.h"

using namespace NS_FormTable;

namespace NS_StereoPanelForm {

// clang-format off
const TFormChild kChildren[] = {
    {kFrame, "m_container", nullptr, {0, 0, 77, 650}, "9000-master.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "master_online_indicator", "m_container", {6, 4, 64, 14}, nullptr, kFixedSize, {"1710_OVm_20-1.png", "OVm_20-2_down.png", "1711_OVm_20-2.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kStateDisplay, "StSurrMeter1", "m_container", {6, 23, 64, 260}, "OVm_110-a.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "meter_st_L", "StSurrMeter1", {22, 18, 8, 224}, "OVm_1-1.png", kMinimumSize, {"OVm_1-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "00kMeterStereoRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_st_R", "StSurrMeter1", {34, 18, 8, 224}, "OVm_1-1.png", kMinimumSize, {"OVm_1-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "01kMeterStereoRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kStateDisplay, "StSurrMeter2", "m_container", {6, 23, 64, 260}, "OVm_110-b.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "meter_3_1_L", "StSurrMeter2", {15, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "00kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_3_1_C", "StSurrMeter2", {25, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "01kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_3_1_R", "StSurrMeter2", {35, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "02kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_3_1_S", "StSurrMeter2", {45, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "03kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kStateDisplay, "StSurrMeter3", "m_container", {6, 23, 64, 260}, "OVm_110-c.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "meter_5_1_L", "StSurrMeter3", {8, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "00kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_5_1_C", "StSurrMeter3", {17, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "01kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_5_1_R", "StSurrMeter3", {26, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "02kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_5_1_LS", "StSurrMeter3", {35, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "03kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_5_1_RS", "StSurrMeter3", {44, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "04kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_5_1_LFE", "StSurrMeter3", {53, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "05kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kStateDisplay, "StSurrMeter4", "m_container", {6, 23, 64, 260}, "OVm_110-d.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_L", "StSurrMeter4", {6, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "00kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_C", "StSurrMeter4", {14, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "01kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_R", "StSurrMeter4", {22, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "02kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_LS", "StSurrMeter4", {30, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "03kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_BS", "StSurrMeter4", {38, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "04kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_RS", "StSurrMeter4", {46, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "05kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kMeter, "meter_6_1_LFE", "StSurrMeter4", {54, 18, 4, 224}, "OVm_101-1.png", kMinimumSize, {"OVm_101-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "06kMeterBusRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kButtonGroup, "buttonGroup2", "m_container", {4, 294, 69, 55}, nullptr, kNoFrame | kLineWidthZero | kAncestorOrigin, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kRadioButton, "layer1", "buttonGroup2", {0, 0, 33, 11}, "MS_1_24Off.png", 0, {"MS_1_24Off.png", "MS_1_24Down.png", "MS_1_24On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 0, 0, 0},
    {kRadioButton, "layer2", "buttonGroup2", {0, 11, 33, 11}, "MS_25_48Off.png", 0, {"MS_25_48Off.png", "MS_25_48Down.png", "MS_25_48On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 1, 0, 0},
    {kRadioButton, "lasyer3", "buttonGroup2", {0, 22, 33, 11}, "MS_49_72Off.png", 0, {"MS_49_72Off.png", "MS_49_72Down.png", "MS_49_72On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 2, 0, 0},
    {kRadioButton, "layer4", "buttonGroup2", {0, 33, 33, 11}, "MS_73_96Off.png", 0, {"MS_73_96Off.png", "MS_73_96Down.png", "MS_73_96On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 3, 0, 0},
    {kRadioButton, "master", "buttonGroup2", {0, 44, 33, 11}, "MS_MasterOff.png", 0, {"MS_MasterOff.png", "MS_MasterDown.png", "MS_MasterOn.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 4, 0, 0},
    {kRadioButton, "remote1", "buttonGroup2", {36, 0, 33, 11}, "MS_Remote1Off.png", 0, {"MS_Remote1Off.png", "1241_OVm_6-2.png", "MS_Remote1On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 5, 0, 0},
    {kRadioButton, "remote2", "buttonGroup2", {36, 11, 33, 11}, "MS_Remote2Off.png", 0, {"MS_Remote2Off.png", "MS_Remote2Down.png", "MS_Remote2On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 6, 0, 0},
    {kRadioButton, "remote3", "buttonGroup2", {36, 22, 33, 11}, "MS_Remote3Off.png", 0, {"MS_Remote3Off.png", "MS_Remote3Down.png", "MS_Remote3On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 7, 0, 0},
    {kRadioButton, "remote4", "buttonGroup2", {36, 33, 33, 11}, "MS_Remote4Off.png", 0, {"MS_Remote4Off.png", "MS_Remote4Down.png", "MS_Remote4On.png", nullptr, nullptr}, nullptr, "00kBackupKeySelect/kKeySelectLayer", "", 8, 0, 0},
    {kButtonGroup, "buttonGroup", "m_container", {3, 358, 69, 13}, nullptr, kNoFrame | kLineWidthZero | kAncestorOrigin, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kRadioButton, "stereoRadioButton", "buttonGroup", {0, 0, 33, 13}, "1310_OVm_10-1.png", 0, {"1310_OVm_10-1.png", "1311_OVm_10-2.png", "1312_OVm_10-3.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kRadioButton, "surrRadioButton", "buttonGroup", {36, 0, 33, 13}, "1320_OVm_11-1.png", 0, {"1320_OVm_11-1.png", "1321_OVm_11-2.png", "1322_OVm_11-3.png", nullptr, nullptr}, nullptr, nullptr, "", 0, 0, 0},
    {kLabel, "scene_display", "m_container", {9, 371, 58, 29}, nullptr, kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "00", 0, 0, 0},
    {kStateDisplay, "w_auto", "m_container", {20, 403, 36, 10}, "3210_OVc_40-1.png", kNoFrame | kLineWidthZero, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, "00kStereoAutoStatus/kAutoStatus", nullptr, 0, 0, 0},
    {kOnOffButton, "master_select", "m_container", {20, 416, 36, 10}, nullptr, kFixedSize, {"CS_SelectOff.png", "CS_Selecttrack.png", "CS_SelectOn.png", nullptr, nullptr}, nullptr, "38kBackupKeySelect/kKeySelectSelCh", "", 0, 0, 0},
    {kOnOffButton, "on", "m_container", {20, 429, 36, 12}, nullptr, kFixedSize, {"CS_OnOff.png", "CS_Ontrack.png", "CS_OnOn.png", nullptr, nullptr}, nullptr, "00kStereoChannelOn/kChannelOn", "", 0, 0, 0},
    {kOnOffButton, "onGray", "m_container", {20, 429, 36, 12}, nullptr, kFixedSize, {"CS_OnOff.png", "CS_Ontrack.png", "CS_OnOnGray.png", nullptr, nullptr}, nullptr, "00kStereoChannelOn/kChannelOn", "", 0, 0, 0},
    {kHardware, "HARDWARE", "m_container", {0, 0, 1, 1}, nullptr, kAncestorOrigin, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFader, "master_stereo_fader", "m_container", {28, 446, 20, 186}, nullptr, kFixedSize, {"12071_OVc_45-2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader", nullptr, 0, 0, 0},
    {kLabelDisplay, "fader_display", "m_container", {6, 638, 65, 11}, nullptr, kValueDisplay | kAlignCenter, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
};
// clang-format on
const int kChildCount = int(sizeof kChildren / sizeof kChildren[0]);

namespace {
using NS_FormColours::kBlue;
using NS_FormColours::kCyan;
// Orange of the scene number: read as red, green, blue, 0xFF5500 is 255, 85, 0. It goes into the
// first number of the scene_display row with kPropForeground and is used nowhere else in this
// table, so changing it recolours the scene number alone. The label is built with the text "00" in
// kChildren and gets its colours from kProperties, as the child row has no place for them. The
// unnamed namespace keeps the name local to this form, while cyan and blue come from the shared
// FormColours.h.
constexpr int kSceneText = 0xFF5500;
// Ground behind the scene number, and used for that one row only; the fader's value text lies on
// the shared kBlue instead. The surround editor's form has a constant of the same name and value
// in its own unnamed namespace. The two are independent, so a change here does not reach that
// form.
constexpr int kBlack = 0x000000;
}  // namespace

// Rows find their control by the object name given in kChildren, and the compiler does not compare
// the two strings, so a renamed child must be renamed here too. The kind decides which column
// counts: booleans, integers and colours use the first number, and colour rows leave the property
// name null because the kind already says what is set. The nineteen meters (2 + 4 + 6 + 7 over the
// four pages) each have their own points32Mode row, so a new meter needs one as well. For the
// fader, maxValue 255 stands ahead of the starting value 0.
const TFormProperty kProperties[] = {
    {"meter_st_L", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_st_R", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_3_1_L", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_3_1_C", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_3_1_R", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_3_1_S", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_5_1_L", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_5_1_C", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_5_1_R", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_5_1_LS", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_5_1_RS", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_5_1_LFE", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_L", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_C", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_R", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_LS", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_BS", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_RS", "points32Mode", kPropBool, 1, 0, nullptr},
    {"meter_6_1_LFE", "points32Mode", kPropBool, 1, 0, nullptr},
    {"master_select", "selectMode", kPropBool, 1, 0, nullptr},
    {"master_stereo_fader", "maxValue", kPropInt, 255, 0, nullptr},
    {"master_stereo_fader", "value", kPropInt, 0, 0, nullptr},
    {"master_stereo_fader", "flipValues", kPropBool, 1, 0, nullptr},
    {"master_stereo_fader", "tableId", kPropInt, 5, 0, nullptr},
    {"scene_display", nullptr, kPropForeground, kSceneText, 0, nullptr},
    {"scene_display", nullptr, kPropBackground, kBlack, 0, nullptr},
    {"fader_display", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"fader_display", nullptr, kPropBackground, kBlue, 0, nullptr},
};
// Total bytes divided by the bytes of one row, here 28 rows: 19 for meters, 1 for the select key,
// 4 for the fader and 2 for each of the two text fields. The division has to stand in this file,
// after the table, because the header declares kProperties without a bound and sizeof cannot be
// applied to it elsewhere. A const at namespace scope would normally be private to its file; the
// extern declaration in the included header is what lets other files link to the count.
const int kPropertyCount = int(sizeof kProperties / sizeof kProperties[0]);

// Columns are sender, signal, receiver and slot, the controls by their kChildren names. A null
// receiver means that the slot is not on a named child. Both mode keys have a null address in
// kChildren, unlike the layer keys, which share one address and carry the numbers 0 to 8; a click
// on stereo or surround therefore takes effect through the two rows here. The signatures are plain
// strings, so a wrong one still compiles, and the argument types of signal and slot must agree, as
// QString does in the fader row.
const TFormConnection kConnections[] = {
    {"master_stereo_fader", "textualValueChange(QString)", "fader_display", "setText(QString)"},
    {"stereoRadioButton", "clicked()", nullptr, "setStereoMode()"},
    {"surrRadioButton", "clicked()", nullptr, "setSurroundMode()"},
};
// Gives 3 for the present rows and follows the table when rows are added or taken out, so it is
// never edited by hand. It counts connections and not controls: a control that needs two receivers
// takes two rows. The cast turns the unsigned result of sizeof into the int that the header
// declares.
const int kConnectionCount = int(sizeof kConnections / sizeof kConnections[0]);

// One string holds six file names parted by semicolons, and the place of a name is the status
// value it stands for: value 0 gives 3210_OVc_40-1.png, value 1 gives 3213_OVc_40-4.png, value 4
// gives 3211_OVc_40-2.png. The numbers in the file names do not follow the values, so sorting the
// list would show wrong pictures. The first name is also the picture w_auto is built with in
// kChildren, which makes the display start out as for value 0; change both together. Put no blanks
// around the semicolons, as they would become part of a name.
const char* const kAutoStatusImages =
    "3210_OVc_40-1.png;3213_OVc_40-4.png;3214_OVc_40-5.png;3212_OVc_40-3.png;3211_OVc_40-2.png;3217_OVc_40-8.png";

// The index equals the two leading digits, so entry 4 is "04kMeterBusRaw/kMeterChannel". In
// kChildren the meters are bound by their place on the page: meter_5_1_C, the second, starts on
// bus 1. kSurroundPages gives that meter speaker position 4, so place and position differ, and
// rebinding takes its address from here. Keep all eight entries, since a shorter list would
// compile and leave null pointers at the end. In kSurroundPages, loop by meterCount: the 3-1 page
// fills 4 of its 7 meter slots, and the rest have a null name and position 0, which is also the
// left speaker's position.
const char* const kBusMeterAddress[8] = {
    "00kMeterBusRaw/kMeterChannel", "01kMeterBusRaw/kMeterChannel", "02kMeterBusRaw/kMeterChannel",
    "03kMeterBusRaw/kMeterChannel", "04kMeterBusRaw/kMeterChannel", "05kMeterBusRaw/kMeterChannel",
    "06kMeterBusRaw/kMeterChannel", "07kMeterBusRaw/kMeterChannel",
};

// clang-format off
const TSurroundPage kSurroundPages[3] = {
    {"StSurrMeter2", 0, 4, {{"meter_3_1_L", 0}, {"meter_3_1_C", 2}, {"meter_3_1_R", 1}, {"meter_3_1_S", 3}}, 4},
    {"StSurrMeter3", 1, 6,
     {{"meter_5_1_L", 0}, {"meter_5_1_C", 4}, {"meter_5_1_R", 1}, {"meter_5_1_LS", 2}, {"meter_5_1_RS", 3},
      {"meter_5_1_LFE", 5}},
     6},
    {"StSurrMeter4", 2, 7,
     {{"meter_6_1_L", 0}, {"meter_6_1_C", 4}, {"meter_6_1_R", 1}, {"meter_6_1_LS", 2}, {"meter_6_1_BS", 5},
      {"meter_6_1_RS", 3}, {"meter_6_1_LFE", 6}},
     7},
};
// clang-format on

}  // namespace NS_StereoPanelForm
