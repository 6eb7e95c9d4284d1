// The selected-channel window's insert section and input-patch popup: the insert out (a patch kept
// at the output ports, not at the channel), insert on, insert in and insert location, and the input
// patch in the header. The entry lists name every patch point of the console in value order.
#include "forms/data/FormColours.h"
#include "forms/data/SelectedChannelSectionForms.h"

using namespace NS_FormTable;

namespace {

// clang-format off
#define NO_PICTURES {nullptr, nullptr, nullptr, nullptr, nullptr}
// Fills the first three of the five picture slots of a TFormChild row and leaves the last two
// null. The order of the arguments carries meaning: in the insert-on row below, the file named
// Down comes second and the one named On comes third, so swapping arguments would still compile
// but put a picture in the wrong slot. The expansion is a braced initialiser, so it fits only
// where an array or aggregate member is being initialised.
#define PICTURES3(a, b, c) {a, b, c, nullptr, nullptr}
// clang-format on

// A patch popup: value colours, the display family, fixed size.
constexpr quint32 kPatchPopup = kValueDisplay | kTitleFamily | kFixedSize;

// An entry's position is its selection number, and the positions must agree with the kFirst...
// constants in the header. NONE is 0, S1-1 to S6-16 are 1 to 96, OMNI1 to OMNI8 are 97 to 104,
// 2TD1L to 2TD3R are 105 to 110, and FX1-1 to FX8-2 are 111 to 138. S2-3, for example, is 16 + 3 =
// 19. Adding or removing an entry shifts everything after it. The literals are joined by the
// compiler without a separator, so a piece that is followed by another must end in a semicolon, or
// two entries melt into one.
const char* const kInsertOutEntries =
    "NONE;S1-1;S1-2;S1-3;S1-4;S1-5;S1-6;S1-7;S1-8;S1-9;S1-10;S1-11;S1-12;S1-13;S1-14;S1-15;S1-16;"
    "S2-1;S2-2;S2-3;S2-4;S2-5;S2-6;S2-7;S2-8;S2-9;S2-10;S2-11;S2-12;S2-13;S2-14;S2-15;S2-16;S3-1;"
    "S3-2;S3-3;S3-4;S3-5;S3-6;S3-7;S3-8;S3-9;S3-10;S3-11;S3-12;S3-13;S3-14;S3-15;S3-16;S4-1;S4-2;"
    "S4-3;S4-4;S4-5;S4-6;S4-7;S4-8;S4-9;S4-10;S4-11;S4-12;S4-13;S4-14;S4-15;S4-16;S5-1;S5-2;S5-3;"
    "S5-4;S5-5;S5-6;S5-7;S5-8;S5-9;S5-10;S5-11;S5-12;S5-13;S5-14;S5-15;S5-16;S6-1;S6-2;S6-3;S6-4;"
    "S6-5;S6-6;S6-7;S6-8;S6-9;S6-10;S6-11;S6-12;S6-13;S6-14;S6-15;S6-16;OMNI1;OMNI2;OMNI3;OMNI4;"
    "OMNI5;OMNI6;OMNI7;OMNI8;2TD1L;2TD1R;2TD2L;2TD2R;2TD3L;2TD3R;FX1-1;FX1-2;FX1-3;FX1-4;FX1-5;FX1-6;"
    "FX1-7;FX1-8;FX2-1;FX2-2;FX2-3;FX2-4;FX2-5;FX2-6;FX2-7;FX2-8;FX3-1;FX3-2;FX4-1;FX4-2;FX5-1;FX5-2;"
    "FX6-1;FX6-2;FX7-1;FX7-2;FX8-1;FX8-2";
// The numbering differs from kInsertOutEntries, so a value from one list must not be looked up in
// the other. Here NONE is 0, AD1 to AD24 are 1 to 24, S1-1 to S6-16 are 25 to 120, FX1-1 to FX8-2
// are 121 to 148, 2TD1L to 2TD3R are 149 to 154, and 2TA1L to 2TA2R are 155 to 158. S1-1 is thus
// 25 here but 1 in the insert-out list. The FX entries also come before the 2TD entries here,
// while the insert-out list has them after.
const char* const kInsertInEntries =
    "NONE;AD1;AD2;AD3;AD4;AD5;AD6;AD7;AD8;AD9;AD10;AD11;AD12;AD13;AD14;AD15;AD16;AD17;AD18;AD19;AD20;"
    "AD21;AD22;AD23;AD24;S1-1;S1-2;S1-3;S1-4;S1-5;S1-6;S1-7;S1-8;S1-9;S1-10;S1-11;S1-12;S1-13;S1-14;"
    "S1-15;S1-16;S2-1;S2-2;S2-3;S2-4;S2-5;S2-6;S2-7;S2-8;S2-9;S2-10;S2-11;S2-12;S2-13;S2-14;S2-15;"
    "S2-16;S3-1;S3-2;S3-3;S3-4;S3-5;S3-6;S3-7;S3-8;S3-9;S3-10;S3-11;S3-12;S3-13;S3-14;S3-15;S3-16;"
    "S4-1;S4-2;S4-3;S4-4;S4-5;S4-6;S4-7;S4-8;S4-9;S4-10;S4-11;S4-12;S4-13;S4-14;S4-15;S4-16;S5-1;"
    "S5-2;S5-3;S5-4;S5-5;S5-6;S5-7;S5-8;S5-9;S5-10;S5-11;S5-12;S5-13;S5-14;S5-15;S5-16;S6-1;S6-2;"
    "S6-3;S6-4;S6-5;S6-6;S6-7;S6-8;S6-9;S6-10;S6-11;S6-12;S6-13;S6-14;S6-15;S6-16;FX1-1;FX1-2;FX1-3;"
    "FX1-4;FX1-5;FX1-6;FX1-7;FX1-8;FX2-1;FX2-2;FX2-3;FX2-4;FX2-5;FX2-6;FX2-7;FX2-8;FX3-1;FX3-2;FX4-1;"
    "FX4-2;FX5-1;FX5-2;FX6-1;FX6-2;FX7-1;FX7-2;FX8-1;FX8-2;2TD1L;2TD1R;2TD2L;2TD2R;2TD3L;2TD3R;2TA1L;"
    "2TA1R;2TA2L;2TA2R";
// Positions 0 to 158 hold the same entries as kInsertInEntries, so a value in that range has the
// same label in both lists. The extra sources follow at the end: BUS1 to BUS8 are 159 to 166 and
// AUX1 to AUX12 are 167 to 178, which makes 179 entries with NONE. AUX3, for example, is 167 + 2 =
// 169. The two lists are separate literals, so a change to the common part has to be made in both
// to keep them in step.
const char* const kInputPatchEntries =
    "NONE;AD1;AD2;AD3;AD4;AD5;AD6;AD7;AD8;AD9;AD10;AD11;AD12;AD13;AD14;AD15;AD16;AD17;AD18;AD19;AD20;"
    "AD21;AD22;AD23;AD24;S1-1;S1-2;S1-3;S1-4;S1-5;S1-6;S1-7;S1-8;S1-9;S1-10;S1-11;S1-12;S1-13;S1-14;"
    "S1-15;S1-16;S2-1;S2-2;S2-3;S2-4;S2-5;S2-6;S2-7;S2-8;S2-9;S2-10;S2-11;S2-12;S2-13;S2-14;S2-15;"
    "S2-16;S3-1;S3-2;S3-3;S3-4;S3-5;S3-6;S3-7;S3-8;S3-9;S3-10;S3-11;S3-12;S3-13;S3-14;S3-15;S3-16;"
    "S4-1;S4-2;S4-3;S4-4;S4-5;S4-6;S4-7;S4-8;S4-9;S4-10;S4-11;S4-12;S4-13;S4-14;S4-15;S4-16;S5-1;"
    "S5-2;S5-3;S5-4;S5-5;S5-6;S5-7;S5-8;S5-9;S5-10;S5-11;S5-12;S5-13;S5-14;S5-15;S5-16;S6-1;S6-2;"
    "S6-3;S6-4;S6-5;S6-6;S6-7;S6-8;S6-9;S6-10;S6-11;S6-12;S6-13;S6-14;S6-15;S6-16;FX1-1;FX1-2;FX1-3;"
    "FX1-4;FX1-5;FX1-6;FX1-7;FX1-8;FX2-1;FX2-2;FX2-3;FX2-4;FX2-5;FX2-6;FX2-7;FX2-8;FX3-1;FX3-2;FX4-1;"
    "FX4-2;FX5-1;FX5-2;FX6-1;FX6-2;FX7-1;FX7-2;FX8-1;FX8-2;2TD1L;2TD1R;2TD2L;2TD2R;2TD3L;2TD3R;2TA1L;"
    "2TA1R;2TA2L;2TA2R;BUS1;BUS2;BUS3;BUS4;BUS5;BUS6;BUS7;BUS8;AUX1;AUX2;AUX3;AUX4;AUX5;AUX6;AUX7;"
    "AUX8;AUX9;AUX10;AUX11;AUX12";

// clang-format off
const TFormChild kInsertRows[] = {
    {kOnOffButton, "cOnOffButton4_2_2", nullptr, {10, 32, 38, 14}, nullptr, 0, PICTURES3("4310_CH_22-1.png", "SC_WhiteDown.png", "SC_WhiteOn.png"), nullptr,
     "FEkInputInsert/kInsertOn;08FEkBusInsert/kInsertOn;0CFEkAUXInsert/kInsertOn;08FEkMatrixInsert/kInsertOn;02FEkStereoInsert/kInsertOn", nullptr, 0, 0, 0},
    {kPopup, "popupMenu_2_3", nullptr, {60, 33, 44, 13}, nullptr, kPatchPopup, NO_PICTURES, nullptr, "", "NONE", 0, 0, 0},
    {kPopup, "popupMenu_2_4", nullptr, {116, 33, 44, 13}, nullptr, kPatchPopup, NO_PICTURES, nullptr,
     "FEkChannelInsertInput;08FEkBusInsertInput;0CFEkAUXInsertInput;08FEkMatrixInsertInput;02FEkStereoInsertInput", "Self", 0, 0, 0},
    {kPopup, "popupMenu_2_5", nullptr, {172, 33, 44, 13}, nullptr, kPatchPopup, NO_PICTURES, nullptr,
     "FEkInputInsert/kInsertLocInsert;08FEkBusInsert/kInsertLocInsert;0CFEkAUXInsert/kInsertLocInsert;08FEkMatrixInsert/kInsertLocInsert;02FEkStereoInsert/kInsertLocInsert",
     "Pre EQ", 0, 0, 0},
};

// This popup has a single address, while the insert rows above give five parts separated by
// semicolons, in the order input, bus, aux, matrix, stereo. The popup has a table of its own
// because it lies in a different section, inputPatchBlank, and a TSectionRows entry puts all of
// its rows into one section. Its labels, column count and colours are not in the row:
// kInsertProperties supplies them under the name popupMenu, so renaming the row means renaming
// those entries too.
const TFormChild kInputPatchRows[] = {
    {kPopup, "popupMenu", nullptr, {7, 14, 44, 13}, nullptr, kPatchPopup, NO_PICTURES, nullptr, "FEkChannelInput/kChannelIn", "NONE", 0, 0, 0},
};
// clang-format on

const NS_SelectedChannelSections::TSectionRows kInsertSections[] = {
    {"insert_out_in", kInsertRows, int(sizeof kInsertRows / sizeof kInsertRows[0])},
    {"inputPatchBlank", kInputPatchRows, int(sizeof kInputPatchRows / sizeof kInputPatchRows[0])},
};

using NS_FormColours::kBlue;
using NS_FormColours::kCyan;

// Every popup of the section: flat, label size 44 x 15, cell margin 2, cell spacing 1, value colours.
// clang-format off
#define PATCH_POPUP(name, columns)                                                                       \
  {name, "flat", kPropBool, 1, 0, nullptr}, {name, "columnsCount", kPropInt, columns, 0, nullptr},          \
      {name, "labelSize", kPropSize, 44, 15, nullptr}, {name, "cellMargin", kPropInt, 2, 0, nullptr},        \
      {name, "cellSpacing", kPropInt, 1, 0, nullptr}, {name, "buttonTextColor", kPropColour, kCyan, 0, nullptr}, \
      {name, nullptr, kPropForeground, kCyan, 0, nullptr}, {name, nullptr, kPropBackground, kBlue, 0, nullptr}
// clang-format on

const TFormProperty kInsertProperties[] = {
    PATCH_POPUP("popupMenu_2_3", 12),
    {"popupMenu_2_3", "undoEnable", kPropBool, 0, 0, nullptr},
    {"popupMenu_2_3", "labels", kPropText, 0, 0, kInsertOutEntries},
    PATCH_POPUP("popupMenu_2_4", 12),
    {"popupMenu_2_4", "undoEnable", kPropBool, 0, 0, nullptr},
    {"popupMenu_2_4", "labels", kPropText, 0, 0, kInsertInEntries},
    PATCH_POPUP("popupMenu_2_5", 2),
    {"popupMenu_2_5", "labels", kPropText, 0, 0, "Pre EQ;PreFad;PostFad"},
    PATCH_POPUP("popupMenu", 13),
    {"popupMenu", "undoEnable", kPropBool, 0, 0, nullptr},
    {"popupMenu", "labels", kPropText, 0, 0, kInputPatchEntries},
};

// The null receiver stands for the window, so a new choice of insert location calls the window's
// updateOrderPopup(). The slot takes no argument: the selected index that the signal carries is
// dropped, and the slot has to get the current state in another way. Sender, signal and slot are
// plain text here, so the compiler can't notice a misspelling or a slot that was renamed in the
// window.
const TFormConnection kInsertConnections[] = {
    {"popupMenu_2_5", "selectionChanged(int)", nullptr, "updateOrderPopup()"},
};

// clang-format off
}  // namespace

