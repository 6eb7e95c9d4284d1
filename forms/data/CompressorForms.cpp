// The compressor forms: their children in creation order and their fixed connections.
#include "forms/data/CompressorForms.h"

using namespace NS_FormTable;

namespace NS_CompressorForms {

// clang-format off
const TFormChild kSSCompSingleChildren[] = {
    {kLabel, "background", nullptr, {0, 0, 530, 200}, "SSCompback_stereo.png", 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kButtonGroup, "buttonGroup", nullptr, {478, 52, 29, 116}, nullptr, kNoFrame, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "buttonGroup3", 0, 0, 0},
    {kRadioButton, "sscmp_Push_10Radio", "buttonGroup", {0, 29, 29, 29}, nullptr, kNoFocus, {"SSCompPush-6Off.png", "SSCompPush-6Down.png", "SSCompPush-6On.png", nullptr, nullptr}, nullptr, "", "", 1, 0, 0},
    {kRadioButton, "sscmp_OffRadio", "buttonGroup", {0, 87, 29, 29}, nullptr, kNoFocus, {"SSCompOFFOff.png", "SSCompOFFDown.png", "SSCompOFFOn.png", nullptr, nullptr}, nullptr, "", "", 3, 0, 0},
    {kRadioButton, "sscmp_Push_20Radio", "buttonGroup", {0, 58, 29, 29}, nullptr, kNoFocus, {"SSCompPush-16Off.png", "SSCompPush-16Down.png", "SSCompPush-16On.png", nullptr, nullptr}, nullptr, "", "", 2, 0, 0},
    {kRadioButton, "sscmp_GRRadio", "buttonGroup", {0, 0, 29, 29}, nullptr, kNoFocus, {"SSCompGROff.png", "SSCompGRDown.png", "SSCompGROn.png", nullptr, nullptr}, nullptr, "", "", 0, 0, 0},
    {kDial, "sscmp_ratioDial", nullptr, {126, 46, 47, 49}, nullptr, kStripDial, {"SSCompVo_Ratio.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 5, 0, 0},
    {kDial, "sscmp_inputDial", nullptr, {38, 46, 49, 44}, nullptr, kStripDial, {"SSCompVo_Input.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam1", nullptr, 51, 0, -101},
    {kDial, "sscmp_outputDial", nullptr, {38, 120, 49, 44}, nullptr, kStripDial, {"SSCompVo_Output.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam5", nullptr, 51, 0, -102},
    {kDial, "sscmp_attackDial", nullptr, {216, 50, 40, 40}, nullptr, kStripDial, {"SSCompVo_Attack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam3", nullptr, 51, 0, -103},
    {kDial, "sscmp_releaseDial", nullptr, {216, 124, 40, 40}, nullptr, kStripDial, {"SSCompVo_Release.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam4", nullptr, 51, 0, -104},
    {kLabelDisplay, "sscmp_inputLabel", nullptr, {43, 92, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_attackLabel", nullptr, {217, 92, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_releaseLabel", nullptr, {217, 166, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_outputLabel", nullptr, {43, 166, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kToggle, "sscmp_sideToggle", nullptr, {160, 124, 37, 58}, nullptr, kPathPrefix, {"SSCompSwitchSideOff.png", "SSCompSwitchSideDown.png", "SSCompSwitchSideOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam7", nullptr, 0, 1, 0},
    {kToggle, "sscmp_autoToggle", nullptr, {111, 124, 37, 58}, nullptr, kPathPrefix, {"SSCompSwitchAutoOff.png", "SSCompSwitchAutoDown.png", "SSCompSwitchAutoOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam6", nullptr, 0, 1, 0},
    {kPixmapMeter, "sscmp_VUMeter_R", nullptr, {329, 118, 127, 43}, nullptr, 0, {"sscmp_VU_on.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 52, 0, 1101},
    {kPixmapMeter, "sscmp_VUMeter_L", nullptr, {329, 44, 127, 43}, nullptr, 0, {"sscmp_VU_on.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 52, 0, 1101},
    {kPixmapMeter, "sscmp_OffMeter_R", nullptr, {329, 118, 127, 43}, nullptr, 0, {"sscmp_VU_off.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 1, 0, 0},
    {kPixmapMeter, "sscmp_OffMeter_L", nullptr, {329, 44, 127, 43}, nullptr, 0, {"sscmp_VU_off.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 1, 0, 0},
    {kPixmapMeter, "sscmp_GRMeter_L", nullptr, {329, 44, 127, 43}, nullptr, 0, {"sscmp_VU_gr.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR1", nullptr, 41, 0, 1100},
    {kPixmapMeter, "sscmp_GRMeter_R", nullptr, {329, 118, 127, 43}, nullptr, 0, {"sscmp_VU_gr.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR2", nullptr, 41, 0, 1100},
};
// clang-format on
const int kSSCompSingleChildCount = int(sizeof(kSSCompSingleChildren) / sizeof(kSSCompSingleChildren[0]));
// The first four rows carry a dial's text to its label without the unit; the ratio dial has no
// label in the child table and so no row here. A null receiver stands for the form itself, whose
// slot is named last. Qt lets a slot take fewer arguments than its signal, so these slots do
// without the bool. A radio button sends toggled(bool) on going off as well as on: a change from
// GR to Off runs both VUGRMeterChanged() and VUMeterOff(). Names and signatures are plain text,
// which the compiler does not check against the child table or the classes.
const TFormConnection kSSCompSingleConnections[] = {
    {"sscmp_inputDial", "textualValueChange(const QString&)", "sscmp_inputLabel", "setTextNoUnit(const QString&)"},
    {"sscmp_outputDial", "textualValueChange(const QString&)", "sscmp_outputLabel", "setTextNoUnit(const QString&)"},
    {"sscmp_attackDial", "textualValueChange(const QString&)", "sscmp_attackLabel", "setTextNoUnit(const QString&)"},
    {"sscmp_releaseDial", "textualValueChange(const QString&)", "sscmp_releaseLabel", "setTextNoUnit(const QString&)"},
    {"sscmp_Push_10Radio", "toggled(bool)", nullptr, "VU10MeterChanged()"},
    {"sscmp_Push_20Radio", "toggled(bool)", nullptr, "VU20MeterChanged()"},
    {"sscmp_GRRadio", "toggled(bool)", nullptr, "VUGRMeterChanged()"},
    {"sscmp_OffRadio", "toggled(bool)", nullptr, "VUMeterOff()"},
};
// The count follows the array, so a row can be added without touching it; the eight rows above
// give 8. It has to stand in this file, after the array, because sizeof needs the full list and
// users of the table hold only a pointer. Being a constant expression, it is set before any
// start-up code runs, so a form spec in another source file can copy it during its own
// initialisation.
const int kSSCompSingleConnectionCount = int(sizeof(kSSCompSingleConnections) / sizeof(kSSCompSingleConnections[0]));

// clang-format off
const TFormChild kSSCompChildren[] = {
    {kLabel, "background", nullptr, {0, 0, 530, 200}, "SSCompback_mono.png", 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kButtonGroup, "buttonGroup", nullptr, {478, 52, 29, 116}, nullptr, kNoFrame, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "buttonGroup3", 0, 0, 0},
    {kRadioButton, "sscmp_Push_10Radio_1", "buttonGroup", {0, 29, 29, 29}, nullptr, kNoFocus, {"SSCompPush-6Off.png", "SSCompPush-6Down.png", "SSCompPush-6On.png", nullptr, nullptr}, nullptr, "", "", 1, 0, 0},
    {kRadioButton, "sscmp_Push_20Radio_1", "buttonGroup", {0, 58, 29, 29}, nullptr, kNoFocus, {"SSCompPush-16Off.png", "SSCompPush-16Down.png", "SSCompPush-16On.png", nullptr, nullptr}, nullptr, "", "", 2, 0, 0},
    {kRadioButton, "sscmp_OffRadio_1", "buttonGroup", {0, 87, 29, 29}, nullptr, kNoFocus, {"SSCompOFFOff.png", "SSCompOFFDown.png", "SSCompOFFOn.png", nullptr, nullptr}, nullptr, "", "", 3, 0, 0},
    {kRadioButton, "sscmp_GRRadio_1", "buttonGroup", {0, 0, 29, 29}, nullptr, kNoFocus, {"SSCompGROff.png", "SSCompGRDown.png", "SSCompGROn.png", nullptr, nullptr}, nullptr, "", "", 0, 0, 0},
    {kLabel, "background_2", nullptr, {0, 200, 530, 200}, "SSCompback_mono.png", 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kButtonGroup, "buttonGroup_2", nullptr, {478, 252, 29, 116}, nullptr, kNoFrame, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, "buttonGroup3", 0, 0, 0},
    {kRadioButton, "sscmp_GRRadio_2", "buttonGroup_2", {0, 0, 29, 29}, nullptr, kNoFocus, {"SSCompGROff.png", "SSCompGRDown.png", "SSCompGROn.png", nullptr, nullptr}, nullptr, "", "", 0, 0, 0},
    {kRadioButton, "sscmp_Push_10Radio_2", "buttonGroup_2", {0, 29, 29, 29}, nullptr, kNoFocus, {"SSCompPush-6Off.png", "SSCompPush-6Down.png", "SSCompPush-6On.png", nullptr, nullptr}, nullptr, "", "", 1, 0, 0},
    {kRadioButton, "sscmp_Push_20Radio_2", "buttonGroup_2", {0, 58, 29, 29}, nullptr, kNoFocus, {"SSCompPush-16Off.png", "SSCompPush-16Down.png", "SSCompPush-16On.png", nullptr, nullptr}, nullptr, "", "", 2, 0, 0},
    {kRadioButton, "sscmp_OffRadio_2", "buttonGroup_2", {0, 87, 29, 29}, nullptr, kNoFocus, {"SSCompOFFOff.png", "SSCompOFFDown.png", "SSCompOFFOn.png", nullptr, nullptr}, nullptr, "", "", 3, 0, 0},
    {kDial, "sscmp_ratioDial_2", nullptr, {126, 246, 47, 49}, nullptr, kStripDial, {"SSCompVo_Ratio.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam9", nullptr, 5, 0, 0},
    {kDial, "sscmp_inputDial_1", nullptr, {38, 46, 49, 44}, nullptr, kStripDial, {"SSCompVo_Input.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam1", nullptr, 51, 0, -101},
    {kDial, "sscmp_outputDial_1", nullptr, {38, 120, 49, 44}, nullptr, kStripDial, {"SSCompVo_Output.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam5", nullptr, 51, 0, -102},
    {kDial, "sscmp_attackDial_1", nullptr, {216, 50, 40, 40}, nullptr, kStripDial, {"SSCompVo_Attack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam3", nullptr, 51, 0, -103},
    {kDial, "sscmp_releaseDial_1", nullptr, {216, 124, 40, 40}, nullptr, kStripDial, {"SSCompVo_Release.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam4", nullptr, 51, 0, -104},
    {kDial, "sscmp_ratioDial_1", nullptr, {126, 46, 47, 49}, nullptr, kStripDial, {"SSCompVo_Ratio.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 5, 0, 0},
    {kDial, "sscmp_inputDial_2", nullptr, {38, 246, 49, 44}, nullptr, kStripDial, {"SSCompVo_Input.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam8", nullptr, 51, 0, -109},
    {kDial, "sscmp_outputDial_2", nullptr, {38, 320, 49, 44}, nullptr, kStripDial, {"SSCompVo_Output.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam12", nullptr, 51, 0, -110},
    {kDial, "sscmp_attackDial_2", nullptr, {216, 250, 40, 40}, nullptr, kStripDial, {"SSCompVo_Attack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam10", nullptr, 51, 0, -111},
    {kDial, "sscmp_releaseDial_2", nullptr, {216, 324, 40, 40}, nullptr, kStripDial, {"SSCompVo_Release.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam11", nullptr, 51, 0, -112},
    {kLabelDisplay, "sscmp_inputLabel_1", nullptr, {43, 92, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_attackLabel_1", nullptr, {217, 92, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_outputLabel_1", nullptr, {43, 166, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_releaseLabel_1", nullptr, {217, 166, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_inputLabel_2", nullptr, {43, 292, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_attackLabel_2", nullptr, {217, 292, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_releaseLabel_2", nullptr, {217, 366, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "sscmp_outputLabel_2", nullptr, {42, 366, 36, 9}, nullptr, kNameLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kToggle, "sscmp_sideToggle_1", nullptr, {160, 124, 37, 58}, nullptr, kPathPrefix, {"SSCompSwitchSideOff.png", "SSCompSwitchSideDown.png", "SSCompSwitchSideOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam7", nullptr, 0, 1, 0},
    {kToggle, "sscmp_autoToggle_1", nullptr, {111, 124, 37, 58}, nullptr, kPathPrefix, {"SSCompSwitchAutoOff.png", "SSCompSwitchAutoDown.png", "SSCompSwitchAutoOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam6", nullptr, 0, 1, 0},
    {kToggle, "sscmp_sideToggle_2", nullptr, {160, 324, 37, 58}, nullptr, kPathPrefix, {"SSCompSwitchSideOff.png", "SSCompSwitchSideDown.png", "SSCompSwitchSideOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam14", nullptr, 0, 1, 0},
    {kToggle, "sscmp_autoToggle_2", nullptr, {111, 324, 37, 58}, nullptr, kPathPrefix, {"SSCompSwitchAutoOff.png", "SSCompSwitchAutoDown.png", "SSCompSwitchAutoOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam13", nullptr, 0, 1, 0},
    {kPixmapMeter, "sscmp_OffMeter_1", nullptr, {329, 75, 127, 43}, nullptr, 0, {"sscmp_VU_off.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 1, 0, 0},
    {kPixmapMeter, "sscmp_OffMeter_2", nullptr, {329, 275, 127, 43}, nullptr, 0, {"sscmp_VU_off.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 1, 0, 0},
    {kPixmapMeter, "sscmp_VUMeter_1", nullptr, {329, 75, 127, 43}, nullptr, 0, {"sscmp_VU_on.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 52, 0, 1101},
    {kPixmapMeter, "sscmp_VUMeter_2", nullptr, {329, 275, 127, 43}, nullptr, 0, {"sscmp_VU_on.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "", nullptr, 52, 0, 1101},
    {kPixmapMeter, "sscmp_GRMeter_1", nullptr, {329, 75, 127, 43}, nullptr, 0, {"sscmp_VU_gr.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR1", nullptr, 41, 0, 1100},
    {kPixmapMeter, "sscmp_GRMeter_2", nullptr, {329, 275, 127, 43}, nullptr, 0, {"sscmp_VU_gr.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR2", nullptr, 41, 0, 1100},
};
// clang-format on
const int kSSCompChildCount = int(sizeof(kSSCompChildren) / sizeof(kSSCompChildren[0]));
// clang-format off
const TFormConnection kSSCompConnections[] = {
    {"sscmp_inputDial_1", "textualValueChange(const QString&)", "sscmp_inputLabel_1", "setTextNoUnit(const QString&)"},
    {"sscmp_outputDial_1", "textualValueChange(const QString&)", "sscmp_outputLabel_1", "setTextNoUnit(const QString&)"},
    {"sscmp_attackDial_1", "textualValueChange(const QString&)", "sscmp_attackLabel_1", "setTextNoUnit(const QString&)"},
    {"sscmp_releaseDial_1", "textualValueChange(const QString&)", "sscmp_releaseLabel_1", "setTextNoUnit(const QString&)"},
    {"sscmp_inputDial_2", "textualValueChange(const QString&)", "sscmp_inputLabel_2", "setTextNoUnit(const QString&)"},
    {"sscmp_outputDial_2", "textualValueChange(const QString&)", "sscmp_outputLabel_2", "setTextNoUnit(const QString&)"},
    {"sscmp_attackDial_2", "textualValueChange(const QString&)", "sscmp_attackLabel_2", "setTextNoUnit(const QString&)"},
    {"sscmp_releaseDial_2", "textualValueChange(const QString&)", "sscmp_releaseLabel_2", "setTextNoUnit(const QString&)"},
    {"sscmp_Push_10Radio_1", "toggled(bool)", nullptr, "VU10Meter1Changed()"},
    {"sscmp_Push_20Radio_1", "toggled(bool)", nullptr, "VU20Meter1Changed()"},
    {"sscmp_GRRadio_1", "toggled(bool)", nullptr, "VUGRMeter1Changed()"},
    {"sscmp_OffRadio_1", "toggled(bool)", nullptr, "VUMeter1Off()"},
    {"sscmp_Push_10Radio_2", "toggled(bool)", nullptr, "VU10Meter2Changed()"},
    {"sscmp_Push_20Radio_2", "toggled(bool)", nullptr, "VU20Meter2Changed()"},
    {"sscmp_GRRadio_2", "toggled(bool)", nullptr, "VUGRMeter2Changed()"},
    {"sscmp_OffRadio_2", "toggled(bool)", nullptr, "VUMeter2Off()"},
};
// clang-format on
const int kSSCompConnectionCount = int(sizeof(kSSCompConnections) / sizeof(kSSCompConnections[0]));

// clang-format off
const TFormChild kTolk60Children[] = {
    {kLabel, "background_2", nullptr, {0, 60, 530, 60}, "Tolk60Back.png", 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "background", nullptr, {0, 0, 530, 60}, "Tolk60Back.png", 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPixmapMeter, "tolkLvlMeter_1", nullptr, {391, 24, 117, 7}, nullptr, 0, {"tolkMeter_Lvl.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU1", nullptr, 20, 0, 1110},
    {kPixmapMeter, "tolkLvlMeter_2", nullptr, {391, 84, 117, 7}, nullptr, 0, {"tolkMeter_Lvl.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU2", nullptr, 20, 0, 1110},
    {kLabelDisplay, "tolk_outputLabel_2", nullptr, {332, 107, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_attackLabel_1", nullptr, {183, 47, 25, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_attackLabel_2", nullptr, {183, 107, 25, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_releaseLabel_2", nullptr, {232, 107, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_ratioLabel_2", nullptr, {287, 107, 25, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_thresholdLabel_1", nullptr, {58, 47, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "tolk_outputDial_2", nullptr, {327, 75, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Output.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam12", nullptr, 51, 0, -110},
    {kPixmapMeter, "tolkGRMeter_1", nullptr, {391, 16, 117, 7}, nullptr, 0, {"tolkMeter_GR.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR1", nullptr, 20, 0, 1110},
    {kPixmapMeter, "tolkGRMeter_2", nullptr, {391, 76, 117, 7}, nullptr, 0, {"tolkMeter_GR.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR2", nullptr, 20, 0, 1110},
    {kLabelDisplay, "tolk_ratioLabel_1", nullptr, {287, 47, 25, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_outputLabel_1", nullptr, {332, 47, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_releaseLabel_1", nullptr, {232, 47, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "tolk_attackDial_2", nullptr, {176, 75, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Attack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam9", nullptr, 51, 0, -111},
    {kDial, "tolk_releaseDial_2", nullptr, {227, 75, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Release.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam10", nullptr, 51, 0, -112},
    {kDial, "tolk_thresholdDial_1", nullptr, {53, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Threshold.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam1", nullptr, 51, 0, -101},
    {kDial, "tolk_outputDial_1", nullptr, {327, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Output.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam6", nullptr, 51, 0, -102},
    {kLabelDisplay, "tolk_thresholdLabel_2", nullptr, {58, 107, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "tolk_ratioDial_2", nullptr, {279, 75, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Ratio.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam11", nullptr, 51, 0, -113},
    {kToggle, "tolk_swKneeButton_2", nullptr, {144, 101, 27, 16}, nullptr, kPathPrefix | kOutStates | kFixedSize, {"Tolk60SWKneeOn.png", "Tolk60SWKneeOff.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam8", nullptr, 0, 3, 3},
    {kOnOffButton, "tolk_swLinkButton_2", nullptr, {108, 101, 27, 16}, nullptr, kNoFocus, {"Tolk60SWKneeOn.png", "Tolk60SWKneeOff.png", "Tolk60SWKneeOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam13", "", 0, 0, 0},
    {kOnOffButton, "tolk_swLinkButton_1", nullptr, {108, 41, 27, 16}, nullptr, kNoFocus, {"Tolk60SWKneeOn.png", "Tolk60SWKneeOff.png", "Tolk60SWKneeOn.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam13", "", 0, 0, 0},
    {kToggle, "tolk_swKneeButton_1", nullptr, {144, 41, 27, 16}, nullptr, kPathPrefix | kOutStates | kFixedSize, {"Tolk60SWKneeOn.png", "Tolk60SWKneeOff.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 0, 3, 3},
    {kDial, "tolk_thresholdDial_2", nullptr, {53, 75, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Threshold.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam7", nullptr, 51, 0, -109},
    {kDial, "tolk_releaseDial_1", nullptr, {227, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Release.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam4", nullptr, 51, 0, -104},
    {kDial, "tolk_ratioDial_1", nullptr, {279, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Ratio.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam5", nullptr, 51, 0, -105},
    {kDial, "tolk_attackDial_1", nullptr, {176, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Attack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam3", nullptr, 51, 0, -103},
    {kStateDisplay, "linkLED", nullptr, {106, 24, 9, 9}, nullptr, kLineWidthZero | kPathPrefix, {"Tolk60LinkBlackLED.png", "Tolk60LinkRedLED.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam13", nullptr, 0, 0, 0},
    {kStateDisplay, "linkLED_2", nullptr, {106, 84, 9, 9}, nullptr, kLineWidthZero | kPathPrefix, {"Tolk60LinkBlackLED.png", "Tolk60LinkRedLED.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam13", nullptr, 0, 0, 0},
    {kStateDisplay, "stateDisplayWidget1", nullptr, {141, 18, 9, 21}, nullptr, kLineWidthZero | kPathPrefix, {"tolk_kneeyellow.png", "tolk_kneered.png", "tolk_kneenone.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 0, 0, 0},
    {kStateDisplay, "stateDisplayWidget2", nullptr, {141, 78, 9, 21}, nullptr, kLineWidthZero | kPathPrefix, {"tolk_kneeyellow.png", "tolk_kneered.png", "tolk_kneenone.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam8", nullptr, 0, 0, 0},
};
// clang-format on
const int kTolk60ChildCount = int(sizeof(kTolk60Children) / sizeof(kTolk60Children[0]));
// clang-format off
const TFormConnection kTolk60Connections[] = {
    {"tolk_thresholdDial_1", "textualValueChange(const QString&)", "tolk_thresholdLabel_1", "setTextNoUnit(const QString&)"},
    {"tolk_attackDial_1", "textualValueChange(const QString&)", "tolk_attackLabel_1", "setTextNoUnit(const QString&)"},
    {"tolk_releaseDial_1", "textualValueChange(const QString&)", "tolk_releaseLabel_1", "setTextNoUnit(const QString&)"},
    {"tolk_outputDial_1", "textualValueChange(const QString&)", "tolk_outputLabel_1", "setTextNoUnit(const QString&)"},
    {"tolk_ratioDial_1", "textualValueChange(const QString&)", "tolk_ratioLabel_1", "setText(const QString&)"},
    {"tolk_thresholdDial_2", "textualValueChange(const QString&)", "tolk_thresholdLabel_2", "setTextNoUnit(const QString&)"},
    {"tolk_attackDial_2", "textualValueChange(const QString&)", "tolk_attackLabel_2", "setTextNoUnit(const QString&)"},
    {"tolk_releaseDial_2", "textualValueChange(const QString&)", "tolk_releaseLabel_2", "setTextNoUnit(const QString&)"},
    {"tolk_outputDial_2", "textualValueChange(const QString&)", "tolk_outputLabel_2", "setTextNoUnit(const QString&)"},
    {"tolk_ratioDial_2", "textualValueChange(const QString&)", "tolk_ratioLabel_2", "setText(const QString&)"},
    {"tolk_swLinkButton_1", "toggled(bool)", nullptr, "linkButtonPushed()"},
};
// clang-format on
const int kTolk60ConnectionCount = int(sizeof(kTolk60Connections) / sizeof(kTolk60Connections[0]));

// clang-format off
const TFormChild kTolk60sChildren[] = {
    {kLabel, "background", nullptr, {0, 0, 530, 60}, "TOLK_background2.png", 0, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_ratioLabel", nullptr, {287, 47, 25, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "tolk_ratioDial", nullptr, {279, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Ratio.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam5", nullptr, 51, 0, -105},
    {kDial, "tolk_thresholdDial", nullptr, {53, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Threshold.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam1", nullptr, 51, 0, -101},
    {kLabelDisplay, "tolk_attackLabel", nullptr, {183, 47, 25, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "tolk_releaseLabel", nullptr, {232, 47, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "tolk_releaseDial", nullptr, {227, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Release.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam4", nullptr, 51, 0, -104},
    {kLabelDisplay, "tolk_outputLabel", nullptr, {332, 47, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kToggle, "tolk_swKneeButton", nullptr, {144, 41, 27, 16}, nullptr, kPathPrefix | kOutStates, {"Tolk60SWKneeOn.png", "Tolk60SWKneeOff.png", nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 0, 3, 3},
    {kLabelDisplay, "tolk_thresholdLabel", nullptr, {58, 47, 30, 8}, nullptr, kPlateLabel, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPixmapMeter, "tolkGRMeter", nullptr, {391, 16, 117, 7}, nullptr, 0, {"tolkMeter_GR.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterGR1", nullptr, 20, 0, 1110},
    {kDial, "tolk_outputDial", nullptr, {327, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Output.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam6", nullptr, 51, 0, -102},
    {kPixmapMeter, "tolkLvlMeter_L", nullptr, {391, 24, 117, 7}, nullptr, 0, {"tolkMeter_Lvl.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU1", nullptr, 20, 0, 1110},
    {kPixmapMeter, "tolkLvlMeter_R", nullptr, {391, 32, 117, 7}, nullptr, 0, {"tolkMeter_Lvl.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkMeterEffectRaw/kMeterVU2", nullptr, 20, 0, 1110},
    {kStateDisplay, "stateDisplayWidget", nullptr, {141, 18, 9, 21}, nullptr, kLineWidthZero | kPathPrefix, {"tolk_kneeyellow.png", "tolk_kneered.png", "tolk_kneenone.png", nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam2", nullptr, 0, 0, 0},
    {kDial, "tolk_attackDial", nullptr, {176, 15, 39, 32}, nullptr, kStripDial, {"Tolk60Vo_Attack.png", nullptr, nullptr, nullptr, nullptr}, nullptr, "FEkEffect/kEffectParam3", nullptr, 51, 0, -103},
};
// clang-format on
const int kTolk60sChildCount = int(sizeof(kTolk60sChildren) / sizeof(kTolk60sChildren[0]));
// clang-format off
const TFormConnection kTolk60sConnections[] = {
    {"tolk_thresholdDial", "textualValueChange(const QString&)", "tolk_thresholdLabel", "setTextNoUnit(const QString&)"},
    {"tolk_attackDial", "textualValueChange(const QString&)", "tolk_attackLabel", "setTextNoUnit(const QString&)"},
    {"tolk_releaseDial", "textualValueChange(const QString&)", "tolk_releaseLabel", "setTextNoUnit(const QString&)"},
    {"tolk_outputDial", "textualValueChange(const QString&)", "tolk_outputLabel", "setTextNoUnit(const QString&)"},
    {"tolk_ratioDial", "textualValueChange(const QString&)", "tolk_ratioLabel", "setText(const QString&)"},
};
// clang-format on
const int kTolk60sConnectionCount = int(sizeof(kTolk60sConnections) / sizeof(kTolk60sConnections[0]));

}  // namespace NS_CompressorForms
