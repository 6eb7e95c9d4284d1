// Offered port numbers, cascade inputs against input patches, direct outs and their
// destinations, the word-clock source.
#include "SetupModel.h"

namespace {

// Element numbers as the model's element table counts them. kRoutingDirect is a parameter number
// inside kRouting, not an element.
constexpr quint32 kRouting = 33;
constexpr quint32 kRoutingDirect = 2;
constexpr quint32 kChannelIn = 105;
constexpr quint32 kChannelInsert = 106;
constexpr quint32 kEffectIn = 107;
constexpr quint32 kSlotOut = 109;
constexpr quint32 kOmniOut = 110;
constexpr quint32 kBusInsertIn = 111;
constexpr quint32 kAUXInsertIn = 112;
constexpr quint32 kStereoInsertIn = 114;
constexpr quint32 kDirectOut = 115;
constexpr quint32 kD2TrOut = 116;
constexpr quint32 kBusCascade = 123;
constexpr quint32 kAUXCascade = 124;
constexpr quint32 kStereoCascade = 125;
constexpr quint32 kSoloCascade = 126;
constexpr quint32 kDIOParam = 162;
constexpr quint32 kIntClock = 287;
constexpr quint32 kWCIn = 288;

class Patches : public SetupModel {};

struct Port {
  quint32 element, channel;
};
// One sample channel of each patch element the cascade tests look at, always on parameter 0.
// kEffectIn is not in the table, so those tests tell nothing about effect inputs.
constexpr Port kPatchPorts[] = {
    {kChannelIn, 39}, {kChannelInsert, 31}, {kBusInsertIn, 7}, {kAUXInsertIn, 0}, {kStereoInsertIn, 1}};

}  // namespace

// A port number that is not offered is refused with kMemSameParam and leaves the stored value
// alone. The offered numbers have gaps, so one upper limit would not do: kChannelIn takes 16,
// refuses 17, 20 and 24, and takes 25 again.
TEST_F(Patches, OfferedPortNumbers)
{
  // The values sit in pairs on both sides of an edge, such as 8 and 9 for kEffectIn channel 3 or
  // 28 and 29 for kSlotOut. When an offered block moves, both values of its pair have to move with
  // it.
  struct Case {
    quint32 element, channel, param;
    qint32 value;
    bool accepted;
    // clang-format off
    } cases[] = {
        {kChannelIn, 0, 0, 16, true},     {kChannelIn, 0, 0, 17, false},    {kChannelIn, 0, 0, 20, false},
        {kChannelIn, 0, 0, 24, false},    {kChannelIn, 0, 0, 25, true},     {kChannelIn, 0, 0, 48, true},
        {kChannelIn, 0, 0, 49, false},    {kChannelIn, 0, 0, 120, false},   {kChannelIn, 0, 0, 121, true},
        {kChannelIn, 0, 0, 123, false},   {kChannelIn, 0, 0, 129, true},    {kChannelIn, 0, 0, 131, false},
        {kChannelIn, 0, 0, 137, true},    {kChannelIn, 0, 0, 141, false},   {kChannelIn, 0, 0, 148, false},
        {kChannelIn, 0, 0, 149, true},    {kChannelInsert, 31, 0, 20, false}, {kStereoInsertIn, 1, 0, 150, true},
        {kEffectIn, 3, 7, 8, true},       {kEffectIn, 3, 7, 9, false},      {kEffectIn, 0, 0, 44, true},
        {kEffectIn, 0, 0, 45, false},     {kEffectIn, 0, 0, 108, false},    {kEffectIn, 0, 0, 109, true},
        {kEffectIn, 0, 0, 125, false},    {kEffectIn, 0, 0, 137, true},
        {kSlotOut, 1, 15, 16, true},      {kSlotOut, 1, 15, 17, false},     {kSlotOut, 0, 0, 28, false},
        {kSlotOut, 0, 0, 29, true},       {kSlotOut, 0, 0, 63, false},      {kSlotOut, 0, 0, 127, true},
        {kSlotOut, 0, 0, 143, false},     {kSlotOut, 0, 0, 155, true},      {kSlotOut, 0, 0, 157, false},
        {kSlotOut, 0, 0, 166, false},     {kSlotOut, 0, 0, 167, true},      {kOmniOut, 3, 0, 160, false},
        {kOmniOut, 3, 0, 186, true},      {kDirectOut, 0, 0, 24, true},     {kDirectOut, 0, 0, 25, false},
        {kDirectOut, 0, 0, 96, false},    {kDirectOut, 0, 0, 97, true},     {kDirectOut, 0, 0, 101, false},
        {kDirectOut, 0, 0, 104, false},   {kDirectOut, 0, 0, 105, true},    {kD2TrOut, 0, 0, 157, false},
        {kD2TrOut, 0, 0, 158, false},     {kD2TrOut, 0, 0, 159, true},      {kD2TrOut, 1, 0, 63, false},
        {kBusCascade, 0, 0, 16, true},    {kBusCascade, 0, 0, 17, false},   {kAUXCascade, 7, 0, 20, false},
        {kStereoCascade, 1, 0, 21, true}, {kSoloCascade, 1, 0, 45, false},  {kSoloCascade, 1, 0, 52, false},
        {kSoloCascade, 1, 0, 53, true},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Without the reset a refused case would read back the value accepted before it: 17 is refused
    // right after 16 was stored, and 0 is expected.
    root->PowerOnReset();
    EXPECT_EQ(write(c.element, c.channel, c.param, c.value), c.accepted ? kMemNoError : kMemSameParam)
        << c.element << "/" << c.channel << "/" << c.param << " = " << c.value;
    EXPECT_EQ(get(c.element, c.channel, c.param), c.accepted ? c.value : 0);
  }
}

