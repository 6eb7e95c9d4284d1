// The vintage equaliser form: its children in creation order (later siblings lie above), the
// settings set by property name once they are built, and its fixed connections in the order they
// are made. Every control but the two zoom buttons sits on the background frame. The Q dials are
// numbered by Q (Q1 is band 2's) while their pictures are numbered by band.
#include "forms/data/VeQForm.h"

using namespace NS_FormTable;

namespace NS_VeQForm {

// clang-format off
const TFormChild kChildren[] = {
    {kFrame, "backGround", nullptr, {0, 0, 530, 400}, "EQBack.png", kStyledPlain, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "F6_Label", "backGround", {466, 98, 33, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "F1_Label", "backGround", {181, 98, 33, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "F2Label", "backGround", {238, 98, 33, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "F3_Label", "backGround", {295, 98, 33, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "F4_Label", "backGround", {352, 98, 33, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "F5_Label", "backGround", {409, 98, 33, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "Q2Label", "backGround", {299, 51, 23, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "Q3Label", "backGround", {356, 51, 23, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "Q4Label", "backGround", {413, 51, 23, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "Q1Label", "backGround", {242, 51, 23, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kToggle, "sw6Toggle", "backGround", {472, 162, 23, 23}, nullptr, kPathPrefix, {"VEQsw6purpleOff.png", "VEQsw6purpleDown2.png", "VEQsw6purpleDown1.png", "VEQsw6purpleOn.png", nullptr}, nullptr, "FEkEffect/kEffectParam24", nullptr, 0, 4, 0},
    {kToggle, "sw5Toggle", "backGround", {415, 162, 23, 23}, nullptr, kPathPrefix, {"VEQsw5blueOff.png", "VEQsw5blueDown2.png", "VEQsw5blueDown1.png", "VEQsw5blueOn.png", nullptr}, nullptr, "FEkEffect/kEffectParam20", nullptr, 0, 4, 0},
    {kToggle, "sw4Toggle", "backGround", {358, 162, 23, 23}, nullptr, kPathPrefix, {"VEQsw4greenOff.png", "VEQsw4greenDown2.png", "VEQsw4greenDown1.png", "VEQsw4greenOn.png", nullptr}, nullptr, "FEkEffect/kEffectParam16", nullptr, 0, 4, 0},
    {kToggle, "sw3Toggle", "backGround", {301, 162, 23, 23}, nullptr, kPathPrefix, {"VEQsw3yellowOff.png", "VEQsw3yellowDown2.png", "VEQsw3yellowDown1.png", "VEQsw3yellowOn.png", nullptr}, nullptr, "FEkEffect/kEffectParam12", nullptr, 0, 4, 0},
    {kToggle, "sw2Toggle", "backGround", {244, 162, 23, 23}, nullptr, kPathPrefix, {"VEQsw2orangeOff.png", "VEQsw2orangeDown2.png", "VEQsw2orangeDown1.png", "VEQsw2orangeOn.png", nullptr}, nullptr, "FEkEffect/kEffectParam8", nullptr, 0, 4, 0},
    {kToggle, "sw1Toggle", "backGround", {187, 162, 23, 23}, nullptr, kPathPrefix, {"VEQsw1redOff.png", "VEQsw1redDown2.png", "VEQsw1redDown1.png", "VEQsw1redOn.png", nullptr}, "VEQsw1redDown1.png", "FEkEffect/kEffectParam4", nullptr, 0, 4, 0},
    {kHotspotLabel, "closeBarLabel", "backGround", {0, 381, 530, 19}, "EQBack.png", 0, {"veqClosedBar.png", nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kToggle, "flatToggle", "backGround", {152, 166, 18, 18}, nullptr, kPathPrefix, {"VEQFlatSWOn.png", "VEQFlatSWOff.png", nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 3, 0},
    {kDial, "volumeDialQ1", "backGround", {236, 16, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_Q2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam5", nullptr, 51, 0, -101},
    {kDial, "volumeDialQ2", "backGround", {293, 16, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_Q3.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam9", nullptr, 51, 0, -105},
    {kDial, "volumeDialQ3", "backGround", {350, 16, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_Q4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam13", nullptr, 51, 0, -109},
    {kDial, "volumeDialQ4", "backGround", {407, 16, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_Q5.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam17", nullptr, 51, 0, -113},
    {kDial, "volumeDialF6", "backGround", {464, 63, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_F6.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam22", nullptr, 51, 0, -122},
    {kDial, "volumeDialF2", "backGround", {236, 63, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_F2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam6", nullptr, 51, 0, -102},
    {kDial, "volumeDialF3", "backGround", {293, 63, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_F3.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam10", nullptr, 51, 0, -106},
    {kDial, "volumeDialF4", "backGround", {350, 63, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_F4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam14", nullptr, 51, 0, -110},
    {kDial, "volumeDialF5", "backGround", {407, 63, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_F5.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam18", nullptr, 51, 0, -114},
    {kDial, "volumeDialG2", "backGround", {232, 110, 43, 42}, nullptr, kStripDial | kMinimumSize, {"VEQVo_G2.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam7", nullptr, 51, 0, -103},
    {kDial, "volumeDialG3", "backGround", {289, 110, 43, 42}, nullptr, kStripDial | kMinimumSize, {"VEQVo_G3.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam11", nullptr, 51, 0, -107},
    {kDial, "volumeDialG4", "backGround", {346, 110, 43, 42}, nullptr, kStripDial | kMinimumSize, {"VEQVo_G4.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam15", nullptr, 51, 0, -111},
    {kDial, "volumeDialG5", "backGround", {403, 110, 43, 42}, nullptr, kStripDial | kMinimumSize, {"VEQVo_G5.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam19", nullptr, 51, 0, -115},
    {kDial, "volumeDialL", "backGround", {20, 104, 43, 43}, nullptr, kStripDial | kMinimumSize, {"VEQVolumeDial.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam25", nullptr, 51, 0, -125},
    {kDial, "volumeDialR", "backGround", {115, 104, 43, 43}, nullptr, kStripDial | kMinimumSize, {"VEQVolumeDial.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam26", nullptr, 51, 0, -126},
    {kDial, "volumeDialG6", "backGround", {460, 110, 43, 42}, nullptr, kStripDial | kMinimumSize, {"VEQVo_G6.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam23", nullptr, 51, 0, -123},
    {kDial, "volumeDialLC", "backGround", {174, 17, 45, 43}, nullptr, kStripDial | kMinimumSize, {"VEQVo_LC.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam1", nullptr, 4, 0, 0},
    {kDial, "volumeDialHC", "backGround", {459, 17, 45, 43}, nullptr, kStripDial | kMinimumSize, {"VEQVo_HC.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam21", nullptr, 4, 0, 0},
    {kToggle, "driveCleanToggle", "backGround", {31, 47, 64, 29}, nullptr, kPathPrefix | kOutStates | kMinimumSize, {"VEQTypeLEDOn.png", "VEQTypeLEDOff.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam27", nullptr, 0, 1, 2},
    {kVEQGraph, "VEQGraphBG", "backGround", {9, 197, 512, 179}, nullptr, 0, {"VEQGraphbackground.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect", nullptr, 0, 0, 0},
    {kToggle, "typeToggle", "backGround", {113, 59, 32, 19}, nullptr, kPathPrefix | kOutStates | kMinimumSize, {"VEQTypeSWOff.png", "VEQTypeSWOn.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam27", nullptr, 0, 3, 2},
    {kDial, "volumeDialF1", "backGround", {179, 63, 35, 35}, nullptr, kStripDial | kMinimumSize, {"VEQVo_F1.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 51, 0, -118},
    {kPixmapMeter, "LevelMeterR", "backGround", {98, 88, 11, 75}, nullptr, kFixedSize, {"VEQLevelMeter_R.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU2", nullptr, 12, 0, 1130},
    {kPixmapMeter, "LevelMeterL", "backGround", {87, 88, 11, 75}, nullptr, kFixedSize, {"VEQLevelMeter_L.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU1", nullptr, 12, 0, 1130},
    {kDial, "volumeDialG1", "backGround", {175, 110, 43, 42}, nullptr, kStripDial | kFixedSize, {"VEQVo_G1.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam3", nullptr, 51, 0, -119},
    {kLabelDisplay, "G1Label", "backGround", {178, 151, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "G2Label", "backGround", {235, 151, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "G3Label", "backGround", {292, 151, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "G4Label", "backGround", {349, 151, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "G5Label", "backGround", {406, 151, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "G6Label", "backGround", {463, 151, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "volInLabel", "backGround", {23, 146, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "volOutLabel", "backGround", {118, 146, 37, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kToggle, "zoomOutButton", nullptr, {466, 203, 21, 11}, nullptr, kPathPrefix, {"VEQZoomOutOff.png", "VEQZoomOutTracking.png", nullptr, nullptr, nullptr}, "VEQZoomOutTracking.png", nullptr, nullptr, 0, 3, 0},
    {kToggle, "zoomInButton", nullptr, {490, 203, 21, 11}, nullptr, kPathPrefix, {"VEQZoomInOff.png", "VEQZoomInTracking.png", nullptr, nullptr, nullptr}, "VEQZoomInTracking.png", nullptr, nullptr, 0, 3, 0},
};
// clang-format on
const int kChildCount = int(sizeof(kChildren) / sizeof(kChildren[0]));

// Every gain dial shows one disabled picture; the outer gain dials draw without double buffering.
// The band switches animate with 20 ms frames and track on their third picture. The value labels
// print light grey, centred, on the panel's blue.
const TFormProperty kProperties[] = {
    {"volumeDialG1", "disabledState", kPropPicture, 0, 0, "VEQVo_G1Disabled.png"},
    {"volumeDialG2", "disabledState", kPropPicture, 0, 0, "VEQVo_G1Disabled.png"},
    {"volumeDialG3", "disabledState", kPropPicture, 0, 0, "VEQVo_G1Disabled.png"},
    {"volumeDialG4", "disabledState", kPropPicture, 0, 0, "VEQVo_G1Disabled.png"},
    {"volumeDialG5", "disabledState", kPropPicture, 0, 0, "VEQVo_G1Disabled.png"},
    {"volumeDialG6", "disabledState", kPropPicture, 0, 0, "VEQVo_G1Disabled.png"},
    {"volumeDialG1", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"volumeDialG6", "disableDblBuffering", kPropBool, 1, 0, nullptr},
    {"sw1Toggle", "frameDelay", kPropInt, 20, 0, nullptr},
    {"sw1Toggle", "trackingStateIndex", kPropInt, 2, 0, nullptr},
    {"sw2Toggle", "frameDelay", kPropInt, 20, 0, nullptr},
    {"sw2Toggle", "trackingStateIndex", kPropInt, 2, 0, nullptr},
    {"sw3Toggle", "frameDelay", kPropInt, 20, 0, nullptr},
    {"sw3Toggle", "trackingStateIndex", kPropInt, 2, 0, nullptr},
    {"sw4Toggle", "frameDelay", kPropInt, 20, 0, nullptr},
    {"sw4Toggle", "trackingStateIndex", kPropInt, 2, 0, nullptr},
    {"sw5Toggle", "frameDelay", kPropInt, 20, 0, nullptr},
    {"sw5Toggle", "trackingStateIndex", kPropInt, 2, 0, nullptr},
    {"sw6Toggle", "frameDelay", kPropInt, 20, 0, nullptr},
    {"sw6Toggle", "trackingStateIndex", kPropInt, 2, 0, nullptr},
    {"F1_Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"F1_Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"F1_Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"F2Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"F2Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"F2Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"F3_Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"F3_Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"F3_Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"F4_Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"F4_Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"F4_Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"F5_Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"F5_Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"F5_Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"F6_Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"F6_Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"F6_Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"G1Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"G1Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"G1Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"G2Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"G2Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"G2Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"G3Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"G3Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"G3Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"G4Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"G4Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"G4Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"G5Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"G5Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"G5Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"G6Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"G6Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"G6Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"Q1Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"Q1Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"Q1Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"Q2Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"Q2Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"Q2Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"Q3Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"Q3Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"Q3Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"Q4Label", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"Q4Label", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"Q4Label", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"volInLabel", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"volInLabel", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"volInLabel", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
    {"volOutLabel", nullptr, kPropForeground, 0xECECEC, 0, nullptr},
    {"volOutLabel", nullptr, kPropBackground, 0x3B505E, 0, nullptr},
    {"volOutLabel", "alignment", kPropInt, int(Qt::AlignCenter), 0, nullptr},
};
// Gives 74: 6 disabled pictures, 2 buffering rows, 2 for each of the 6 band switches and 3 for
// each of the 18 value labels (6 + 2 + 12 + 54). A new value label therefore needs three rows, for
// text colour, ground and alignment. Picture indexes count from 0: trackingStateIndex 2 on
// sw1Toggle picks VEQsw1redDown1.png from the list Off, Down2, Down1, On in kChildren, so
// reordering those pictures changes what is shown while tracking. Alignment is cast to int because
// the number column carries it as a plain integer.
const int kPropertyCount = int(sizeof(kProperties) / sizeof(kProperties[0]));

// Each value dial sends its formatted text to its own label, and names must be copied exactly:
// F2Label has no underscore while the other frequency labels do, and volumeDialL feeds volInLabel,
// volumeDialR volOutLabel. The LC and HC dials have two receivers each; their rows with a null
// receiver come first, so with direct connections the filter type is handled before the graph gets
// setG1Status(int) or setG6Status(int). The slot name handleChageLowFilterType must match its
// declaration letter for letter. The flat key uses both edges: pressed() starts the sequence,
// released() resets the timer.
const TFormConnection kConnections[] = {
    {"closeBarLabel", "hotspotClicked()", nullptr, "handleCloseBar()"},
    {"flatToggle", "pressed()", nullptr, "startFlatSeq()"},
    {"volumeDialG1", "textualValueChange(const QString&)", "G1Label", "setText(const QString&)"},
    {"volumeDialG2", "textualValueChange(const QString&)", "G2Label", "setText(const QString&)"},
    {"volumeDialG3", "textualValueChange(const QString&)", "G3Label", "setText(const QString&)"},
    {"volumeDialG4", "textualValueChange(const QString&)", "G4Label", "setText(const QString&)"},
    {"volumeDialG5", "textualValueChange(const QString&)", "G5Label", "setText(const QString&)"},
    {"volumeDialG6", "textualValueChange(const QString&)", "G6Label", "setText(const QString&)"},
    {"volumeDialF2", "textualValueChange(const QString&)", "F2Label", "setText(const QString&)"},
    {"volumeDialF3", "textualValueChange(const QString&)", "F3_Label", "setText(const QString&)"},
    {"volumeDialF4", "textualValueChange(const QString&)", "F4_Label", "setText(const QString&)"},
    {"volumeDialF5", "textualValueChange(const QString&)", "F5_Label", "setText(const QString&)"},
    {"volumeDialF6", "textualValueChange(const QString&)", "F6_Label", "setText(const QString&)"},
    {"volumeDialF1", "textualValueChange(const QString&)", "F1_Label", "setText(const QString&)"},
    {"volumeDialQ1", "textualValueChange(const QString&)", "Q1Label", "setText(const QString&)"},
    {"volumeDialQ2", "textualValueChange(const QString&)", "Q2Label", "setText(const QString&)"},
    {"volumeDialQ3", "textualValueChange(const QString&)", "Q3Label", "setText(const QString&)"},
    {"volumeDialQ4", "textualValueChange(const QString&)", "Q4Label", "setText(const QString&)"},
    {"volumeDialL", "textualValueChange(const QString&)", "volInLabel", "setText(const QString&)"},
    {"volumeDialR", "textualValueChange(const QString&)", "volOutLabel", "setText(const QString&)"},
    {"zoomInButton", "pushed()", "VEQGraphBG", "doZoomIn()"},
    {"zoomOutButton", "pushed()", "VEQGraphBG", "doZoomOut()"},
    {"flatToggle", "released()", nullptr, "resetFlatTimer()"},
    {"volumeDialLC", "valueChanged(int)", nullptr, "handleChageLowFilterType(int)"},
    {"volumeDialHC", "valueChanged(int)", nullptr, "handleChangeHighFilterType(int)"},
    {"volumeDialLC", "valueChanged(int)", "VEQGraphBG", "setG1Status(int)"},
    {"volumeDialHC", "valueChanged(int)", "VEQGraphBG", "setG6Status(int)"},
};
// Gives 27 rows. The name lists further down follow the same rule that names must match kChildren,
// and two of them, kNoBackground and kInitiallyOff, are counted the same way, to 12 and 8.
// kFlatUndo differs: its size kFlatUndoCount is fixed outside this file, so adding a name to its
// 16 means raising that constant too; too many names do not compile, while too few would leave
// null pointers at the end. The close bar's hot spot starts at x 200 and is 128 wide, so it covers
// x 200 to 327 and not the full 530 of the bar.
const int kConnectionCount = int(sizeof(kConnections) / sizeof(kConnections[0]));

// clang-format off
const char* const kNoBackground[] = {"volumeDialG1", "volumeDialG6", "sw1Toggle", "sw2Toggle", "sw3Toggle",
                                     "sw4Toggle", "sw5Toggle", "sw6Toggle", "driveCleanToggle", "typeToggle",
                                     "flatToggle", "VEQGraphBG"};
// clang-format on
const int kNoBackgroundCount = int(sizeof(kNoBackground) / sizeof(kNoBackground[0]));

// clang-format off
const char* const kInitiallyOff[] = {"typeToggle", "driveCleanToggle", "sw1Toggle", "sw2Toggle",
                                     "sw3Toggle", "sw4Toggle", "sw5Toggle", "sw6Toggle"};
// clang-format on
const int kInitiallyOffCount = int(sizeof(kInitiallyOff) / sizeof(kInitiallyOff[0]));

// clang-format off
const char* const kFlatUndo[kFlatUndoCount] = {
    "volumeDialLC", "volumeDialQ1", "volumeDialQ2", "volumeDialQ3", "volumeDialQ4", "volumeDialHC",
    "sw1Toggle", "sw2Toggle", "sw3Toggle", "sw4Toggle", "sw5Toggle", "sw6Toggle",
    "volumeDialL", "volumeDialR", "typeToggle", "VEQGraphBG"};
// clang-format on

const QRect kCloseBarHotSpot(200, 0, 128, 20);

}  // namespace NS_VeQForm