namespace NS_SelectedChannelSections {

// The initialisers are positional and follow TSectionForm: each table is followed by its own
// length. The lengths are taken here because the arrays have their full type only in this file;
// through the pointers in the struct, sizeof would give the size of a pointer. This keeps the
// counts right when rows are added. The properties come to 39, for example: four PATCH_POPUP uses
// of eight entries each, plus seven single ones. The tables have static storage, so the pointers
// stay valid for the whole run. The extern declaration in the header gives this const object its
// external linkage.
const TSectionForm kInsertForm = {
    kInsertSections,   int(sizeof kInsertSections / sizeof kInsertSections[0]),
    kInsertProperties, int(sizeof kInsertProperties / sizeof kInsertProperties[0]),
    kInsertConnections, int(sizeof kInsertConnections / sizeof kInsertConnections[0]),
};

// The index is the selection number minus kFirstEffectSelection, so it runs from 0 to 27 and a
// selection below 111 must be sorted out before the lookup. The first two units have eight inputs
// each and the other six have two, which gives 2 x 8 + 6 x 2 = 28 entries. Selection 119 gives
// index 8, hence unit 1, and the entry at position 119 of kInsertOutEntries is FX2-1. Both the
// units here and the inputs in table_effectPortNo count from 0, while the labels count from 1.
const int table_effectId[kEffectPorts] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
// Read with the same index as table_effectId; the count starts again at 0 where the unit changes.
// Selection 127 gives index 16, hence unit 2 and input 0, labelled FX3-1; the last selection, 138,
// gives index 27, hence unit 7 and input 1, labelled FX8-2. The two tables must be changed
// together. Since the size is fixed by kEffectPorts, an entry left out would not be reported: the
// tail would be filled with 0 and point to the first input.
const int table_effectPortNo[kEffectPorts] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};

