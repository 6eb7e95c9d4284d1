// The selected-channel window's form: its sections and controls in creation order (a later sibling
// lies above an earlier one), the properties its controls take after they are built, and its fixed
// connections. The sections' places are the window's layout; the pixel places of single controls
// inside their sections are this form's own.
#include "forms/data/SelectedChannelForm.h"
#include "forms/data/FormColours.h"
#include "forms/data/SelectedChannelStyles.h"

using namespace NS_FormTable;

namespace {

// The five-range address of one parameter of a group: input, bus, AUX, matrix and stereo.
// clang-format off
#define FIVE(group, param)                                                                                  \
  "FEkInput" group "/" param ";08FEkBus" group "/" param ";0CFEkAUX" group "/" param ";08FEkMatrix" group \
  "/" param ";02FEkStereo" group "/" param
// Fills the picture field of a row that has none: five nulls, one for each place in the field. It
// expands to a brace list and not to an expression, so it can stand only where an initialiser is
// allowed, as in the rows of kChildren. A control with no pictures here may still have a
// background picture, which is a separate field before the style: the frame "gate" has
// SC_GateBG.png there and NO_PICTURES after its style. If the number of picture places changes,
// this macro, the two below and the rows with written-out lists must change together.
#define NO_PICTURES {nullptr, nullptr, nullptr, nullptr, nullptr}
// Fills the first three picture places and leaves the last two null; here it serves the on/off and
// radio buttons. The order matters: going by file names such as SC_WhiteDown.png and
// SC_WhiteOn.png, the second picture is the pressed look and the third the switched-on look. The
// buttons with kNotToggle have no lasting on state and pass the same file as second and third, as
// gate_libraryButton does with 4351_CHgt_4-2.png. onButton and onButton_Gray share place, address
// and first two pictures and differ only in the third, 4312_CH_22-3.png against 4314_CH_22-5.png.
#define PICTURES3(a, b, c) {a, b, c, nullptr, nullptr}
// Puts one picture in the first place, as for the knobs' strips, the labels shown over the library
// buttons and the level meters cMeter3 and channel_meter. It cannot serve the two gain-reduction
// meters cMeter1 and cMeter1_2: they leave the first place null and put 4331_CHgt_2-2.png in the
// second, so their lists are written out in braces. The same goes for the state displays
// stateKneeWidth, with four pictures, and faderScaleState, with two. Using this macro for a
// reduction meter would compile and silently move its picture to the wrong place.
#define PICTURE(a) {a, nullptr, nullptr, nullptr, nullptr}
// clang-format on

// Style of the plain section frames: no frame line, line width 0.
constexpr quint32 kSection = kNoFrame | kLineWidthZero;
using NS_SelectedChannelStyles::kDisplay;
using NS_SelectedChannelStyles::kStripKnob;
// A choice popup: value colours, the display family.
constexpr quint32 kChoice = kValueDisplay | kTitleFamily;

// Has the same layout as the result of FIVE: five parts split by semicolons in the order input,
// bus, AUX, matrix, stereo, with the two-character prefixes 08, 0C, 08 and 02 on all but the
// first. FIVE cannot build it because that macro always adds a slash and a parameter, as in
// FEkInputEQ/kEQOn;08FEkBusEQ/kEQOn and so on, and these addresses end at the group. The delay
// time is written out for another reason: its parameter is kInDelayTime for inputs but
// kOutDelayTime for the rest. Both on buttons take their address from this one constant, so they
// cannot drift apart.
const char* const kChannelOnAddress =
    "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn";

// clang-format off
}  // namespace

