// The selected-channel window's send and routing controls: the twelve aux sends of an input with
// their displays, pre buttons and pair marks; the routing keys, bus assignment and direct out; the
// bus's send to the stereo bus; the balance of matrices and stereo; and the matrix-send panel with
// the sends of the aux buses, buses and stereo sides into the bound matrix. The pixel places inside
// the sections are this form's own.
#include "forms/data/FormColours.h"
#include "forms/data/SelectedChannelSectionForms.h"
#include "forms/data/SelectedChannelStyles.h"

using namespace NS_FormTable;

namespace {

// clang-format off
#define NO_PICTURES {nullptr, nullptr, nullptr, nullptr, nullptr}
// Used for the pair marks, the kStateDisplay rows, which show one of two states and so need two
// pictures; the other three slots stay null. These rows also get booleanLogic set to 1 in
// kSendsProperties, so a new pair mark needs both its row here and an entry there. The order of
// the two files is the same in all of these rows, with 1-3 before 1-2, and should be kept for a
// new one, since a reversed pair would compile without complaint.
#define PICTURES2(a, b) {a, b, nullptr, nullptr, nullptr}
// Used for the kOnOffButton rows. The order of the three files can be read from the
// CompositeRouter properties further down, where files numbered -1 are in the off list, -2 in the
// tracking list and -3 in the on list. The stereo key follows the same order with 4210_CH_14-1,
// 4211_CH_14-2 and 4212_CH_14-3. The pre buttons of the sends use other suffixes (4-4, 4-2, 4-5),
// so there the position in the macro, not the number in the file name, decides which picture
// belongs to which state.
#define PICTURES3(a, b, c) {a, b, c, nullptr, nullptr}
// Used for the kDial rows, which name one picture file for the whole knob and leave the other four
// slots null. The choice of file separates the two kinds of knob in the matrix panel: pan knobs
// take SC_matrixPanDial.png and level knobs take CHgt_8_strip.png. Their addresses differ in the
// same way, with an equals sign before the pan parameter and an at sign before the level
// parameter.
#define PICTURE(a) {a, nullptr, nullptr, nullptr, nullptr}
// clang-format on

using NS_SelectedChannelStyles::kDisplay;
using NS_SelectedChannelStyles::kStripKnob;
// A frame showing the picture of the section it lies in.
constexpr quint32 kInlay = kNoFrame | kLineWidthZero | kAncestorOrigin;

// Sends 1-8 in two columns of four rows, and the routing column, in the fader panel. A send's level
// display is as wide as the fader's (40 pixels): a level text such as "-28.20dB" lights 36 pixels
// of the display font.
// clang-format off
const TFormChild kFaderPanelRows[] = {
    {kLabelDisplay, "auxDisplay1", nullptr, {78, 24, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1", nullptr, {84, 35, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX1Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton1", nullptr, {80, 70, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX1Pre", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxPair1", nullptr, {118, 42, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "01kAUXPair", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay2", nullptr, {132, 24, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial2", nullptr, {138, 35, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX2Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton2", nullptr, {134, 70, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX2Pre", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay3", nullptr, {78, 112, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial3", nullptr, {84, 123, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX3Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton3", nullptr, {80, 158, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX3Pre", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxPair3", nullptr, {118, 130, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "03kAUXPair", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay4", nullptr, {132, 112, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial4", nullptr, {138, 123, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX4Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton4", nullptr, {134, 158, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX4Pre", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay5", nullptr, {78, 200, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial5", nullptr, {84, 211, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX5Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton5", nullptr, {80, 246, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX5Pre", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxPair5", nullptr, {118, 218, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "05kAUXPair", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay6", nullptr, {132, 200, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial6", nullptr, {138, 211, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX6Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton6", nullptr, {134, 246, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX6Pre", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay7", nullptr, {78, 288, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial7", nullptr, {84, 299, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX7Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton7", nullptr, {80, 334, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX7Pre", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxPair7", nullptr, {118, 306, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "07kAUXPair", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay8", nullptr, {132, 288, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial8", nullptr, {138, 299, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX8Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton8", nullptr, {134, 334, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX8Pre", nullptr, 0, 0, 0},
    {kCompositeRouter, "CompositeRouter", nullptr, {12, 14, 48, 55}, nullptr, 0, NO_PICTURES, nullptr, "FEkInputRouting/", nullptr, 0, 0, 0},
    {kOnOffButton, "stereoButton_sc", nullptr, {17, 74, 38, 14}, nullptr, 0, PICTURES3("4210_CH_14-1.png", "4211_CH_14-2.png", "4212_CH_14-3.png"), nullptr, "FEkInputRouting/kRoutingStereo", nullptr, 0, 0, 0},
    {kOnOffButton, "directButton", nullptr, {17, 91, 38, 14}, nullptr, 0, PICTURES3("4220_CH_15-1.png", "4221_CH_15-2.png", "4222_CH_15-3.png"), nullptr, "FEkInputRouting/kRoutingDirect", nullptr, 0, 0, 0},
    {kPopup, "sourcePopup_2", nullptr, {16, 108, 40, 13}, nullptr, kValueDisplay | kTitleFamily | kFixedSize, NO_PICTURES, nullptr, "FEkDirectOut/kDirectOutIndex", "NONE", 0, 0, 0},
    {kOnOffButton, "fPanButton", nullptr, {17, 125, 38, 14}, nullptr, 0, PICTURES3("4230_CH_17-1.png", "4231_CH_17-2.png", "4232_CH_17-3.png"), nullptr, "FEkInputRouting/kRoutingPan", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay5_2", nullptr, {18, 552, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
};

// Sends 9-12 in two columns of two rows.
const TFormChild kAuxBlankRows[] = {
    {kLabelDisplay, "auxDisplay9", nullptr, {3, 10, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial9", nullptr, {9, 21, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX9Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton9", nullptr, {5, 56, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX9Pre", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxPair9", nullptr, {38, 28, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "09kAUXPair", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay10", nullptr, {48, 10, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial10", nullptr, {53, 21, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX10Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton10", nullptr, {50, 56, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX10Pre", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay11", nullptr, {3, 94, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial11", nullptr, {9, 105, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX11Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton11", nullptr, {5, 140, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX11Pre", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxPair11", nullptr, {38, 112, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "0BkAUXPair", nullptr, 0, 0, 0},
    {kLabelDisplay, "auxDisplay12", nullptr, {48, 94, 40, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial12", nullptr, {53, 105, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputAUX/kAUX12Level", nullptr, 0, 0, 5},
    {kOnOffButton, "postButton12", nullptr, {50, 140, 35, 13}, nullptr, 0, PICTURES3("4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png"), nullptr, "FEkInputAUX/kAUX12Pre", nullptr, 0, 0, 0},
};

// The bus's send to the stereo bus: level above pan, then the on key.
const TFormChild kBusToStereoRows[] = {
    {kFrame, "dialGroup_9_3", nullptr, {0, 18, 46, 75}, nullptr, kInlay | kMinimumSize, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "busToStereoLevLabel", "dialGroup_9_3", {1, 15, 44, 13}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "busToStereoLevDial", "dialGroup_9_3", {4, 32, 37, 37}, nullptr, kStripKnob, PICTURE("CH_19_strip.png"), nullptr, "FE;08FEkBusToStereo/kBusToStereoLevel;0CFE", nullptr, 0, 0, 5},
    {kFrame, "dialGroup_9_2", nullptr, {0, 100, 46, 75}, nullptr, kInlay | kMinimumSize, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "busToStereoPanLabel", "dialGroup_9_2", {1, 15, 44, 13}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "busToStereoPanDial", "dialGroup_9_2", {4, 32, 37, 37}, nullptr, kStripKnob, PICTURE("CH_19PAN_strip.png"), nullptr, "FE;08FEkBusToStereo/kBusToStereoPan;0CFE;", nullptr, 0, 0, 4},
    {kOnOffButton, "onButton_2", nullptr, {10, 192, 27, 11}, nullptr, 0, PICTURES3("3510_OVc_43-1.png", "3511_OVc_43-2.png", "3512_OVc_43-3.png"), nullptr, "FE;08FEkBusToStereo/kBusToStereoOn;0CFE;", nullptr, 0, 0, 0},
};

// The balance of a matrix or the stereo channel.
const TFormChild kBalanceRows[] = {
    {kFrame, "dialGroup_9_4", nullptr, {11, 18, 46, 75}, nullptr, kInlay | kMinimumSize, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "matrixBalanceText", "dialGroup_9_4", {1, 1, 44, 13}, nullptr, kNameLabel | kTitleFamily, NO_PICTURES, nullptr, nullptr, "BAL", 0, 0, 0},
    {kLabelDisplay, "matrixBalanceLabel", "dialGroup_9_4", {1, 15, 44, 13}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "matrixBalanceDial", "dialGroup_9_4", {4, 32, 37, 37}, nullptr, kStripKnob, PICTURE("CH_19_strip.png"), nullptr, "FE;08FE;0CFE;08FEkMatrixBalance/kBalance;02FEkStereoBalance/kBalance", nullptr, 0, 0, 4},
};
// clang-format on

// The matrix sends: aux buses 1-12 in four columns on the left, the stereo sides below them, the
// buses in two columns on the right; each source a pan knob above a level knob.
// clang-format off
const TFormChild kMatrixRows[] = {
    {kLabelDisplay, "auxDisplay1_2", nullptr, {6, 40, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_2", nullptr, {10, 51, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0800=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_4", nullptr, {6, 84, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_4", nullptr, {10, 95, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0800@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay2_2", nullptr, {54, 40, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial2_2", nullptr, {58, 51, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0801=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_3", nullptr, {54, 84, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_3", nullptr, {58, 95, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0801@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay3_2", nullptr, {102, 40, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial3_2", nullptr, {106, 51, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0802=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_6", nullptr, {102, 84, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_6", nullptr, {106, 95, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0802@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay4_2", nullptr, {150, 40, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial4_2", nullptr, {154, 51, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0803=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_7", nullptr, {150, 84, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_7", nullptr, {154, 95, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0803@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_13", nullptr, {6, 170, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_13", nullptr, {10, 181, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0804=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_4_2", nullptr, {6, 214, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_4_2", nullptr, {10, 225, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0804@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_2_2", nullptr, {54, 170, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_2_2", nullptr, {58, 181, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0805=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_3_2", nullptr, {54, 214, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_3_2", nullptr, {58, 225, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0805@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_12_2", nullptr, {102, 170, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_12_2", nullptr, {106, 181, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0806=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_6_2", nullptr, {102, 214, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_6_2", nullptr, {106, 225, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0806@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_5_2", nullptr, {150, 170, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_5_2", nullptr, {154, 181, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0807=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_7_2", nullptr, {150, 214, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_7_2", nullptr, {154, 225, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0807@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_14", nullptr, {6, 300, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_14", nullptr, {10, 311, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0808=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_4_3", nullptr, {6, 344, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_4_3", nullptr, {10, 355, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0808@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_2_3", nullptr, {54, 300, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_2_3", nullptr, {58, 311, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0809=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_3_3", nullptr, {54, 344, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_3_3", nullptr, {58, 355, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0809@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_12_3", nullptr, {102, 300, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_12_3", nullptr, {106, 311, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;080A=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_6_3", nullptr, {102, 344, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_6_3", nullptr, {106, 355, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;080A@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_5_3", nullptr, {150, 300, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_5_3", nullptr, {154, 311, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;080B=kAUXToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_7_3", nullptr, {150, 344, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_7_3", nullptr, {154, 355, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;080B@kAUXToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_8", nullptr, {198, 40, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_8", nullptr, {202, 51, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0800=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_10", nullptr, {198, 84, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_10", nullptr, {202, 95, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0800@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_9", nullptr, {246, 40, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_9", nullptr, {250, 51, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0801=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_11", nullptr, {246, 84, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_11", nullptr, {250, 95, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0801@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_8_2", nullptr, {198, 170, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_8_2", nullptr, {202, 181, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0802=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_10_2", nullptr, {198, 214, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_10_2", nullptr, {202, 225, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0802@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_9_2", nullptr, {246, 170, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_9_2", nullptr, {250, 181, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0803=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_11_2", nullptr, {246, 214, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_11_2", nullptr, {250, 225, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0803@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_8_3", nullptr, {198, 300, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_8_3", nullptr, {202, 311, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0804=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_10_3", nullptr, {198, 344, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_10_3", nullptr, {202, 355, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0804@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_9_3", nullptr, {246, 300, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_9_3", nullptr, {250, 311, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0805=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_11_3", nullptr, {246, 344, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_11_3", nullptr, {250, 355, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0805@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_14_3", nullptr, {198, 430, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_14_3", nullptr, {202, 441, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0806=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_4_3_3", nullptr, {198, 474, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_4_3_3", nullptr, {202, 485, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0806@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_2_3_3", nullptr, {246, 430, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_2_3_3", nullptr, {250, 441, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0807=kBusToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_3_3_3", nullptr, {246, 474, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_3_3_3", nullptr, {250, 485, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0807@kBusToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_14_2", nullptr, {54, 430, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_14_2", nullptr, {58, 441, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0800=kStereoToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_4_3_2", nullptr, {54, 474, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_4_3_2", nullptr, {58, 485, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0800@kStereoToMatrix", nullptr, 0, 0, 509},
    {kLabelDisplay, "auxDisplay1_2_3_2", nullptr, {102, 430, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_2_3_2", nullptr, {106, 441, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("SC_matrixPanDial.png"), nullptr, "FE;08FE;0CFE;0801=kStereoToMatrixPan", nullptr, 0, 0, 4},
    {kLabelDisplay, "auxDisplay1_3_3_2", nullptr, {102, 474, 35, 9}, nullptr, kDisplay | kNoFrame, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "auxDial1_3_3_2", nullptr, {106, 485, 27, 27}, nullptr, kStripKnob | kNoFocus, PICTURE("CHgt_8_strip.png"), nullptr, "FE;08FE;0CFE;0801@kStereoToMatrix", nullptr, 0, 0, 509},
    {kStateDisplay, "sc_auxMtxPair1", nullptr, {41, 102, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "01kAUXPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxMtxPair3", nullptr, {137, 102, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "03kAUXPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxMtxPair5", nullptr, {41, 232, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "05kAUXPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxMtxPair7", nullptr, {137, 232, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "07kAUXPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxMtxPair9", nullptr, {41, 362, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "09kAUXPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_auxMtxPair11", nullptr, {137, 362, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "0BkAUXPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_busMtxPair1", nullptr, {282, 102, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "01kBusPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_busMtxPair3", nullptr, {282, 232, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "03kBusPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_busMtxPair5", nullptr, {282, 362, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "05kBusPair", nullptr, 0, 0, 0},
    {kStateDisplay, "sc_busMtxPair7", nullptr, {282, 492, 13, 13}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4770_CHax_1-3.png", "4770_CHax_1-2.png"), nullptr, "07kBusPair", nullptr, 0, 0, 0},
};
// clang-format on

const NS_SelectedChannelSections::TSectionRows kSendsSections[] = {
    {"faderPanel", kFaderPanelRows, int(sizeof kFaderPanelRows / sizeof kFaderPanelRows[0])},
    {"auxBlankGroup", kAuxBlankRows, int(sizeof kAuxBlankRows / sizeof kAuxBlankRows[0])},
    {"faderPanelSmall", kBusToStereoRows, int(sizeof kBusToStereoRows / sizeof kBusToStereoRows[0])},
    {"faderPanelSmallMatrix", kBalanceRows, int(sizeof kBalanceRows / sizeof kBalanceRows[0])},
    {"channelMatrix", kMatrixRows, int(sizeof kMatrixRows / sizeof kMatrixRows[0])},
};

using NS_FormColours::kBlue;
using NS_FormColours::kCyan;

// clang-format off
const TFormProperty kSendsProperties[] = {
    {"sc_auxPair1", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"auxDial1", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX1On"},
    {"auxDial1", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial2", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX2On"},
    {"auxDial2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"sc_auxPair3", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"auxDial3", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX3On"},
    {"auxDial3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial4", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX4On"},
    {"auxDial4", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"sc_auxPair5", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"auxDial5", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX5On"},
    {"auxDial5", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial6", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX6On"},
    {"auxDial6", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"sc_auxPair7", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"auxDial7", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX7On"},
    {"auxDial7", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial8", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX8On"},
    {"auxDial8", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"sc_auxPair9", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"auxDial9", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX9On"},
    {"auxDial9", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial10", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX10On"},
    {"auxDial10", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"sc_auxPair11", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"auxDial11", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX11On"},
    {"auxDial11", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial12", "altNamedAddress", kPropText, 0, 0, "FEkInputAUX/kAUX12On"},
    {"auxDial12", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"CompositeRouter", "childSize", kPropSize, 13, 12, nullptr},
    {"CompositeRouter", "numColumns", kPropInt, 2, 0, nullptr},
    {"CompositeRouter", "headerSpace", kPropInt, 1, 0, nullptr},
    {"CompositeRouter", "margin", kPropInt, 5, 0, nullptr},
    {"CompositeRouter", "paddingH", kPropInt, 12, 0, nullptr},
    {"CompositeRouter", "paddingV", kPropInt, 2, 0, nullptr},
    {"CompositeRouter", nullptr, kPropForeground, 0xAAFFFF, 0, nullptr},
    {"CompositeRouter", "offImageList", kPropText, 0, 0,
     "4120_CH_6-1.png;4130_CH_7-1.png;4140_CH_8-1.png;4150_CH_9-1.png;4160_CH_10-1.png;4170_CH_11-1.png;4180_CH_12-1.png;4190_CH_13-1.png"},
    {"CompositeRouter", "onImageList", kPropText, 0, 0,
     "4122_CH_6-3.png;4132_CH_7-3.png;4142_CH_8-3.png;4152_CH_9-3.png;4162_CH_10-3.png;4172_CH_11-3.png;4182_CH_12-3.png;4192_CH_13-3.png"},
    {"CompositeRouter", "trackingImageList", kPropText, 0, 0,
     "4121_CH_6-2.png;4131_CH_7-2.png;4141_CH_8-2.png;4151_CH_9-2.png;4161_CH_10-2.png;4171_CH_11-2.png;4181_CH_12-2.png;4191_CH_13-2.png;"
     "4192_CH_13-3.png"},
    {"CompositeRouter", "offImageList2", kPropText, 0, 0,
     "LY_RLOff_big.png;LY_RROff_big.png;LY_RLsOff_big.png;LY_RRsOff_big.png;LY_RCOff_big.png;LY_RBsOff_big.png;LY_RLfeOff_big.png;"
     "LY_RSOff_big.png"},
    {"CompositeRouter", "onImageList2", kPropText, 0, 0,
     "LY_RLON_big.png;LY_RROn_big.png;LY_RLsOn_big.png;LY_RRsOn_big.png;LY_RCOn_big.png;LY_RBsOn_big.png;LY_RLfeOn_big.png;LY_RSOn_big.png"},
    {"CompositeRouter", "trackingImageList2", kPropText, 0, 0,
     "LY_RLDown_big.png;LY_RRDown_big.png;LY_RLsDown_big.png;LY_RRsDown_big.png;LY_RCDown_big.png;LY_RBsDown_big.png;LY_RLfeDown_big.png;"
     "LY_RSDown_big.png"},
    {"CompositeRouter", "childNamedAddressPrefix", kPropText, 0, 0, "kRoutingBus%1"},
    {"CompositeRouter", "numChildren", kPropInt, 8, 0, nullptr},
    {"sourcePopup_2", "flat", kPropBool, 1, 0, nullptr},
    {"sourcePopup_2", "columnsCount", kPropInt, 13, 0, nullptr},
    {"sourcePopup_2", "labelSize", kPropSize, 44, 15, nullptr},
    {"sourcePopup_2", "cellMargin", kPropInt, 2, 0, nullptr},
    {"sourcePopup_2", "cellSpacing", kPropInt, 1, 0, nullptr},
    {"sourcePopup_2", "tableId", kPropInt, 24, 0, nullptr},
    {"sourcePopup_2", "undoEnable", kPropBool, 0, 0, nullptr},
    {"sourcePopup_2", "buttonTextColor", kPropColour, 0xA7CFD3, 0, nullptr},
    {"sourcePopup_2", nullptr, kPropForeground, 0xA7CFD3, 0, nullptr},
    {"sourcePopup_2", nullptr, kPropBackground, kBlue, 0, nullptr},
    {"auxDisplay5_2", nullptr, kPropForeground, 0xFFFFFF, 0, nullptr},
    {"auxDisplay5_2", nullptr, kPropBackground, kBlue, 0, nullptr},
    {"busToStereoLevLabel", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"busToStereoPanLabel", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"matrixBalanceLabel", nullptr, kPropForeground, kCyan, 0, nullptr},
    {"auxDial1_4", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0800^kAUXToMatrix"},
    {"auxDial1_4", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0801^kAUXToMatrix"},
    {"auxDial1_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_6", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0802^kAUXToMatrix"},
    {"auxDial1_6", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_7", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0803^kAUXToMatrix"},
    {"auxDial1_7", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_4_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0804^kAUXToMatrix"},
    {"auxDial1_4_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_3_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0805^kAUXToMatrix"},
    {"auxDial1_3_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_6_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0806^kAUXToMatrix"},
    {"auxDial1_6_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_7_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0807^kAUXToMatrix"},
    {"auxDial1_7_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_4_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0808^kAUXToMatrix"},
    {"auxDial1_4_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_3_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0809^kAUXToMatrix"},
    {"auxDial1_3_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_6_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;080A^kAUXToMatrix"},
    {"auxDial1_6_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_7_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;080B^kAUXToMatrix"},
    {"auxDial1_7_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_10", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0800^kBusToMatrix"},
    {"auxDial1_10", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_11", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0801^kBusToMatrix"},
    {"auxDial1_11", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_10_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0802^kBusToMatrix"},
    {"auxDial1_10_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_11_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0803^kBusToMatrix"},
    {"auxDial1_11_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_10_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0804^kBusToMatrix"},
    {"auxDial1_10_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_11_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0805^kBusToMatrix"},
    {"auxDial1_11_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_4_3_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0806^kBusToMatrix"},
    {"auxDial1_4_3_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_3_3_3", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0807^kBusToMatrix"},
    {"auxDial1_3_3_3", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_4_3_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0800^kStereoToMatrix"},
    {"auxDial1_4_3_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"auxDial1_3_3_2", "altNamedAddress", kPropText, 0, 0, "FE;08FE;0CFE;0801^kStereoToMatrix"},
    {"auxDial1_3_3_2", "numDefaultKind", kPropInt, 2, 0, nullptr},
    {"sc_auxMtxPair1", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_auxMtxPair3", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_auxMtxPair5", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_auxMtxPair7", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_auxMtxPair9", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_auxMtxPair11", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_busMtxPair1", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_busMtxPair3", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_busMtxPair5", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_busMtxPair7", "booleanLogic", kPropBool, 1, 0, nullptr},
};
// clang-format on

const TFormConnection kSendsConnections[] = {
    {"auxDial1", "textualValueChange(QString)", "auxDisplay1", "setText(QString)"},
    {"auxDial2", "textualValueChange(QString)", "auxDisplay2", "setText(QString)"},
    {"auxDial3", "textualValueChange(QString)", "auxDisplay3", "setText(QString)"},
    {"auxDial4", "textualValueChange(QString)", "auxDisplay4", "setText(QString)"},
    {"auxDial5", "textualValueChange(QString)", "auxDisplay5", "setText(QString)"},
    {"auxDial6", "textualValueChange(QString)", "auxDisplay6", "setText(QString)"},
    {"auxDial7", "textualValueChange(QString)", "auxDisplay7", "setText(QString)"},
    {"auxDial8", "textualValueChange(QString)", "auxDisplay8", "setText(QString)"},
    {"auxDial9", "textualValueChange(QString)", "auxDisplay9", "setText(QString)"},
    {"auxDial10", "textualValueChange(QString)", "auxDisplay10", "setText(QString)"},
    {"auxDial11", "textualValueChange(QString)", "auxDisplay11", "setText(QString)"},
    {"auxDial12", "textualValueChange(QString)", "auxDisplay12", "setText(QString)"},
    {"auxDial1_4", "textualValueChange(QString)", "auxDisplay1_4", "setText(QString)"},
    {"auxDial1_2", "textualValueChange(QString)", "auxDisplay1_2", "setText(QString)"},
    {"auxDial1_3", "textualValueChange(QString)", "auxDisplay1_3", "setText(QString)"},
    {"auxDial2_2", "textualValueChange(QString)", "auxDisplay2_2", "setText(QString)"},
    {"auxDial1_6", "textualValueChange(QString)", "auxDisplay1_6", "setText(QString)"},
    {"auxDial3_2", "textualValueChange(QString)", "auxDisplay3_2", "setText(QString)"},
    {"auxDial1_7", "textualValueChange(QString)", "auxDisplay1_7", "setText(QString)"},
    {"auxDial4_2", "textualValueChange(QString)", "auxDisplay4_2", "setText(QString)"},
    {"auxDial1_4_2", "textualValueChange(QString)", "auxDisplay1_4_2", "setText(QString)"},
    {"auxDial1_13", "textualValueChange(QString)", "auxDisplay1_13", "setText(QString)"},
    {"auxDial1_3_2", "textualValueChange(QString)", "auxDisplay1_3_2", "setText(QString)"},
    {"auxDial1_2_2", "textualValueChange(QString)", "auxDisplay1_2_2", "setText(QString)"},
    {"auxDial1_6_2", "textualValueChange(QString)", "auxDisplay1_6_2", "setText(QString)"},
    {"auxDial1_12_2", "textualValueChange(QString)", "auxDisplay1_12_2", "setText(QString)"},
    {"auxDial1_7_2", "textualValueChange(QString)", "auxDisplay1_7_2", "setText(QString)"},
    {"auxDial1_5_2", "textualValueChange(QString)", "auxDisplay1_5_2", "setText(QString)"},
    {"auxDial1_4_3", "textualValueChange(QString)", "auxDisplay1_4_3", "setText(QString)"},
    {"auxDial1_14", "textualValueChange(QString)", "auxDisplay1_14", "setText(QString)"},
    {"auxDial1_3_3", "textualValueChange(QString)", "auxDisplay1_3_3", "setText(QString)"},
    {"auxDial1_2_3", "textualValueChange(QString)", "auxDisplay1_2_3", "setText(QString)"},
    {"auxDial1_6_3", "textualValueChange(QString)", "auxDisplay1_6_3", "setText(QString)"},
    {"auxDial1_12_3", "textualValueChange(QString)", "auxDisplay1_12_3", "setText(QString)"},
    {"auxDial1_7_3", "textualValueChange(QString)", "auxDisplay1_7_3", "setText(QString)"},
    {"auxDial1_5_3", "textualValueChange(QString)", "auxDisplay1_5_3", "setText(QString)"},
    {"auxDial1_10", "textualValueChange(QString)", "auxDisplay1_10", "setText(QString)"},
    {"auxDial1_8", "textualValueChange(QString)", "auxDisplay1_8", "setText(QString)"},
    {"auxDial1_11", "textualValueChange(QString)", "auxDisplay1_11", "setText(QString)"},
    {"auxDial1_9", "textualValueChange(QString)", "auxDisplay1_9", "setText(QString)"},
    {"auxDial1_10_2", "textualValueChange(QString)", "auxDisplay1_10_2", "setText(QString)"},
    {"auxDial1_8_2", "textualValueChange(QString)", "auxDisplay1_8_2", "setText(QString)"},
    {"auxDial1_11_2", "textualValueChange(QString)", "auxDisplay1_11_2", "setText(QString)"},
    {"auxDial1_9_2", "textualValueChange(QString)", "auxDisplay1_9_2", "setText(QString)"},
    {"auxDial1_10_3", "textualValueChange(QString)", "auxDisplay1_10_3", "setText(QString)"},
    {"auxDial1_8_3", "textualValueChange(QString)", "auxDisplay1_8_3", "setText(QString)"},
    {"auxDial1_11_3", "textualValueChange(QString)", "auxDisplay1_11_3", "setText(QString)"},
    {"auxDial1_9_3", "textualValueChange(QString)", "auxDisplay1_9_3", "setText(QString)"},
    {"auxDial1_4_3_3", "textualValueChange(QString)", "auxDisplay1_4_3_3", "setText(QString)"},
    {"auxDial1_14_3", "textualValueChange(QString)", "auxDisplay1_14_3", "setText(QString)"},
    {"auxDial1_3_3_3", "textualValueChange(QString)", "auxDisplay1_3_3_3", "setText(QString)"},
    {"auxDial1_2_3_3", "textualValueChange(QString)", "auxDisplay1_2_3_3", "setText(QString)"},
    {"auxDial1_4_3_2", "textualValueChange(QString)", "auxDisplay1_4_3_2", "setText(QString)"},
    {"auxDial1_14_2", "textualValueChange(QString)", "auxDisplay1_14_2", "setText(QString)"},
    {"auxDial1_3_3_2", "textualValueChange(QString)", "auxDisplay1_3_3_2", "setText(QString)"},
    {"auxDial1_2_3_2", "textualValueChange(QString)", "auxDisplay1_2_3_2", "setText(QString)"},
    {"busToStereoLevDial", "textualValueChange(QString)", "busToStereoLevLabel", "setText(QString)"},
    {"busToStereoPanDial", "textualValueChange(QString)", "busToStereoPanLabel", "setText(QString)"},
    {"matrixBalanceDial", "textualValueChange(QString)", "matrixBalanceLabel", "setText(QString)"},
};

}  // namespace

namespace NS_SelectedChannelSections {

// The displays have no address of their own. A knob is bound to a parameter and sends its text
// through textualValueChange, and kSendsConnections passes that to setText of the matching
// display: 12 aux sends, 44 matrix knobs and 3 others make 59 connections. A new knob with a
// display therefore needs two rows and a connection. The 34 send level knobs also need two
// properties: altNamedAddress, which in the aux sends names the On parameter of the same send, and
// numDefaultKind. Rows, properties and connections are tied together only by the control's name,
// so a rename must reach all of them.
const TSectionForm kSendsForm = {
    kSendsSections,    int(sizeof kSendsSections / sizeof kSendsSections[0]),
    kSendsProperties,  int(sizeof kSendsProperties / sizeof kSendsProperties[0]),
    kSendsConnections, int(sizeof kSendsConnections / sizeof kSendsConnections[0]),
};

// The pair flag of an aux pair is kept at the second aux bus of the pair.
const char* const s_mem_auxPair[kAuxPairNotifiers] = {"01kAUXPair", "03kAUXPair", "05kAUXPair", "07kAUXPair"};
// There is one entry per send here, against one per pair in s_mem_auxPair, so the two arrays need
// different indexes. Send 5 has index 4 and the type address 04kAUXType; its pair has index 4 / 2
// = 2 and the address 05kAUXPair. The two leading digits count the aux buses from 0, whereas the
// control names and parameters such as kAUX5On count from 1. They are hexadecimal: the pair mark
// of sends 11 and 12 uses 0BkAUXPair, where 0B is 11, the twelfth bus.
const char* const s_mem_auxType[kDynamicSends] = {"00kAUXType", "01kAUXType", "02kAUXType", "03kAUXType",
                                                  "04kAUXType", "05kAUXType", "06kAUXType", "07kAUXType"};
// This and the other arrays of kDynamicSends entries are parallel: the same index means the same
// send in all of them, and index i belongs to send i + 1. Index 2, for example, gives auxStr3
// here, kAUX3On in s_mem_auxOn and 02kAUXType in s_mem_auxType. An entry moved in one array alone
// would mix the controls of one send with the parameters of another. The auxStr names have no rows
// in the tables above, so building kSendsForm does not create these controls.
const char* const s_name_auxStr[kDynamicSends] = {"auxStr1", "auxStr2", "auxStr3", "auxStr4",
                                                  "auxStr5", "auxStr6", "auxStr7", "auxStr8"};
// The names are separate for each send although the pan parameter belongs to a pair: auxPan1 and
// auxPan2 are two controls, and s_mem_auxPan gives the same address for both. These are not the
// pan knobs of the matrix panel, which are named in kMatrixSourceControls and have their rows in
// kMatrixRows.
const char* const s_name_auxPan[kDynamicSends] = {"auxPan1", "auxPan2", "auxPan3", "auxPan4",
                                                  "auxPan5", "auxPan6", "auxPan7", "auxPan8"};
// Each address appears twice in a row because the two sends of a pair have one pan parameter
// between them. Repeating it lets the array be read with the send index, like its neighbours, with
// no division by two. Sends 5 and 6, at indexes 4 and 5, both give kAUX0506Pan; the digits in the
// name are the two send numbers, counted from 1. Two controls bound to the same entry act on the
// same value, so a change made for one send of a pair is also a change for its partner.
const char* const s_mem_auxPan[kDynamicSends] = {"FEkInputAUXPan/kAUX0102Pan", "FEkInputAUXPan/kAUX0102Pan",
                                                 "FEkInputAUXPan/kAUX0304Pan", "FEkInputAUXPan/kAUX0304Pan",
                                                 "FEkInputAUXPan/kAUX0506Pan", "FEkInputAUXPan/kAUX0506Pan",
                                                 "FEkInputAUXPan/kAUX0708Pan", "FEkInputAUXPan/kAUX0708Pan"};
// Goes with s_name_auxPan by index: auxPanLabel4 at index 3 stands beside auxPan4, whose address
// is kAUX0304Pan. There are eight labels for four pan parameters, so the two labels of a pair
// stand for the same value. As with the auxStr names, kSendsForm has no row and no connection for
// these names, so none of its textualValueChange links fills them.
const char* const s_name_auxPanLabel[kDynamicSends] = {"auxPanLabel1", "auxPanLabel2", "auxPanLabel3", "auxPanLabel4",
                                                       "auxPanLabel5", "auxPanLabel6", "auxPanLabel7", "auxPanLabel8"};
// clang-format off
const char* const s_name_auxOnBtn[kDynamicSends] = {"auxOn1", "auxOn2", "auxOn3", "auxOn4", "auxOn5", "auxOn6", "auxOn7", "auxOn8"};
// clang-format on
const char* const s_mem_auxOn[kDynamicSends] = {"FEkInputAUX/kAUX1On", "FEkInputAUX/kAUX2On", "FEkInputAUX/kAUX3On",
                                                "FEkInputAUX/kAUX4On", "FEkInputAUX/kAUX5On", "FEkInputAUX/kAUX6On",
                                                "FEkInputAUX/kAUX7On", "FEkInputAUX/kAUX8On"};
// Names distinct from the level knobs auxDial1 to auxDial8, which are created by kFaderPanelRows
// and bound there to the level parameters. A name from this array does not lead to the rows,
// properties or connections of auxDial with the same number: the altNamedAddress set for auxDial1,
// for example, does not apply to auxFixDial1.
const char* const s_name_auxFixDial[kDynamicSends] = {"auxFixDial1", "auxFixDial2", "auxFixDial3", "auxFixDial4",
                                                      "auxFixDial5", "auxFixDial6", "auxFixDial7", "auxFixDial8"};
// Like the other arrays of this group it covers sends 1 to 8, those placed in the faderPanel
// section. Sends 9 to 12 lie in auxBlankGroup and have no entry, so a loop over all twelve sends
// must not use these arrays: the last valid index is 7, and index 8 would read past the end.
// Raising kDynamicSends alone would compile but leave null pointers at the end of each array, so
// the names and addresses have to be added together with the count.
const char* const s_name_auxBack[kDynamicSends] = {"auxBack1", "auxBack2", "auxBack3", "auxBack4",
                                                   "auxBack5", "auxBack6", "auxBack7", "auxBack8"};

// Aux buses 1-12, buses 1-8, stereo left and right.
const TMatrixSource kMatrixSourceControls[kMatrixSources] = {
    {"auxDial1_4", "auxDisplay1_4", "auxDial1_2", "auxDisplay1_2"},
    {"auxDial1_3", "auxDisplay1_3", "auxDial2_2", "auxDisplay2_2"},
    {"auxDial1_6", "auxDisplay1_6", "auxDial3_2", "auxDisplay3_2"},
    {"auxDial1_7", "auxDisplay1_7", "auxDial4_2", "auxDisplay4_2"},
    {"auxDial1_4_2", "auxDisplay1_4_2", "auxDial1_13", "auxDisplay1_13"},
    {"auxDial1_3_2", "auxDisplay1_3_2", "auxDial1_2_2", "auxDisplay1_2_2"},
    {"auxDial1_6_2", "auxDisplay1_6_2", "auxDial1_12_2", "auxDisplay1_12_2"},
    {"auxDial1_7_2", "auxDisplay1_7_2", "auxDial1_5_2", "auxDisplay1_5_2"},
    {"auxDial1_4_3", "auxDisplay1_4_3", "auxDial1_14", "auxDisplay1_14"},
    {"auxDial1_3_3", "auxDisplay1_3_3", "auxDial1_2_3", "auxDisplay1_2_3"},
    {"auxDial1_6_3", "auxDisplay1_6_3", "auxDial1_12_3", "auxDisplay1_12_3"},
    {"auxDial1_7_3", "auxDisplay1_7_3", "auxDial1_5_3", "auxDisplay1_5_3"},
    {"auxDial1_10", "auxDisplay1_10", "auxDial1_8", "auxDisplay1_8"},
    {"auxDial1_11", "auxDisplay1_11", "auxDial1_9", "auxDisplay1_9"},
    {"auxDial1_10_2", "auxDisplay1_10_2", "auxDial1_8_2", "auxDisplay1_8_2"},
    {"auxDial1_11_2", "auxDisplay1_11_2", "auxDial1_9_2", "auxDisplay1_9_2"},
    {"auxDial1_10_3", "auxDisplay1_10_3", "auxDial1_8_3", "auxDisplay1_8_3"},
    {"auxDial1_11_3", "auxDisplay1_11_3", "auxDial1_9_3", "auxDisplay1_9_3"},
    {"auxDial1_4_3_3", "auxDisplay1_4_3_3", "auxDial1_14_3", "auxDisplay1_14_3"},
    {"auxDial1_3_3_3", "auxDisplay1_3_3_3", "auxDial1_2_3_3", "auxDisplay1_2_3_3"},
    {"auxDial1_4_3_2", "auxDisplay1_4_3_2", "auxDial1_14_2", "auxDisplay1_14_2"},
    {"auxDial1_3_3_2", "auxDisplay1_3_3_2", "auxDial1_2_3_2", "auxDisplay1_2_3_2"},
};

}  // namespace NS_SelectedChannelSections
