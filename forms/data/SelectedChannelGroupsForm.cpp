// The selected-channel window's group panels, pair marks and solo key: the input's fader groups
// A-H and mute groups I-P, the outputs' fader groups Q-T and mute groups U-X (each button toggles
// its own parameter and records no undo step of its own), the pair mark of either panel and the
// solo key of the fader column. The pixel places inside the sections are this form's own.
#include "forms/data/SelectedChannelSectionForms.h"

using namespace NS_FormTable;

namespace {

// clang-format off
#define NO_PICTURES {nullptr, nullptr, nullptr, nullptr, nullptr}
// The picture field of a TFormChild row is filled with five entries, so the three left over are
// set to null. Position in the list counts, not the number in the file name: both pair marks pass
// 4761 first and 4760 second, and sorting them by name would swap their slots.
#define PICTURES2(a, b) {a, b, nullptr, nullptr, nullptr}
// The same five-entry list with three pictures and two nulls. The group buttons and the solo key
// use this form, and their three pictures stand in the order of the suffixes -1, -2, -3. Keep that
// order when replacing a picture, because the row carries no other hint of which picture belongs
// to which slot.
#define PICTURES3(a, b, c) {a, b, c, nullptr, nullptr}

// An output group parameter in the five ranges; the first range names the input group's.
#define OUT_GROUP(p)                                                                                            \
  "FEkInputGroup/kInGroup" p ";08FEkBusOutGroup/kBusGroup" p ";0CFEkAUXOutGroup/kBusGroup" p                   \
  ";08FEkMatrixOutGroup/kBusGroup" p ";02FEkStereoOutGroup/kBusGroup" p
// clang-format on

const char* const kPairAddress =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";

// The input panel: pair mark, fader groups A-D over E-H, mute groups I-L over M-P to their right.
// clang-format off
const TFormChild kInputGroupRows[] = {
    {kStateDisplay, "sc_pair_item01", nullptr, {8, 24, 26, 24}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4761_CHpg_1-2.png", "4760_CHpg_1-1.png"), nullptr, kPairAddress, nullptr, 0, 0, 0},
    {kOnOffButton, "radioA", nullptr, {50, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5010_CHpg_2-1.png", "5011_CHpg_2-2.png", "5012_CHpg_2-3.png"), nullptr, "FEkInputGroup/kInGroupFader1", nullptr, 0, 0, 0},
    {kOnOffButton, "radioB", nullptr, {66, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5020_CHpg_3-1.png", "5021_CHpg_3-2.png", "5022_CHpg_3-3.png"), nullptr, "FEkInputGroup/kInGroupFader2", nullptr, 0, 0, 0},
    {kOnOffButton, "radioC", nullptr, {82, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("4830_CH_33-1.png", "5031_CHpg_4-2.png", "5032_CHpg_4-3.png"), nullptr, "FEkInputGroup/kInGroupFader3", nullptr, 0, 0, 0},
    {kOnOffButton, "radioD", nullptr, {98, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5040_CHpg_5-1.png", "5041_CHpg_5-2.png", "5042_CHpg_5-3.png"), nullptr, "FEkInputGroup/kInGroupFader4", nullptr, 0, 0, 0},
    {kOnOffButton, "radioE", nullptr, {50, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5050_CHpg_6-1.png", "5051_CHpg_6-2.png", "5052_CHpg_6-3.png"), nullptr, "FEkInputGroup/kInGroupFader5", nullptr, 0, 0, 0},
    {kOnOffButton, "radioF", nullptr, {66, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5060_CHpg_7-1.png", "5061_CHpg_7-2.png", "5062_CHpg_7-3.png"), nullptr, "FEkInputGroup/kInGroupFader6", nullptr, 0, 0, 0},
    {kOnOffButton, "radioG", nullptr, {82, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5070_CHpg_8-1.png", "5071_CHpg_8-2.png", "5072_CHpg_8-3.png"), nullptr, "FEkInputGroup/kInGroupFader7", nullptr, 0, 0, 0},
    {kOnOffButton, "radioH", nullptr, {98, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5080_CHpg_9-1.png", "5081_CHpg_9-2.png", "5082_CHpg_9-3.png"), nullptr, "FEkInputGroup/kInGroupFader8", nullptr, 0, 0, 0},
    {kButtonGroup, "groupI2P", nullptr, {148, 0, 105, 57}, nullptr, kNoFrame | kLineWidthZero | kAncestorOrigin, NO_PICTURES, nullptr, nullptr, "", 0, 0, 0},
    {kOnOffButton, "radioI", "groupI2P", {8, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5090_CHpg_10-1.png", "5091_CHpg_10-2.png", "5092_CHpg_10-3.png"), nullptr, "FEkInputGroup/kInGroupMute1", nullptr, 0, 0, 0},
    {kOnOffButton, "radioJ", "groupI2P", {24, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5110_CHpg_11-1.png", "5111_CHpg_11-2.png", "5112_CHpg_11-3.png"), nullptr, "FEkInputGroup/kInGroupMute2", nullptr, 0, 0, 0},
    {kOnOffButton, "radioK", "groupI2P", {40, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5120_CHpg_12-1.png", "5121_CHpg_12-2.png", "5122_CHpg_12-3.png"), nullptr, "FEkInputGroup/kInGroupMute3", nullptr, 0, 0, 0},
    {kOnOffButton, "radioL", "groupI2P", {56, 22, 13, 12}, nullptr, kFixedSize, PICTURES3("5130_CHpg_13-1.png", "5131_CHpg_13-2.png", "5132_CHpg_13-3.png"), nullptr, "FEkInputGroup/kInGroupMute4", nullptr, 0, 0, 0},
    {kOnOffButton, "radioM", "groupI2P", {8, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5140_CHpg_14-1.png", "5141_CHpg_14-2.png", "5142_CHpg_14-3.png"), nullptr, "FEkInputGroup/kInGroupMute5", nullptr, 0, 0, 0},
    {kOnOffButton, "radioN", "groupI2P", {24, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5150_CHpg_15-1.png", "5151_CHpg_15-2.png", "5152_CHpg_15-3.png"), nullptr, "FEkInputGroup/kInGroupMute6", nullptr, 0, 0, 0},
    {kOnOffButton, "radioO", "groupI2P", {40, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5160_CHpg_16-1.png", "5161_CHpg_16-2.png", "5162_CHpg_16-3.png"), nullptr, "FEkInputGroup/kInGroupMute7", nullptr, 0, 0, 0},
    {kOnOffButton, "radioP", "groupI2P", {56, 38, 13, 12}, nullptr, kFixedSize, PICTURES3("5170_CHpg_17-1.png", "5171_CHpg_17-2.png", "5172_CHpg_17-3.png"), nullptr, "FEkInputGroup/kInGroupMute8", nullptr, 0, 0, 0},
};

// The output panel: fader groups Q-T and mute groups U-X in one row.
const TFormChild kOutputGroupRows[] = {
    {kOnOffButton, "radioQ", nullptr, {60, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5180_CHpg_18-1.png", "5181_CHpg_18-2.png", "5182_CHpg_18-3.png"), nullptr, OUT_GROUP("Fader1"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioR", nullptr, {76, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5190_CHpg_19-1.png", "5191_CHpg_19-2.png", "5192_CHpg_19-3.png"), nullptr, OUT_GROUP("Fader2"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioS", nullptr, {92, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5210_CHpg_20-1.png", "5211_CHpg_20-2.png", "5212_CHpg_20-3.png"), nullptr, OUT_GROUP("Fader3"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioT", nullptr, {108, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5220_CHpg_21-1.png", "5221_CHpg_21-2.png", "5222_CHpg_21-3.png"), nullptr, OUT_GROUP("Fader4"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioU", nullptr, {160, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5230_CHpg_22-1.png", "5231_CHpg_22-2.png", "5232_CHpg_22-3.png"), nullptr, OUT_GROUP("Mute1"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioV", nullptr, {176, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5240_CHpg_23-1.png", "5241_CHpg_23-2.png", "5242_CHpg_23-3.png"), nullptr, OUT_GROUP("Mute2"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioW", nullptr, {192, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5250_CHpg_24-1.png", "5251_CHpg_24-2.png", "5252_CHpg_24-3.png"), nullptr, OUT_GROUP("Mute3"), nullptr, 0, 0, 0},
    {kOnOffButton, "radioX", nullptr, {208, 26, 13, 12}, nullptr, kFixedSize, PICTURES3("5260_CHpg_25-1.png", "5261_CHpg_25-2.png", "5262_CHpg_25-3.png"), nullptr, OUT_GROUP("Mute4"), nullptr, 0, 0, 0},
};

// The output panel's pair mark, in the frame that a stereo channel covers.
const TFormChild kPairRows[] = {
    {kStateDisplay, "sc_pair_item", nullptr, {6, 8, 26, 24}, nullptr, kNoFrame | kLineWidthZero | kPathPrefix, PICTURES2("4761_CHpg_1-2.png", "4760_CHpg_1-1.png"), nullptr, kPairAddress, nullptr, 0, 0, 0},
};

// The solo key sits directly in its section, since its parent name is null. Its flags are 0, where
// the group buttons carry kFixedSize. Its address has two alternatives split by a semicolon, the
// first without a prefix and the second starting with 1C, while the pair marks and output groups
// list five. It has no row in kGroupProperties or kGroupConnections, so this entry is all that the
// tables here say about it.
const TFormChild kSoloRows[] = {
    {kOnOffButton, "soloButton", nullptr, {8, 3, 38, 14}, nullptr, 0, PICTURES3("4290_CH_21-1.png", "4291_CH_21-2.png", "4292_CH_21-3.png"), nullptr,
     "FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn", nullptr, 0, 0, 0},
};
// clang-format on

const NS_SelectedChannelSections::TSectionRows kGroupSections[] = {
    {"inputGroupA_P", kInputGroupRows, int(sizeof kInputGroupRows / sizeof kInputGroupRows[0])},
    {"faderMuteGroupQX", kOutputGroupRows, int(sizeof kOutputGroupRows / sizeof kOutputGroupRows[0])},
    {"pairBlank", kPairRows, int(sizeof kPairRows / sizeof kPairRows[0])},
    {"blankSoloGroup", kSoloRows, int(sizeof kSoloRows / sizeof kSoloRows[0])},
};

// Rows find their control by its name as plain text, so the compiler does not notice a misspelt or
// renamed button; change the name here, in the child rows, in kGroupConnections and in the name
// lists together. The 24 group buttons have their own undo switched off because a press calls a
// pushUndo slot through kGroupConnections instead. Without its row here, a button would keep
// whatever undoEnable setting it was built with. The two pair marks get booleanLogic set to 1, and
// both need it since they share one address.
const TFormProperty kGroupProperties[] = {
    {"radioA", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioB", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioC", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioD", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioE", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioF", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioG", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioH", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioI", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioJ", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioK", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioL", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioM", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioN", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioO", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioP", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioQ", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioR", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioS", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioT", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioU", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioV", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioW", "undoEnable", kPropBool, 0, 0, nullptr},
    {"radioX", "undoEnable", kPropBool, 0, 0, nullptr},
    {"sc_pair_item", "booleanLogic", kPropBool, 1, 0, nullptr},
    {"sc_pair_item01", "booleanLogic", kPropBool, 1, 0, nullptr},
};

// Signal and slot are given as Qt style signatures in text, so a wrong spelling or argument type
// is not caught when compiling. In Qt pressed() comes when the button goes down, ahead of
// clicked(), which lets the undo slot run before anything done on release. The group slots take no
// argument, so the signal does not tell them which button was pressed; one slot serves a whole
// set, such as radioA to radioH. Both pair marks hand the int of clicked(int) to the same
// doPairing(int), so the mark in either panel leads to the same action.
const TFormConnection kGroupConnections[] = {
    {"radioA", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioB", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioC", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioD", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioE", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioF", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioG", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioH", "pressed()", nullptr, "pushUndo_InFaderGrp()"},
    {"radioI", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioJ", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioK", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioL", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioM", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioN", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioO", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioP", "pressed()", nullptr, "pushUndo_InMuteGrp()"},
    {"radioQ", "pressed()", nullptr, "pushUndo_OutFaderGrp()"},
    {"radioR", "pressed()", nullptr, "pushUndo_OutFaderGrp()"},
    {"radioS", "pressed()", nullptr, "pushUndo_OutFaderGrp()"},
    {"radioT", "pressed()", nullptr, "pushUndo_OutFaderGrp()"},
    {"radioU", "pressed()", nullptr, "pushUndo_OutMuteGrp()"},
    {"radioV", "pressed()", nullptr, "pushUndo_OutMuteGrp()"},
    {"radioW", "pressed()", nullptr, "pushUndo_OutMuteGrp()"},
    {"radioX", "pressed()", nullptr, "pushUndo_OutMuteGrp()"},
    {"sc_pair_item", "clicked(int)", nullptr, "doPairing(int)"},
    {"sc_pair_item01", "clicked(int)", nullptr, "doPairing(int)"},
};

// The order follows the parameter numbers: index k names the button bound to kInGroupFader(k + 1),
// so radioA at 0 goes with kInGroupFader1 and radioH at 7 with kInGroupFader8. The list holds only
// names, so reordering it would break that match without any error.
const char* const kInFader[] = {"radioA", "radioB", "radioC", "radioD", "radioE", "radioF", "radioG", "radioH"};
// Index k again goes with number k + 1: radioI at 0 is bound to kInGroupMute1 and radioM at 4 to
// kInGroupMute5. In the child rows these buttons have groupI2P as parent, whose own row comes
// before theirs, but the list names them without it.
const char* const kInMute[] = {"radioI", "radioJ", "radioK", "radioL", "radioM", "radioN", "radioO", "radioP"};
// These four buttons take their address from OUT_GROUP, which joins string literals: for radioQ,
// OUT_GROUP("Fader1") gives FEkInputGroup/kInGroupFader1;08FEkBusOutGroup/kBusGroupFader1 and so
// on through the five ranges. Index k stands for number k + 1 here too, so radioS at 2 goes with
// Fader3. In the first range radioQ names the same parameter as radioA.
const char* const kOutFader[] = {"radioQ", "radioR", "radioS", "radioT"};
// Built like kOutFader but with the Mute parameters: radioU at 0 goes with Mute1 and radioX at 3
// with Mute4.
const char* const kOutMute[] = {"radioU", "radioV", "radioW", "radioX"};

}  // namespace

namespace NS_SelectedChannelSections {

// Each table is followed by its own count, in the order sections, properties, connections. The
// counts come from sizeof on the arrays above, so an added row is counted by itself: now 4
// sections, 26 properties and 26 connections, the last two being 24 group buttons plus 2 pair
// marks. This works only while the names are true arrays in this file; on a pointer the division
// would give a wrong count. A const at namespace scope is private to its file unless declared
// extern beforehand, so other files can reach this one only through such a declaration.
const TSectionForm kGroupsForm = {
    kGroupSections,    int(sizeof kGroupSections / sizeof kGroupSections[0]),
    kGroupProperties,  int(sizeof kGroupProperties / sizeof kGroupProperties[0]),
    kGroupConnections, int(sizeof kGroupConnections / sizeof kGroupConnections[0]),
};

// Hands out the file-local name list with its length, here 8. The arrays have static storage, so
// the pointer stays valid for the whole run.
const TGroupSet kInFaderGroups = {kInFader, int(sizeof kInFader / sizeof kInFader[0])};
// Also 8 names, and the same buttons that kGroupConnections ties to pushUndo_InMuteGrp(); keep the
// two in step.
const TGroupSet kInMuteGroups = {kInMute, int(sizeof kInMute / sizeof kInMute[0])};
// Only 4 names, half the input count, so a loop over a set must use the count stored in it and not
// a fixed 8.
const TGroupSet kOutFaderGroups = {kOutFader, int(sizeof kOutFader / sizeof kOutFader[0])};
// Again 4 names, matching the rows of kGroupConnections that call pushUndo_OutMuteGrp().
const TGroupSet kOutMuteGroups = {kOutMute, int(sizeof kOutMute / sizeof kOutMute[0])};

}  // namespace NS_SelectedChannelSections