namespace NS_SelectedChannelForm {

// A parent's row stands before the rows of its children, and a place is counted from the parent's
// corner. The gate threshold knob at (117, 43) lies in gateBlankGroup at (0, 0), gate at (2, 0)
// and frame21 at (300, 80), so its window place is (419, 123). Some siblings overlap on purpose: a
// library button and its Disable label share one rectangle, as do inputGroupA_P and
// faderMuteGroupQX, and the later row covers the earlier when both are visible. The rows do not
// say which is shown. The two EQ mode buttons share an address and carry the numbers 0 and 1.
const TFormChild kChildren[] = {
    // ---- gate, EQ and compressor ----
    {kFrame, "frame21", nullptr, {300, 80, 545, 433}, nullptr, kSection, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "gate", "frame21", {2, 0, 288, 217}, "SC_GateBG.png", kSection | kFixedSize, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "gateBlankGroup", "gate", {0, 0, 288, 217}, nullptr, kSection | kParentOrigin | kMessageLine | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "sc_gate_type", "gateBlankGroup", {8, 6, 58, 13}, nullptr, kTitleFamily | kAlignCenter, NO_PICTURES, nullptr, nullptr, "DUCKING", 0, 0, 0},
    {kOnOffButton, "cOnOffButton4_2", "gateBlankGroup", {70, 5, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "SC_WhiteDown.png", "SC_WhiteOn.png"), nullptr, "FEkInputGate/kGateOn", nullptr, 0, 0, 0},
    {kOnOffButton, "linkOnOffButton", "gateBlankGroup", {112, 5, 38, 14}, nullptr, 0, PICTURES3("4360_CHgt_5-1.png", "4361_CHgt_5-2.png", "4362_CHgt_5-3.png"), nullptr, "FEkInputGate/kGateLink", nullptr, 0, 0, 0},
    {kPopup, "popupMenu_2", "gateBlankGroup", {236, 6, 44, 13}, nullptr, kChoice | kFixedSize, NO_PICTURES, nullptr, nullptr, "Self", 0, 0, 0},
    {kGateCurve, "cGateCurve1", "gateBlankGroup", {8, 26, 80, 80}, "14040_CHgt_1.png", 0, NO_PICTURES, nullptr, "FEkInputGate/kGateThreshold", nullptr, 0, 0, 0},
    {kMeter, "cMeter1", "gateBlankGroup", {92, 26, 6, 80}, nullptr, kReductionMode, {nullptr, "4331_CHgt_2-2.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterInputRaw/kMeterGateGR", nullptr, 0, 0, 0},
    {kDial, "gate_threshold", "gateBlankGroup", {117, 43, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputGate/kGateThreshold", nullptr, 0, 0, -1},
    {kDial, "gate_range", "gateBlankGroup", {173, 43, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputGate/kGateRange", nullptr, 0, 0, -4},
    {kDial, "gate_attack", "gateBlankGroup", {229, 43, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputGate/kGateAttack", nullptr, 0, 0, -2},
    {kDial, "gate_decay", "gateBlankGroup", {117, 117, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputGate/kGateDecay", nullptr, 0, 0, 7},
    {kDial, "gate_hold", "gateBlankGroup", {173, 117, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputGate/kGateHold", nullptr, 0, 0, 6},
    {kLabelDisplay, "gate_threshold_display", "gateBlankGroup", {114, 78, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "gate_range_display", "gateBlankGroup", {170, 78, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "gate_attack_display", "gateBlankGroup", {226, 78, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "gate_decay_display", "gateBlankGroup", {114, 152, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "gate_hold_display", "gateBlankGroup", {170, 152, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "gate_libraryButton", "gateBlankGroup", {70, 158, 38, 14}, nullptr, kNotToggle, PICTURES3("4350_CHgt_4-1.png", "4351_CHgt_4-2.png", "4351_CHgt_4-2.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "gate_libraryButtonDisable", "gateBlankGroup", {70, 158, 38, 14}, nullptr, 0, PICTURE("4354_CHgt_4-5.png"), nullptr, nullptr, nullptr, 0, 0, 0},

    {kFrame, "equalizer", "frame21", {290, 0, 253, 433}, "SC_EqualizerBG.png", kSection | kFixedSize | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "sc_eq_on_button", "equalizer", {8, 5, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "SC_GreenDown.png", "4691_CHeq_26-3.png"), nullptr, FIVE("EQ", "kEQOn"), nullptr, 0, 0, 0},
    {kButtonGroup, "buttonGroup7", "equalizer", {150, 4, 96, 16}, nullptr, kNoFrame, NO_PICTURES, nullptr, nullptr, "", 0, 0, 0},
    {kRadioButton, "sc_radio_type1", "buttonGroup7", {0, 1, 46, 14}, nullptr, 0, PICTURES3("4692_CHeq_28-1.png", "4693_CHeq_28-2.png", "4694_CHeq_28-3.png"), nullptr, FIVE("EQ", "kEQMode"), nullptr, 0, 0, 0},
    {kRadioButton, "sc_radio_type2", "buttonGroup7", {50, 1, 46, 14}, nullptr, 0, PICTURES3("4710_CHeq_29-1.png", "4711_CHeq_29-2.png", "4712_CHeq_29-3.png"), nullptr, FIVE("EQ", "kEQMode"), nullptr, 1, 0, 0},
    {kEqCurve, "cEqCurve2", "equalizer", {10, 26, 180, 100}, "14060_CHeq_1.png", 0, NO_PICTURES, nullptr, "FEkInputEQ;08FEkBusEQ;0CFEkAUXEQ;08FEkMatrixEQ;02FEkStereoEQ", nullptr, 0, 0, 0},
    {kDial, "att", "equalizer", {204, 44, 37, 37}, nullptr, kPathPrefix, NO_PICTURES, nullptr, "FEkInputAttenuator/kAtt;08FEkBusAttenuator/kAtt;0CFEkAUXAttenuator/kAtt;08FEkMatrixAttenuator/kAtt;02FEkStereoAttenuator/kAtt", nullptr, 0, 0, 0},
    {kLabelDisplay, "att_display", "equalizer", {202, 84, 40, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "q_low", "equalizer", {12, 152, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQLowQ"), nullptr, 0, 0, 11},
    {kDial, "q_low_mid", "equalizer", {70, 152, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQLowMidQ"), nullptr, 0, 0, 11},
    {kDial, "q_high_mid", "equalizer", {128, 152, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQHiMidQ"), nullptr, 0, 0, 11},
    {kDial, "q_high", "equalizer", {186, 152, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQHiQ"), nullptr, 0, 0, 11},
    {kDial, "f_low", "equalizer", {12, 222, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQLowF"), nullptr, 0, 0, 12},
    {kDial, "f_low_mid", "equalizer", {70, 222, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQLowMidF"), nullptr, 0, 0, 12},
    {kDial, "f_high_mid", "equalizer", {128, 222, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQHiMidF"), nullptr, 0, 0, 12},
    {kDial, "f_high", "equalizer", {186, 222, 37, 37}, nullptr, kStripKnob, PICTURE("CHeq_11_strip.png"), nullptr, FIVE("EQ", "kEQHiF"), nullptr, 0, 0, 12},
    {kDial, "g_low", "equalizer", {12, 292, 37, 37}, nullptr, kStripKnob, PICTURE("SC_gaindial.png"), nullptr, FIVE("EQ", "kEQLowG"), nullptr, 0, 0, 9},
    {kDial, "g_low_mid", "equalizer", {70, 292, 37, 37}, nullptr, kStripKnob, PICTURE("SC_gaindial.png"), nullptr, FIVE("EQ", "kEQLowMidG"), nullptr, 0, 0, 9},
    {kDial, "g_high_mid", "equalizer", {128, 292, 37, 37}, nullptr, kStripKnob, PICTURE("SC_gaindial.png"), nullptr, FIVE("EQ", "kEQHiMidG"), nullptr, 0, 0, 9},
    {kDial, "g_high", "equalizer", {186, 292, 37, 37}, nullptr, kStripKnob, PICTURE("SC_gaindial.png"), nullptr, FIVE("EQ", "kEQHiG"), nullptr, 0, 0, 9},
    {kLabelDisplay, "q_low_display", "equalizer", {14, 192, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "q_low_mid_display", "equalizer", {72, 192, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "q_high_mid_display", "equalizer", {130, 192, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "q_high_display", "equalizer", {188, 192, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "f_low_display", "equalizer", {14, 262, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "f_low_mid_display", "equalizer", {72, 262, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "f_high_mid_display", "equalizer", {130, 262, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "f_high_display", "equalizer", {188, 262, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "g_low_display", "equalizer", {14, 332, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "g_low_mid_display", "equalizer", {72, 332, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "g_high_mid_display", "equalizer", {130, 332, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "g_high_display", "equalizer", {188, 332, 33, 11}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "eq_libraryButton", "equalizer", {75, 361, 38, 14}, nullptr, kNotToggle, PICTURES3("4350_CHgt_4-1.png", "4351_CHgt_4-2.png", "4351_CHgt_4-2.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "eq_libraryButtonDisable", "equalizer", {75, 361, 38, 14}, nullptr, 0, PICTURE("4354_CHgt_4-5.png"), nullptr, nullptr, nullptr, 0, 0, 0},

    {kFrame, "compressor", "frame21", {2, 217, 288, 216}, "SC_CompBG.png", kSection | kFixedSize | kMessageLine | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "sc_comp_type", "compressor", {8, 6, 80, 13}, nullptr, kTitleFamily | kAlignCenter, NO_PICTURES, nullptr, nullptr, "COMPANDER(S)", 0, 0, 0},
    {kOnOffButton, "cOnOffButton4", "compressor", {92, 5, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "4311_CH_22-2.png", "4312_CH_22-3.png"), nullptr, FIVE("Comp", "kCompOn"), nullptr, 0, 0, 0},
    {kPopup, "popupMenu_2_2", "compressor", {236, 6, 44, 13}, nullptr, kChoice | kFixedSize, NO_PICTURES, nullptr, FIVE("Comp", "kCompLocComp"), "PreFad", 0, 0, 0},
    {kCompCurve, "cCompCurve1", "compressor", {8, 26, 80, 80}, "14040_CHgt_1.png", 0, NO_PICTURES, nullptr, FIVE("Comp", "kCompThreshold"), nullptr, 0, 0, 0},
    {kMeter, "cMeter1_2", "compressor", {92, 26, 6, 80}, nullptr, kReductionMode, {nullptr, "4331_CHgt_2-2.png", nullptr, nullptr, nullptr}, nullptr, "FEkMeterInputRaw/kMeterCompGR;08FEkMeterBusRaw/kMeterCompGR;0CFEkMeterAUXRaw/kMeterCompGR;08FEkMeterMatrixRaw/kMeterCompGR;02FEkMeterStereoRaw/kMeterCompGR", nullptr, 0, 0, 0},
    {kMeter, "cMeter3", "compressor", {100, 26, 6, 80}, "7090_EE_6-1.png", 0, PICTURE("7091_EE_6-2.png"), nullptr, "FEkMeterInputRaw/kMeterCompOut;08FEkMeterBusRaw/kMeterCompOut;0CFEkMeterAUXRaw/kMeterCompOut;08FEkMeterMatrixRaw/kMeterCompOut;02FEkMeterStereoRaw/kMeterCompOut", nullptr, 0, 0, 0},
    {kDial, "comp_threshhold", "compressor", {117, 43, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, FIVE("Comp", "kCompThreshold"), nullptr, 0, 0, -1},
    {kDial, "comp_ratio", "compressor", {173, 43, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, FIVE("Comp", "kCompRatio"), nullptr, 0, 0, 8},
    {kDial, "comp_attack", "compressor", {229, 43, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, FIVE("Comp", "kCompAttack"), nullptr, 0, 0, -2},
    // The second row, its captions and its knee caption sit 6 pixels higher than the gate's, so
    // that its value texts clear the link and library keys below them.
    {kDial, "comp_release", "compressor", {117, 111, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, FIVE("Comp", "kCompRelease"), nullptr, 0, 0, 7},
    {kDial, "comp_outgain", "compressor", {173, 111, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, FIVE("Comp", "kCompGain"), nullptr, 0, 0, 90},
    {kDial, "comp_knee", "compressor", {229, 111, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, FIVE("Comp", "kCompKnee"), nullptr, 0, 0, -3},
    {kLabelDisplay, "comp_threshhold_display", "compressor", {114, 78, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "comp_ratio_display", "compressor", {170, 78, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "comp_attack_displa", "compressor", {226, 78, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "comp_release_display", "compressor", {114, 146, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "outgain_display", "compressor", {170, 146, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "comp_knee_display", "compressor", {226, 146, 32, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kStateDisplay, "stateKneeWidth", "compressor", {224, 94, 37, 9}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, {"SC_knee.png", "SC_knee.png", "SC_width.png", "SC_width.png", nullptr}, nullptr, FIVE("Comp", "kCompType"), nullptr, 0, 0, 0},
    {kFrame, "linkGroup", "compressor", {119, 157, 46, 14}, nullptr, kSection | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "linkOnOffButton_2", "linkGroup", {4, 0, 38, 14}, nullptr, 0, PICTURES3("4360_CHgt_5-1.png", "4361_CHgt_5-2.png", "4362_CHgt_5-3.png"), nullptr, FIVE("Comp", "kCompLink"), nullptr, 0, 0, 0},
    {kOnOffButton, "comp_libraryButton", "compressor", {70, 157, 38, 14}, nullptr, kNotToggle, PICTURES3("4350_CHgt_4-1.png", "4351_CHgt_4-2.png", "4351_CHgt_4-2.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "comp_libraryButtonDisable", "compressor", {70, 157, 38, 14}, nullptr, 0, PICTURE("4354_CHgt_4-5.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kPopup, "popupMenu_2_2_2", "compressor", {84, 188, 50, 13}, nullptr, kChoice, NO_PICTURES, nullptr, FIVE("Insert", "kInsertLocInsertFirst"), "PreFad", 0, 0, 0},
    {kLabel, "order_disable", "compressor", {79, 187, 59, 15}, nullptr, kTitleFamily, PICTURE("order_disable.png"), nullptr, nullptr, nullptr, 0, 0, 0},

    // ---- insert and group panels ----
    {kFrame, "frame20", nullptr, {301, 512, 545, 68}, nullptr, kSection, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "inputGroupA_P", "frame20", {289, 1, 253, 67}, "SC_PairsBG.png", kSection | kFixedSize | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "faderMuteGroupQX", "frame20", {289, 1, 253, 67}, "SC_PairsBGAux.png", kSection | kFixedSize | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "pairBlank", "faderMuteGroupQX", {7, 8, 39, 47}, nullptr, kSection | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "insert_out_in", "frame20", {1, 0, 288, 67}, "SC_insertBG.png", kSection | kFixedSize | kMessageLine | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},

    // ---- remote and matrix panels ----
    {kFrame, "remoteChannel", nullptr, {303, 82, 193, 483}, "SC_remoteBG.png", kSection, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "channelMatrix", nullptr, {2, 2, 300, 580}, "14115_CH_0-16.png", kSection | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},

    // ---- delay, phase and the channel header ----
    {kFrame, "frame18", nullptr, {301, 1, 542, 79}, nullptr, kSection, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "delay_phase", "frame18", {289, 1, 253, 78}, "SC_delayBG.png", kSection | kFixedSize | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "cOnOffButton7", "delay_phase", {8, 5, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "SC_BlueDown.png", "SC_BlueOn.png"), nullptr, "FEkInputDelay/kInDelayOn;08FEkBusDelay;0CFEkAUXDelay;08FEkMatrixDelay;02FEkStereoDelay", nullptr, 0, 0, 0},
    {kDial, "inut_delay_time", "delay_phase", {105, 19, 27, 27}, nullptr, kStripKnob, PICTURE("CHgt_8_strip.png"), nullptr, "FEkInputDelay/kInDelayTime;08FEkBusDelay/kOutDelayTime;0CFEkAUXDelay/kOutDelayTime;08FEkMatrixDelay/kOutDelayTime;02FEkStereoDelay/kOutDelayTime", nullptr, 0, 0, -7},
    {kLabelDisplay, "inp_delay_time_display", "delay_phase", {98, 54, 40, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "gainMixGroup", "delay_phase", {150, 10, 100, 67}, nullptr, kSection | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "input_delay_mix", "gainMixGroup", {10, 12, 27, 27}, nullptr, kStripKnob, PICTURE("SC_matrixPanDial.png"), nullptr, "FEkInputDelay/kInDelayMix", nullptr, 0, 0, -5},
    {kDial, "input_delay_gain", "gainMixGroup", {60, 12, 27, 27}, nullptr, kStripKnob, PICTURE("SC_matrixPanDial.png"), nullptr, "FEkInputDelay/kInDelayFBGain", nullptr, 0, 0, -8},
    {kLabelDisplay, "inp_delay_mix_display", "gainMixGroup", {4, 44, 40, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabelDisplay, "inp_delay_gain_display", "gainMixGroup", {54, 44, 40, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "phaseBlankGroup", "delay_phase", {4, 44, 81, 30}, nullptr, kSection | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "phaseOnOffButton", "phaseBlankGroup", {4, 8, 38, 14}, nullptr, 0, PICTURES3("4490_CHde_2-1.png", "4491_CHde_2-2.png", "4492_CHde_2-3.png"), nullptr, "FEkInputPhase/kPhase", nullptr, 0, 0, 0},

    {kFrame, "channel_select", "frame18", {1, 1, 288, 78}, "SC_channelSelectBG.png", kSection | kFixedSize | kMessageLine | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kHardware, "HARDWARE", "channel_select", {135, 9, 16, 16}, nullptr, kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kPopup, "cPopup7", "channel_select", {39, 33, 119, 13}, nullptr, kTitleFamily, NO_PICTURES, nullptr, nullptr, "Short", 0, 0, 0},
    {kOnOffButton, "ChannelNext", "channel_select", {159, 32, 19, 34}, nullptr, kNotToggle, PICTURES3("4112_CH_3-1.png", "4113_CH_3-2.png", "4113_CH_3-2.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "ChannelPrev", "channel_select", {19, 32, 19, 34}, nullptr, kNotToggle, PICTURES3("4110_CH_2-1.png", "4111_CH_2-2.png", "4111_CH_2-2.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kNameEditor, "customname_display", "channel_select", {39, 48, 119, 16}, nullptr, kTitleFamily | kNoFrame | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 16},
    {kFrame, "inputPatchBlank", "channel_select", {210, 13, 59, 34}, nullptr, kSection | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kOnOffButton, "cs_libraryButton", "channel_select", {219, 54, 38, 14}, nullptr, kNotToggle, PICTURES3("4350_CHgt_4-1.png", "4351_CHgt_4-2.png", "4351_CHgt_4-2.png"), nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "cs_libraryButtonDisable", "channel_select", {219, 54, 38, 14}, nullptr, 0, PICTURE("4354_CHgt_4-5.png"), nullptr, nullptr, nullptr, 0, 0, 0},

    // ---- the fader column ----
    {kFrame, "faderPanel", nullptr, {843, 2, 178, 578}, "SelCHBRASK9kRight.png", kSection | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "dialGroup_9", "faderPanel", {14, 155, 46, 75}, nullptr, kSection | kMinimumSize | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kLabel, "panTextLabel", "dialGroup_9", {1, 1, 44, 13}, nullptr, kNameLabel | kTitleFamily, NO_PICTURES, nullptr, nullptr, "PAN", 0, 0, 0},
    {kLabelDisplay, "valueLabel_11", "dialGroup_9", {1, 15, 44, 13}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kDial, "cDial1_11", "dialGroup_9", {4, 32, 37, 37}, nullptr, kStripKnob, PICTURE("CH_19_strip.png"), nullptr, "FEkInputChannelPan", nullptr, 0, 0, 4},
    {kFrame, "auxBlankGroup", "faderPanel", {75, 376, 90, 177}, nullptr, kSection | kAncestorOrigin | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "faderPanelSmall", "faderPanel", {13, 12, 47, 223}, "SC_faderPanelSmall.png", kSection | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "blankSoloGroup", "faderPanel", {9, 258, 54, 20}, nullptr, kSection | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFrame, "faderPanelSmallMatrix", "faderPanel", {3, 12, 68, 225}, "SC_faderSmallMatrix.png", kSection | kClickFocus, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kStateDisplay, "faderScaleState", "faderPanel", {6, 294, 47, 242}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, {"SC_faderScale0.png", "SC_faderScale10.png", nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, 0, 0, 0},
    {kFader, "Fader", "faderScaleState", {19, 7, 22, 229}, nullptr, 0, NO_PICTURES, nullptr, "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader", nullptr, 0, 0, 0},
    {kLabelDisplay, "fader_display_sc", "faderPanel", {18, 540, 40, 9}, nullptr, kDisplay, NO_PICTURES, nullptr, nullptr, nullptr, 0, 0, 0},
    {kMeter, "channel_meter", "faderPanel", {55, 311, 4, 216}, nullptr, kFixedSize, PICTURE("SelCHMeter.png"), nullptr, "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/kMeterChannel;08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel", nullptr, 0, 0, 0},
    {kOnOffButton, "onButton", "faderPanel", {18, 280, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "4311_CH_22-2.png", "4312_CH_22-3.png"), nullptr, kChannelOnAddress, nullptr, 0, 0, 0},
    {kOnOffButton, "onButton_Gray", "faderPanel", {18, 280, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "4311_CH_22-2.png", "4314_CH_22-5.png"), nullptr, kChannelOnAddress, nullptr, 0, 0, 0},
    {kStateDisplay, "w_auto", "faderPanel", {18, 240, 38, 14}, "CH_20-4.png", kNoFrame | kLineWidthZero, NO_PICTURES, nullptr, "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/kAutoStatus;08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus", nullptr, 0, 0, 0},
};
// clang-format on
const int kChildCount = int(sizeof kChildren / sizeof kChildren[0]);

namespace {
using NS_FormColours::kAmber;
using NS_FormColours::kBlue;
using NS_FormColours::kCyan;
// Background of both the channel popup cPopup7 and the name editor customname_display. The two are
// stacked in the channel header with the same left edge and width: the popup covers y 33 to 45 and
// the editor starts at y 48, both at x 39 and 119 wide. One shared constant keeps them looking
// like a single field. The colours here are plain ints passed in the number column of a property
// row; 24 bits fit easily, but a value with FF in a fourth, top byte would no longer fit a 32-bit
// int.
constexpr int kHeaderBack = 0x1F1F22;
// Text colour of the custom name alone. The popup above it takes kAmber for its text, so the
// channel's number and its custom name differ in text colour while sharing kHeaderBack behind
// them. The popup needs that amber twice, once as buttonTextColor and once as its foreground,
// whereas the editor has only the foreground row to change.
constexpr int kNameText = 0x9CC5C7;
// Background of the two type captions, sc_gate_type and sc_comp_type, whose text is white, and of
// order_disable. That last label hides the processing-order popup popupMenu_2_2_2 when shown: it
// stands later in kChildren and its rectangle is larger on every side. It spans x 79 to 138 and y
// 187 to 202, the popup x 84 to 134 and y 188 to 201. If the popup is moved or widened, the label
// must follow, or an edge of the popup will show beside it.
constexpr int kTypeBack = 0x535E74;
// Background of the two gain-reduction meters, cMeter1 in the gate and cMeter1_2 in the
// compressor. Their rows in kChildren give neither a background picture nor a first picture, so
// this colour is the only backing the form sets for them. The compressor's output meter cMeter3
// stands right beside cMeter1_2, at x 100 against 92 and each 6 wide, but it is not drawn from
// this constant: it has the background picture 7090_EE_6-1.png and a colour row of its own.
constexpr int kMeterBack = 0x050505;
// Foreground of the gate and compressor curves, which also share size and background picture: both
// are 80 by 80 over 14040_CHgt_1.png. Keeping one constant for both makes the two dynamics graphs
// match. The EQ curve cEqCurve2 is not covered by it, as kProperties has no colour row for that
// control, so a change here leaves the EQ graph as it is.
constexpr int kCurveLine = 0xFF0000;
}  // namespace

// Every choice popup of the sections: flat, label size 44 x 15 (the order popup's 50 x 15), cell
// margin 2, cell spacing 1, value text colour.
// clang-format off
#define CHOICE(name, columns, labelWidth)                                      \
  {name, "flat", kPropBool, 1, 0, nullptr}, {name, "columnsCount", kPropInt, columns, 0, nullptr}, \
      {name, "labelSize", kPropSize, labelWidth, 15, nullptr}, {name, "cellMargin", kPropInt, 2, 0, nullptr}, \
      {name, "cellSpacing", kPropInt, 1, 0, nullptr}, {name, "buttonTextColor", kPropColour, kCyan, 0, nullptr}, \
      {name, nullptr, kPropForeground, kCyan, 0, nullptr}, {name, nullptr, kPropBackground, kBlue, 0, nullptr}
// clang-format on

const TFormProperty kProperties[] = {
    // header
    {"cPopup7", "flat", kPropBool, 1, 0, nullptr},
    {"cPopup7", "labelSize", kPropSize, 54, 16, nullptr},
    {"cPopup7", "tableId", kPropInt, 50, 0, nullptr},
    {"cPopup7", "buttonTextColor", kPropColour, kAmber, 0, nullptr},
    {"cPopup7", nullptr, kPropForeground, kAmber, 0, nullptr},
    {"cPopup7", nullptr, kPropBackground, kHeaderBack, 0, nullptr},
    {"customname_display", nullptr, kPropForeground, kNameText, 0, nullptr},
    {"customname_display", nullptr, kPropBackground, kHeaderBack, 0, nullptr},
    // fader column
    {"Fader", "maxValue", kPropInt, 255, 0, nullptr},
    {"Fader", "value", kPropInt, 0, 0, nullptr},
    {"Fader", "thumbImage", kPropPicture, 0, 0, "4320_CH_23-2.png"},
    {"Fader", "flipValues", kPropBool, 1, 0, nullptr},
    {"Fader", "tableId", kPropInt, 5, 0, nullptr},
    {"Fader", "numDefaultKind", kPropInt, 2, 0, nullptr},
    // gate
    {"sc_gate_type", nullptr, kPropForeground, 0xFFFFFF, 0, nullptr},
    {"sc_gate_type", nullptr, kPropBackground, kTypeBack, 0, nullptr},
    {"cMeter1", nullptr, kPropBackground, kMeterBack, 0, nullptr},
    {"cGateCurve1", nullptr, kPropForeground, kCurveLine, 0, nullptr},
    CHOICE("popupMenu_2", 5, 44),
    {"popupMenu_2", "tableId", kPropInt, 1000, 0, nullptr},
    // EQ
    {"q_low", "tblLookup", kPropInt, 1, 0, nullptr},
    {"q_low_mid", "tblLookup", kPropInt, 3, 0, nullptr},
    {"q_high_mid", "tblLookup", kPropInt, 3, 0, nullptr},
    {"q_high", "tblLookup", kPropInt, 2, 0, nullptr},
    {"g_low", "altAddress", kPropInt, 4, 0, nullptr},
    {"g_high", "altAddress", kPropInt, 14, 0, nullptr},
    {"att", "tableId", kPropInt, -1, 0, nullptr},
    {"att", "tblLookup", kPropInt, 4, 0, nullptr},
    {"att", "imageLookup", kPropBool, 0, 0, nullptr},
    // compressor
    {"sc_comp_type", nullptr, kPropForeground, 0xFFFFFF, 0, nullptr},
    {"sc_comp_type", nullptr, kPropBackground, kTypeBack, 0, nullptr},
    {"cMeter1_2", nullptr, kPropBackground, kMeterBack, 0, nullptr},
    {"cMeter3", nullptr, kPropBackground, 0xFFFF00, 0, nullptr},
    {"cCompCurve1", nullptr, kPropForeground, kCurveLine, 0, nullptr},
    CHOICE("popupMenu_2_2", 2, 44),
    {"popupMenu_2_2", "labels", kPropText, 0, 0, "Pre EQ;PreFad;PostFad"},
    CHOICE("popupMenu_2_2_2", 2, 50),
    {"popupMenu_2_2_2", "labels", kPropText, 0, 0, "ins-comp;comp-ins"},
    {"order_disable", nullptr, kPropBackground, kTypeBack, 0, nullptr},
};
// Counts rows after macro expansion, not the entries as written. CHOICE turns into eight rows and
// is used three times, so the 39 entries above give 36 plain rows and 24 from CHOICE, 60 in all.
// Counting by hand would therefore go wrong easily, and a row added inside CHOICE raises the total
// by three. The rows that differ between the choice popups follow their CHOICE entry: popupMenu_2
// gets a tableId, while popupMenu_2_2 and popupMenu_2_2_2 get their item texts, split by
// semicolons, in labels.
const int kPropertyCount = int(sizeof kProperties / sizeof kProperties[0]);

// The channel rows form a circle. ChannelNext calls nextChannel() on HARDWARE, whose
// channelChanged sets the selection of cPopup7; a choice in cPopup7 goes to the form's
// handleChannelChange and to changeChannel on HARDWARE. The circle comes to rest only when setting
// a channel that is already current raises no further signal, so keep that in mind when changing
// either end. A null receiver means a slot of the form. In the EQ only the outer bands are tied:
// altAddressMode of q_low and q_high switches g_low and g_high, the two gain knobs given an
// altAddress in kProperties.
const TFormConnection kConnections[] = {
    // header and fader column
    {"ChannelNext", "pressed()", "HARDWARE", "nextChannel()"},
    {"ChannelPrev", "pressed()", "HARDWARE", "prevChannel()"},
    {"cPopup7", "selectionChanged(int)", nullptr, "handleChannelChange(int)"},
    {"cPopup7", "selectionChanged(int)", "HARDWARE", "changeChannel(int)"},
    {"HARDWARE", "channelCustomName(QString)", "customname_display", "setText(QString)"},
    {"HARDWARE", "channelChanged(int)", "cPopup7", "setSelection(int)"},
    {"Fader", "textualValueChange(QString)", "fader_display_sc", "setText(QString)"},
    {"cDial1_11", "textualValueChange(QString)", "valueLabel_11", "setText(QString)"},
    // gate
    {"gate_threshold", "textualValueChange(QString)", "gate_threshold_display", "setText(QString)"},
    {"gate_range", "textualValueChange(QString)", "gate_range_display", "setText(QString)"},
    {"gate_attack", "textualValueChange(QString)", "gate_attack_display", "setText(QString)"},
    {"gate_decay", "textualValueChange(QString)", "gate_decay_display", "setText(QString)"},
    {"gate_hold", "textualValueChange(QString)", "gate_hold_display", "setText(QString)"},
    // EQ
    {"q_low", "textualValueChange(QString)", "q_low_display", "setText(QString)"},
    {"q_low_mid", "textualValueChange(QString)", "q_low_mid_display", "setText(QString)"},
    {"q_high_mid", "textualValueChange(QString)", "q_high_mid_display", "setText(QString)"},
    {"q_high", "textualValueChange(QString)", "q_high_display", "setText(QString)"},
    {"f_low", "textualValueChange(QString)", "f_low_display", "setText(QString)"},
    {"f_low_mid", "textualValueChange(QString)", "f_low_mid_display", "setText(QString)"},
    {"f_high_mid", "textualValueChange(QString)", "f_high_mid_display", "setText(QString)"},
    {"f_high", "textualValueChange(QString)", "f_high_display", "setText(QString)"},
    {"g_low", "textualValueChange(QString)", "g_low_display", "setText(QString)"},
    {"g_low_mid", "textualValueChange(QString)", "g_low_mid_display", "setText(QString)"},
    {"g_high_mid", "textualValueChange(QString)", "g_high_mid_display", "setText(QString)"},
    {"g_high", "textualValueChange(QString)", "g_high_display", "setText(QString)"},
    {"att", "textualValueChange(QString)", "att_display", "setText(QString)"},
    {"q_low", "altAddressMode(bool)", "g_low", "changeAltAddressMode(bool)"},
    {"q_high", "altAddressMode(bool)", "g_high", "changeAltAddressMode(bool)"},
    // compressor
    {"comp_threshhold", "textualValueChange(QString)", "comp_threshhold_display", "setText(QString)"},
    {"comp_ratio", "textualValueChange(QString)", "comp_ratio_display", "setText(QString)"},
    {"comp_attack", "textualValueChange(QString)", "comp_attack_displa", "setText(QString)"},
    {"comp_release", "textualValueChange(QString)", "comp_release_display", "setText(QString)"},
    {"comp_outgain", "textualValueChange(QString)", "outgain_display", "setText(QString)"},
    {"comp_knee", "textualValueChange(QString)", "comp_knee_display", "setText(QString)"},
    // delay
    {"inut_delay_time", "textualValueChange(QString)", "inp_delay_time_display", "setText(QString)"},
    {"input_delay_mix", "textualValueChange(QString)", "inp_delay_mix_display", "setText(QString)"},
    {"input_delay_gain", "textualValueChange(QString)", "inp_delay_gain_display", "setText(QString)"},
    // library buttons, key-in table and processing order
    {"cs_libraryButton", "clicked()", nullptr, "doLibrary()"},
    {"gate_libraryButton", "clicked()", nullptr, "doGateLibrary()"},
    {"comp_libraryButton", "clicked()", nullptr, "doCompLibrary()"},
    {"eq_libraryButton", "clicked()", nullptr, "doEQLibrary()"},
    {"popupMenu_2", "updateTableId(int)", nullptr, "adjustKeyInPopup(int)"},
    {"popupMenu_2_2", "selectionChanged(int)", nullptr, "updateOrderPopup()"},
    {"popupMenu_2_5", "selectionChanged(int)", nullptr, "updateOrderPopup()"},
};
// Counts 44 rows. Of these, 29 only copy a control's value text to its display through
// textualValueChange and setText: two in the header and fader column, five for the gate, thirteen
// for the EQ, six for the compressor and three for the delay. A new knob with a value display thus
// needs two rows in kChildren and one row here. Both names are plain strings that the compiler
// does not compare, so they must be copied letter for letter, including comp_attack_displa,
// inut_delay_time and comp_threshhold, which are spelled the same way in both tables.
const int kConnectionCount = int(sizeof kConnections / sizeof kConnections[0]);

// Six pictures in one string, split by semicolons, in an order that does not follow the numbers in
// the file names. Counted from 0, place 1 holds CH_20-4.png, place 3 CH_20-3.png, place 4
// CH_20-2.png and place 5 CH_20-8.png. Sorting the names would therefore change which picture
// stands at which place. The state display w_auto has CH_20-4.png as its background in kChildren
// and no picture list there, so the file name at place 1 appears in both spots and needs changing
// in both.
const char* const kAutoStatusImages = "CH_20-1.png;CH_20-4.png;CH_20-5.png;CH_20-3.png;CH_20-2.png;CH_20-8.png";
// clang-format off
const char* const kAttenuatorImageNames[kAttenuatorImages] = {
    "4720_CHeq_31-1ATT.png",
    "4721_CHeq_31-2ATT.png",
    "4722_CHeq_31-3ATT.png",
    "4723_CHeq_31-4ATT.png",
    "4724_CHeq_31-5ATT.png",
    "4725_CHeq_31-6ATT.png",
    "4726_CHeq_31-7ATT.png",
    "4727_CHeq_31-8ATT.png",
    "4728_CHeq_31-9ATT.png",
    "4729_CHeq_31-10ATT.png",
    "4730_CHeq_31-11ATT.png",
    "4731_CHeq_31-12ATT.png",
    "4732_CHeq_31-13ATT.png",
    "4733_CHeq_31-14ATT.png",
    "4734_CHeq_31-15ATT.png",
    "4735_CHeq_31-16ATT.png",
    "4736_CHeq_31-17ATT.png",
    "4737_CHeq_31-18ATT.png",
    "4738_CHeq_31-19ATT.png",
    "4739_CHeq_31-20ATT.png",
    "4740_CHeq_31-21ATT.png",
    "4741_CHeq_31-22ATT.png",
    "4742_CHeq_31-23ATT.png",
    "4743_CHeq_31-24ATT.png",
    "4744_CHeq_31-25ATT.png",
    "4745_CHeq_31-26ATT.png",
    "4746_CHeq_31-27ATT.png",
    "4747_CHeq_31-28ATT.png",
    "4748_CHeq_31-29ATT.png",
    "4749_CHeq_31-30ATT.png",
    "4750_CHeq_31-31ATT.png",
};

// Names of popups gathered so that they can be handled as a group, without regard to the section
// they sit in. popupMenu_2 belongs to the gate, popupMenu_2_2 and popupMenu_2_2_2 to the
// compressor and cPopup7 to the channel header. The list is wider than kChildren, so do not expect
// a row there for each name, and do not shorten the list by comparing the two. The names differ
// only by their _2 endings and are easily confused: popupMenu_2_2 is the compressor's position,
// popupMenu_2_2_2 the insert and compressor order. The count below follows the list by itself.
const char* const kChannelPopups[] = {"popupMenu",     "popupMenu_2",   "popupMenu_2_2", "popupMenu_2_2_2", "popupMenu_2_3",
                                      "popupMenu_2_4", "popupMenu_2_5", "cPopup7",       "sourcePopup_2"};
// clang-format on
const int kChannelPopupCount = int(sizeof kChannelPopups / sizeof kChannelPopups[0]);

// clang-format off
const char* const kSampleRateDials[] = {"inut_delay_time", "gate_attack", "gate_decay", "gate_hold", "comp_attack", "comp_release"};
// clang-format on
const int kSampleRateDialCount = int(sizeof kSampleRateDials / sizeof kSampleRateDials[0]);

// clang-format off
const char* const kLibraryButtons[] = {"gate_libraryButton", "eq_libraryButton", "comp_libraryButton", "cs_libraryButton"};
// Runs parallel to kLibraryButtons: the same index means the same section in both, in the order
// gate, EQ, compressor, channel. Index 2 gives comp_libraryButton and comp_libraryButtonDisable,
// which share the rectangle at (70, 157), 38 by 14, in the compressor. The label's row follows its
// button's in kChildren, so a visible label covers the button. Neither array has a count beside
// it, unlike the two lists above, so a new section needs a name at the same place in both arrays,
// and code that walks them must be checked for the number it uses.
const char* const kLibraryButtonLabels[] = {"gate_libraryButtonDisable", "eq_libraryButtonDisable", "comp_libraryButtonDisable",
                                            "cs_libraryButtonDisable"};
// clang-format on

}  // namespace NS_SelectedChannelForm