// The 26 entries are 16 slot addresses, one omni, one digital 2tr and eight effect addresses, in
// the same order of port kinds as the selection numbers. There are fewer addresses than the 138
// ports because one address serves several ports: the slot addresses name an output from 1 to 16
// but no slot, and 16 outputs on six slots make the 96 slot ports. An address dropped from the
// list without lowering kInsertOutWatchCount would leave a null pointer at the end, while one too
// many fails to compile.
const char* const kInsertOutWatchAddresses[kInsertOutWatchCount] = {
    "FEkSlotOutput/kSlotOut1",  "FEkSlotOutput/kSlotOut2",  "FEkSlotOutput/kSlotOut3",  "FEkSlotOutput/kSlotOut4",
    "FEkSlotOutput/kSlotOut5",  "FEkSlotOutput/kSlotOut6",  "FEkSlotOutput/kSlotOut7",  "FEkSlotOutput/kSlotOut8",
    "FEkSlotOutput/kSlotOut9",  "FEkSlotOutput/kSlotOut10", "FEkSlotOutput/kSlotOut11", "FEkSlotOutput/kSlotOut12",
    "FEkSlotOutput/kSlotOut13", "FEkSlotOutput/kSlotOut14", "FEkSlotOutput/kSlotOut15", "FEkSlotOutput/kSlotOut16",
    "FEkOmniOutput/kOmniOut",   "FEkDigital2trOut/kDigital2trOutIndex",
    "FEkEffectInput/kEffectIn1", "FEkEffectInput/kEffectIn2", "FEkEffectInput/kEffectIn3", "FEkEffectInput/kEffectIn4",
    "FEkEffectInput/kEffectIn5", "FEkEffectInput/kEffectIn6", "FEkEffectInput/kEffectIn7", "FEkEffectInput/kEffectIn8",
};
// clang-format on

}  // namespace NS_SelectedChannelSections
