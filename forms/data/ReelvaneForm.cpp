// The tape-deck form: its children in creation order (later siblings lie above), the settings set
// by property name once they are built, and its fixed connections in the order they are made.
// Every tape-type picture list holds one picture per type in the order of the menus' items.
#include "forms/data/ReelvaneForm.h"

using namespace NS_FormTable;

namespace NS_ReelvaneForm {

// Describes the tape-deck form as data: kChildren says what to build and where, kProperties what
// to set on the built controls, and kConnections which signals to join. The tables refer to one
// another only through the children's name strings, so the children must exist first and renaming
// one means changing its rows in the other two tables. A tape type travels as a number: a menu's
// valueChanged goes to setLeftImage or setRightImage, and updateLeftView or updateRightView carry
// a number to the pictures, menu and dials of their side. Dial values travel separately, as text,
// to the small label displays.
const char* const kTapeTypes[4] = {"Swiss 70", "Swiss 78", "Swiss 85", "America 70"};

// clang-format off
const TFormChild kChildren[] = {
    {kLabel, "Background", nullptr, {0, 0, 530, 270}, nullptr, 0, {"RvdkBack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPixmapSwitcher, "leftPixmapSwitcher", nullptr, {24, 23, 318, 177}, nullptr, kPathPrefix, {"RvdkSwiss70_nr_left.png;RvdkSwiss78_nr_left.png;RvdkSwiss85_nr_left.png;RvdkAmerica70_nr_left.png;RvdkSwiss70_r_left.png;RvdkSwiss78_r_left.png;RvdkSwiss85_r_left.png;RvdkAmerica70_r_left.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPixmapSwitcher, "rightPixmapSwitcher", nullptr, {342, 23, 164, 177}, nullptr, kPathPrefix, {"RvdkSwiss70_nr_right.png;RvdkSwiss78_nr_right.png;RvdkSwiss85_nr_right.png;RvdkAmerica70_nr_right.png;RvdkSwiss70_r_right.png;RvdkSwiss78_r_right.png;RvdkSwiss85_r_right.png;RvdkAmerica70_r_right.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "farLeftDial", nullptr, {45, 83, 59, 48}, nullptr, kStripDial, {"RvdkVoB_L.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 51, 0, -105},
    {kDial, "leftTopDial", nullptr, {116, 54, 47, 43}, nullptr, kStripDial, {"RvdkVoS_LHigh.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam3", nullptr, 51, 0, -109},
    {kLabelDisplay, "lHighDisplay_2_2_2_2_2", nullptr, {375, 100, 29, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "lHighDisplay_2_2_2_2_2_2", nullptr, {441, 136, 29, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "lHighDisplay_2", nullptr, {124, 172, 29, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "lHighDisplay", nullptr, {124, 100, 29, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "rightTopDial", nullptr, {367, 54, 47, 43}, nullptr, kStripDial, {"RvdkVoS_RHigh.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam7", nullptr, 51, 0, -110},
    {kDial, "farRightDial", nullptr, {426, 83, 59, 48}, nullptr, kStripDial, {"RvdkVoB_R.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam6", nullptr, 51, 0, -106},
    {kToggle, "recordToggleControl", nullptr, {251, 6, 28, 15}, nullptr, kPathPrefix, {"RvdkrecordOff.png;RvdkrecordOn.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkBackupEffect/kEffectVUType", nullptr, 0, 0, 0},
    {kToggle, "oldNewToggleControl", nullptr, {428, 254, 70, 15}, nullptr, kPathPrefix, {"RvdkoldNewOff.png;RvdkoldNewOn.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam10", nullptr, 0, 0, 0},
    {kToggle, "MakeUpToggle", nullptr, {48, 169, 52, 11}, nullptr, kPathPrefix, {"RvdkMUSwiss70Off.png;RvdkMUSwiss70On.png;RvdkMUSwiss78Off.png;RvdkMUSwiss78On.png;RvdkMUSwiss85Off.png;RvdkMUSwiss85On.png;RvdkMUAmerica70Off.png;RvdkMUAmerica70On.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam11", nullptr, 0, 0, 0},
    {kToggle, "speedToggleControl", nullptr, {287, 254, 58, 15}, nullptr, kPathPrefix, {"RvdkspeedOff.png;RvdkspeedOn.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam9", nullptr, 0, 0, 0},
    {kMovie, "tapeMovie", nullptr, {0, 210, 530, 37}, nullptr, 0, {"tapeAnimOld.mng;tapeAnimNew.mng", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "lowDial", nullptr, {367, 126, 47, 43}, nullptr, kStripDial, {"RvdkVoS_RLow.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam8", nullptr, 51, 0, -114},
    {kToggle, "vuAdjustToggle", nullptr, {34, 254, 11, 11}, nullptr, kPathPrefix, {"RvdkvuAdjustOn.png;RvdkvuAdjustOff.png;RvdkvuAdjustLit.png;RvdkvuAdjustOff.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 3, 0},
    {kDial, "vuAdjustDial", nullptr, {242, 126, 47, 43}, nullptr, kStripDial, {"RvdkVoS_VUad.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkBackupEffect/kEffectVUAdjust", nullptr, 51, 0, -10},
    {kLabelDisplay, "lHighDisplay_2_2_2", nullptr, {260, 172, 11, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "lHighDisplay_2_2_2_2", nullptr, {375, 172, 27, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "lHighDisplay_2_2", nullptr, {60, 136, 29, 8}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPullDownMenu, "rightPullDownMenu", nullptr, {349, 6, 68, 12}, nullptr, kPathPrefix, {"RvdkPDMenuSwiss70.png;RvdkPDMenuSwiss78.png;RvdkPDMenuSwiss85.png;RvdkPDMenuAmerica70.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam5", "Swiss 70;Swiss 78;Swiss 85;America 70", 0, 0, 0},
    {kDial, "bottomLeftDial", nullptr, {116, 129, 47, 43}, nullptr, kStripDial, {"RvdkVoS_LBias.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam4", nullptr, 51, 0, -113},
    {kPixmapMeter, "LevelMeter2", nullptr, {203, 102, 127, 32}, nullptr, 0, {"RvdkLevelMeter2_1.png;RvdkLevelMeter2_2.png;RvdkLevelMeter2_3.png;RvdkLevelMeter2_4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU4", nullptr, 18, 0, 1120},
    {kPixmapMeter, "LevelMeter1", nullptr, {206, 47, 119, 7}, nullptr, 0, {"RvdkLevelMeter1_1.png;RvdkLevelMeter1_2.png;RvdkLevelMeter1_3.png;RvdkLevelMeter1_4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU3", nullptr, 18, 0, 1120},
    {kPixmapMeter, "VuMeter1", nullptr, {206, 55, 118, 47}, nullptr, 0, {"RvdkVuMeter1_1.png;RvdkVuMeter1_2.png;RvdkVuMeter1_3.png;RvdkVuMeter1_4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU1", nullptr, 60, 0, 1121},
    {kPixmapMeter, "VuMeter2", nullptr, {206, 134, 118, 59}, nullptr, 0, {"RvdkVuMeter2_1.png;RvdkVuMeter2_2.png;RvdkVuMeter2_3.png;RvdkVuMeter2_4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU2", nullptr, 60, 0, 1121},
    {kPullDownMenu, "leftPullDownMenu", nullptr, {113, 6, 68, 12}, nullptr, kPathPrefix, {"RvdkPDMenuSwiss70.png;RvdkPDMenuSwiss78.png;RvdkPDMenuSwiss85.png;RvdkPDMenuAmerica70.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam1", "Swiss 70;Swiss 78;Swiss 85;America 70", 0, 0, 0},
};
// clang-format on
const int kChildCount = int(sizeof(kChildren) / sizeof(kChildren[0]));

// The dials have four image categories, one per tape type, and draw without double buffering; so
// has the make-up switch.
const TFormProperty kProperties[] = {
    {"farLeftDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"farLeftDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"leftTopDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"leftTopDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"rightTopDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"rightTopDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"farRightDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"farRightDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"lowDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"lowDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"vuAdjustDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"vuAdjustDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"bottomLeftDial", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"bottomLeftDial", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"MakeUpToggle", "nImageCategories", kPropInt, 4, 0, nullptr},
    {"vuAdjustToggle", "nImageCategories", kPropInt, 2, 0, nullptr},
    {"rightPixmapSwitcher", "minimumSize", kPropSize, 50, 177, nullptr},
    {"leftPullDownMenu", "undoEnable", kPropBool, 1, 0, nullptr},
    {"rightPullDownMenu", "undoEnable", kPropBool, 1, 0, nullptr},
};
// The division works only in this file, where the initialiser gives the array its length; the
// header declares kProperties without one, so sizeof cannot be applied to it there. Two rows for
// each of the seven dials and five further rows make 19, and a new row is counted without another
// edit. The category numbers inside the rows are not derived and must agree with the picture lists
// in kChildren: MakeUpToggle has 8 pictures in 4 categories, so 2 for each tape type, and
// vuAdjustToggle has 4 pictures in 2 categories, so 2 for each.
const int kPropertyCount = int(sizeof(kProperties) / sizeof(kProperties[0]));

// A null sender or receiver names no child; those rows use the form's own signals and slots.
// Choosing item 1 in the left menu sends valueChanged(1) to setLeftImage, while updateLeftView
// feeds the left switcher and menu, the three left dials, vuAdjustDial and MakeUpToggle.
// updateRightView feeds the right switcher and menu, the two other right dials and lowDial. The
// display names do not tell their dial, so go by these rows: lHighDisplay_2_2 at y 136 belongs to
// farLeftDial, which ends at y 131. Only bottomLeftDial and vuAdjustDial use setText; the other
// dials use setTextNoUnit.
const TFormConnection kConnections[] = {
    {nullptr, "updateLeftView(int)", "leftPixmapSwitcher", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "rightPixmapSwitcher", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "leftPullDownMenu", "indexChanged(int)"},
    {nullptr, "updateRightView(int)", "rightPullDownMenu", "indexChanged(int)"},
    {"leftTopDial", "textualValueChange(const QString&)", "lHighDisplay", "setTextNoUnit(const QString&)"},
    {nullptr, "updateLeftView(int)", "bottomLeftDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "farLeftDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "leftTopDial", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "farRightDial", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "rightTopDial", "setCurrentImage(int)"},
    {nullptr, "updateRightView(int)", "lowDial", "setCurrentImage(int)"},
    {nullptr, "updateLeftView(int)", "vuAdjustDial", "setCurrentImage(int)"},
    {"recordToggleControl", "stateChanged(bool)", nullptr, "handleRecord(bool)"},
    {"leftPullDownMenu", "valueChanged(int)", nullptr, "setLeftImage(int)"},
    {"rightPullDownMenu", "valueChanged(int)", nullptr, "setRightImage(int)"},
    {"vuAdjustToggle", "pushed()", nullptr, "doVUChange()"},
    {"oldNewToggleControl", "stateChanged(bool)", "tapeMovie", "toggleMovie(bool)"},
    {"speedToggleControl", "stateChanged(bool)", "tapeMovie", "playBackSpeed(bool)"},
    {nullptr, "updateLeftView(int)", "MakeUpToggle", "setCurrentImage(int)"},
    {"farLeftDial", "textualValueChange(const QString&)", "lHighDisplay_2_2", "setTextNoUnit(const QString&)"},
    {"bottomLeftDial", "textualValueChange(const QString&)", "lHighDisplay_2", "setText(const QString&)"},
    {"rightTopDial", "textualValueChange(const QString&)", "lHighDisplay_2_2_2_2_2", "setTextNoUnit(const QString&)"},
    {"farRightDial", "textualValueChange(const QString&)", "lHighDisplay_2_2_2_2_2_2", "setTextNoUnit(const QString&)"},
    {"vuAdjustDial", "textualValueChange(const QString&)", "lHighDisplay_2_2_2", "setText(const QString&)"},
    {"lowDial", "textualValueChange(const QString&)", "lHighDisplay_2_2_2_2", "setTextNoUnit(const QString&)"},
};
// Counts the 25 rows above; the cast turns the unsigned result of sizeof into the int that the
// header declares. A const at namespace scope is private to its file by default, so this count and
// the tables can be reached from elsewhere only because ReelvaneForm.h, included at the top,
// declares them extern first. A further table or count needs its own extern line in that header,
// or it will compile here and then not be found by the linker. The value is a compile-time
// constant, so it is ready before other files' start-up code runs.
const int kConnectionCount = int(sizeof(kConnections) / sizeof(kConnections[0]));

}  // namespace NS_ReelvaneForm