// Cascade inputs and input patches number the same port differently. In these tables 5 is 5 on
// both sides, 30 on a cascade is 34 on a patch (4 more), and 53 is 149 (96 more). The rule has to
// compare the converted numbers.
TEST_F(Patches, InputPatchRefusesAPortThatFeedsACascadeInput)
{
  struct Case {
    quint32 cascade, channel;
    // cascadeValue and patch name one port in the two numberings; freePatch is a neighbouring port
    // that no cascade input holds.
    qint32 cascadeValue, patch, freePatch;
  } cases[] = {{kBusCascade, 2, 30, 34, 33},
               {kAUXCascade, 7, 5, 5, 4},
               {kStereoCascade, 1, 53, 149, 150},
               {kSoloCascade, 0, 44, 48, 47}};
  for (const Case& c : cases) {
    root->PowerOnReset();
    // Stored with put, so the cascade input holds the port without its own handler having run.
    put(c.cascade, c.channel, 0, c.cascadeValue);
    for (const Port& p : kPatchPorts) {
      // The refused write comes first, while the patch still holds 0. The accepted neighbour then
      // shows that the refusal depends on the port and not on the element.
      EXPECT_EQ(write(p.element, p.channel, 0, c.patch), kMemSameParam) << p.element << " = " << c.patch;
      EXPECT_EQ(write(p.element, p.channel, 0, c.freePatch), kMemNoError) << p.element << " = " << c.freePatch;
    }
  }
}

// The last cascade input to ask for a port gets it, and the earlier holder falls back to 0.
TEST_F(Patches, CascadeInputTakesThePortFromAnotherCascadeInput)
{
  put(kBusCascade, 5, 0, 30);
  // 34 is the patch number of cascade port 30. A regular write would be refused here, as the test
  // above shows, so put builds the double use.
  for (const Port& p : kPatchPorts)
    put(p.element, p.channel, 0, 34);
  EXPECT_EQ(write(kSoloCascade, 1, 0, 30), kMemNoError);
  EXPECT_EQ(get(kSoloCascade, 1, 0), 30);
  EXPECT_EQ(get(kBusCascade, 5, 0), 0);
  // Taking the port from another cascade input leaves the input patches as they were, even though
  // they name the same port.
  for (const Port& p : kPatchPorts)
    EXPECT_EQ(get(p.element, p.channel, 0), 34) << p.element;
}

// In this direction nothing is refused: the cascade write succeeds and the patches that hold the
// port are set to 0.
TEST_F(Patches, CascadeInputTakesThePortFromTheInputPatches)
{
  struct Case {
    qint32 cascade, patch;
  } cases[] = {{30, 34}, {5, 5}, {53, 149}, {54, 150}, {21, 25}};
  for (const Case& c : cases) {
    root->PowerOnReset();
    for (const Port& p : kPatchPorts)
      put(p.element, p.channel, 0, c.patch);
    // Channel 1 holds the same port as channel 39 from the table, so the release has to go on
    // after the first holder it finds. Channel 0 holds the port one below and must keep it.
    put(kChannelIn, 0, 0, c.patch - 1);
    put(kChannelIn, 1, 0, c.patch);
    EXPECT_EQ(write(kSoloCascade, 1, 0, c.cascade), kMemNoError) << c.cascade;
    for (const Port& p : kPatchPorts)
      EXPECT_EQ(get(p.element, p.channel, 0), 0) << c.cascade << " " << p.element;
    EXPECT_EQ(get(kChannelIn, 1, 0), 0);
    EXPECT_EQ(get(kChannelIn, 0, 0), c.patch - 1);
  }
  // Clearing a cascade input touches nothing else.
  put(kChannelIn, 3, 0, 34);
  // The last case left 21 in this cascade input, so writing 0 is a real change.
  EXPECT_EQ(write(kSoloCascade, 1, 0, 0), kMemNoError);
  EXPECT_EQ(get(kChannelIn, 3, 0), 34);
}

// A destination moves to the input that asks for it last. With preference 20 on and no recall, the
// direct routing moves too: off at input 2, on at input 7. With the preference off or during a
// recall, only the destination moves.
TEST_F(Patches, OneDirectOutPerDestination)
{
  struct Case {
    // inputSevenHadOne gives input 7 destination 9 and its routing before the write, so it changes
    // destination instead of gaining its first one.
    bool preference, recall, inputSevenHadOne;
    qint32 routingTwo, routingSeven;
    // clang-format off
    } cases[] = {
        {true, false, false, 0, 1},
        {true, false, true, 0, 1}, // input 7 keeps the routing it has
        {false, false, false, 1, 0},
        {true, true, false, 1, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    root->PowerOnReset();
    put(Elem::kSetupPreference, 20, 0, c.preference ? 1 : 0);
    put(kDirectOut, 2, 0, 5);
    put(kRouting, 2, kRoutingDirect, 1);
    if (c.inputSevenHadOne) {
      put(kDirectOut, 7, 0, 9);
      put(kRouting, 7, kRoutingDirect, 1);
    }
    // The recall state is set around this one write only.
    root->SetRecalling(c.recall ? 1 : 0);
    EXPECT_EQ(write(kDirectOut, 7, 0, 5), kMemNoError);
    root->SetRecalling(0);
    EXPECT_EQ(get(kDirectOut, 7, 0), 5);
    // The old holder loses the destination in each case, whatever the preference and the recall
    // state are.
    EXPECT_EQ(get(kDirectOut, 2, 0), 0);
    EXPECT_EQ(get(kRouting, 2, kRoutingDirect), c.routingTwo) << c.preference << c.recall << c.inputSevenHadOne;
    EXPECT_EQ(get(kRouting, 7, kRoutingDirect), c.inputSevenHadOne ? 1 : c.routingSeven)
        << c.preference << c.recall << c.inputSevenHadOne;
  }
  // Giving up a direct out with the preference on clears its routing.
  put(Elem::kSetupPreference, 20, 0, 1);
  // Input 7 still holds destination 5 from the last case, which ran as a recall and left its
  // routing off. The routing is switched on by hand so that giving up the direct out has something
  // to clear.
  put(kRouting, 7, kRoutingDirect, 1);
  EXPECT_EQ(write(kDirectOut, 7, 0, 0), kMemNoError);
  EXPECT_EQ(get(kRouting, 7, kRoutingDirect), 0);
}

// Each output position has one destination number: slot * 16 + parameter + 1 for kSlotOut, 97 +
// channel for kOmniOut and 105 + channel for kD2TrOut. Slot 1, parameter 7 is 16 + 7 + 1 = 24.
// Whether a source is exclusive depends on the output: kOmniOut allows the direct out at 166 and
// refuses it at 167, kD2TrOut allows it at 158 and refuses it at 159.
TEST_F(Patches, DirectOutRefusedWhereTheOutputCarriesAnExclusiveSource)
{
  struct Case {
    quint32 output, channel, param;
    qint32 source, destination;
    bool accepted;
    // clang-format off
    } cases[] = {
        {kOmniOut, 0, 0, 180, 97, false}, {kOmniOut, 0, 0, 166, 97, true},  {kOmniOut, 3, 0, 167, 100, false},
        {kSlotOut, 0, 4, 170, 5, false},  {kSlotOut, 1, 7, 186, 24, false}, {kSlotOut, 0, 4, 150, 5, true},
        {kD2TrOut, 0, 0, 159, 105, false}, {kD2TrOut, 1, 0, 178, 106, false}, {kD2TrOut, 1, 0, 158, 106, true},
    };
  // clang-format on
  for (const Case& c : cases) {
    root->PowerOnReset();
    // put also stores sources that a regular write refuses, such as 158, which OfferedPortNumbers
    // refuses on channel 0 of kD2TrOut.
    put(c.output, c.channel, c.param, c.source);
    EXPECT_EQ(write(kDirectOut, 3, 0, c.destination), c.accepted ? kMemNoError : kMemSameParam)
        << c.output << " source " << c.source << " destination " << c.destination;
  }
}

// The reverse of the test above: here the direct out is there first, and the exclusive source
// written to its output pushes it out. An ordinary source, such as 29 on a slot, leaves both the
// direct out and its routing.
TEST_F(Patches, ExclusiveSourceReleasesTheDirectOut)
{
  struct Case {
    quint32 output, channel, param;
    qint32 source, destination;
    bool released;
    // clang-format off
    } cases[] = {
        {kSlotOut, 0, 0, 170, 1, true},   {kSlotOut, 1, 2, 186, 19, true}, {kSlotOut, 0, 0, 29, 1, false},
        {kOmniOut, 0, 0, 180, 97, true},  {kOmniOut, 2, 0, 167, 99, true}, {kD2TrOut, 1, 0, 160, 106, true},
        {kD2TrOut, 0, 0, 155, 105, false},
    };
  // clang-format on
  for (const Case& c : cases) {
    root->PowerOnReset();
    put(Elem::kSetupPreference, 20, 0, 1);
    put(kDirectOut, 12, 0, c.destination);
    put(kRouting, 12, kRoutingDirect, 1);
    root->SetRecalling(1);  // these rules do not look at the recall state
    EXPECT_EQ(write(c.output, c.channel, c.param, c.source), kMemNoError);
    root->SetRecalling(0);
    EXPECT_EQ(get(kDirectOut, 12, 0), c.released ? 0 : c.destination) << c.output << " = " << c.source;
    // The routing is cleared although the write ran as a recall. In OneDirectOutPerDestination a
    // recall keeps the routing, so the two rules must not share that check.
    EXPECT_EQ(get(kRouting, 12, kRoutingDirect), c.released ? 0 : 1);
  }
}

// The status that counts as lock depends on the source: kWCIn passes with 1, kIntClock with 3 or 5
// but not with 2, and kBackupD2TrIn with 1 but not with 6. Lock on kWCIn channel 0 admits source 4
// and does nothing for source 5.
TEST_F(Patches, WordClockSourceMustReportLock)
{
  struct Case {
    qint32 source;
    quint32 statusElement, statusChannel;
    qint32 status;
    bool accepted;
    // clang-format off
    } cases[] = {
        {4, kWCIn, 0, 0, false},     {4, kWCIn, 0, 1, true},       {2, kIntClock, 2, 3, true},
        {3, kIntClock, 3, 2, false}, {6, Elem::kBackupD2TrIn, 0, 1, true},     {6, Elem::kBackupD2TrIn, 0, 6, false},
        {5, kWCIn, 0, 1, false},     {1, kIntClock, 1, 5, true},
    };
  // clang-format on
  for (const Case& c : cases) {
    root->PowerOnReset();
    put(c.statusElement, c.statusChannel, 0, c.status);
    EXPECT_EQ(write(kDIOParam, 0, 0, c.source), c.accepted ? kMemNoError : kMemSameParam)
        << "source " << c.source << " status " << c.status;
  }
  EXPECT_EQ(write(kDIOParam, 0, 10, 3), kMemNoError);  // the high-rate formats are all offered
  EXPECT_EQ(write(kDIOParam, 0, 21, 3), kMemNoError);
}

// Buses 2 and 3 form a pair. The write to bus 3 is copied down to bus 2, for the switch in
// parameter 0 as well as for parameter 2.
TEST_F(Patches, BusInsertReachesThePairedBus)
{
  constexpr quint32 kBusPair = 38;
  constexpr quint32 kBusInsert = 39;
  // The pair flag is stored on bus 3 only, the bus that is written to below.
  put(kBusPair, 3, 0, 1);
  EXPECT_EQ(write(kBusInsert, 3, 0, 1), kMemNoError);
  EXPECT_EQ(get(kBusInsert, 2, 0), 1);
  EXPECT_EQ(write(kBusInsert, 3, 2, 7), kMemNoError);
  EXPECT_EQ(get(kBusInsert, 2, 2), 7);
  EXPECT_EQ(write(kBusInsert, 5, 0, 1), kMemNoError);  // bus 5 is not paired
  EXPECT_EQ(get(kBusInsert, 4, 0), 0);
}
