// Channel pairs: a change on one channel of a pair reaches its partner, the pair switches clear
// what only a pair has, pair-dependent writes are refused.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"

namespace {

using namespace MemElem;
constexpr quint32 kGate = 29, kInputRouting = 33, kBusToStereo = 49, kSceneSurroundMode = 19, kAUXInsert = 52,
                  kStereoAttenuator = 79, kGlobalInputFadeTime = 235;

class PairRules : public ConsoleModelTest {};

}  // namespace

TEST_P(PairRules, InputPairSwitch)
{
  EXPECT_EQ(set(kInputPair, 33, 0, 0), kMemSameParam) << "inputs 32 up are refused";
  EXPECT_EQ(get(kInputPair, 33, 0), 1);
  EXPECT_EQ(set(kInputPair, 31, 0, 1), kMemNoError);
  EXPECT_EQ(get(kInputPair, 30, 0), 1) << "the partner follows";

  // Unpairing clears the link settings of both channels.
  put(kGate, 30, 1, 1);
  put(kGate, 31, 1, 1);
  put(kInputComp, 30, 2, 1);
  EXPECT_EQ(set(kInputPair, 30, 0, 0), kMemNoError);
  for (quint32 c : {30u, 31u}) {
    EXPECT_EQ(get(kInputPair, c, 0), 0) << c;
    EXPECT_EQ(get(kGate, c, 1), 0) << c;
    EXPECT_EQ(get(kInputComp, c, 2), 0) << c;
  }
}

TEST_P(PairRules, InputPairMasterSlave)
{
  EXPECT_EQ(set(kInputPair, 33, 1, 1), kMemSameParam);
  if (!isFixture()) {
    // kPairMS holds 0 only on this device.
    EXPECT_EQ(set(kInputPair, 4, 1, 1), kMemSameParam);
    return;
  }
  set(kInputPair, 4, 0, 1);
  put(kInputChannelPan, 4, 0, -20);
  put(kInputChannelPan, 5, 0, 20);
  put(kScenePanLink, 0, 1, 1);
  put(kInputAUXPan, 4, 1, 30);
  put(kInputAUXPan, 5, 1, 30);
  put(kInputAUXPan, 5, 0, 30);  // pan pair 0 is not linked
  EXPECT_EQ(set(kInputPair, 5, 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputPair, 4, 1), 1);
  for (quint32 c : {4u, 5u}) {
    EXPECT_EQ(get(kInputChannelPan, c, 0), 0) << c;
    EXPECT_EQ(get(kInputAUXPan, c, 1), 0) << c;
  }
  EXPECT_EQ(get(kInputAUXPan, 5, 0), 30);

  // Back to 0: the odd channel takes the even channel's fader and group level.
  put(kInputFader, 4, 0, 600);
  put(kInputGroup, 4, 24, 555);
  put(kInputFader, 5, 0, 100);
  EXPECT_EQ(set(kInputPair, 4, 1, 0), kMemNoError);
  EXPECT_EQ(get(kInputPair, 5, 1), 0);
  EXPECT_EQ(get(kInputFader, 5, 0), 600);
  EXPECT_EQ(get(kInputGroup, 5, 24), 555);

  // Unpairing clears kPairMS of both channels.
  set(kInputPair, 4, 1, 1);
  set(kInputPair, 4, 0, 0);
  EXPECT_EQ(get(kInputPair, 4, 1), 0);
  EXPECT_EQ(get(kInputPair, 5, 1), 0);
}

TEST_P(PairRules, PairCopyFollowsThePairSwitchOfTheWrittenChannel)
{
  struct Case {
    quint32 pairElement, element, channel, param;
    qint32 value, other;
    // clang-format off
    } cases[] = {
        {kInputPair, kInputInsert, 5, 0, 1, 0},
        {kInputPair, kGlobalInputFadeTime, 9, 0, 17, 18},
        {kInputPair, kInputFader, 9, 1, 30, 31}, // kFadeTime
        {kBusPair, kBusFader, 3, 1, 40, 41},
        {kAUXPair, kAUXInsert, 6, 0, 1, 0},
        {kAUXPair, kAUXFader, 6, 1, 50, 51},
        {kStereoPair, kStereoAttenuator, 1, 0, -100, -99},
        {kStereoPair, kStereoFader, 0, 1, 60, 61},
    };
  // clang-format on
  for (const Case& c : cases) {
    reset();
    const quint32 other = c.channel ^ 1;
    put(c.pairElement, c.channel, 0, 0);
    put(c.pairElement, other, 0, 0);
    const qint32 before = get(c.element, other, c.param);
    EXPECT_EQ(set(c.element, c.channel, c.param, c.value), kMemNoError) << c.element;
    if (get(c.pairElement, c.channel, 0) == 0) {  // stereo outputs are always paired (1..1)
      EXPECT_EQ(get(c.element, other, c.param), before) << c.element << ": unpaired, the partner stays";
    }

    put(c.pairElement, c.channel, 0, 1);
    EXPECT_EQ(set(c.element, c.channel, c.param, c.other), kMemNoError) << c.element;
    EXPECT_EQ(get(c.element, c.channel, c.param), c.other) << c.element;
    EXPECT_EQ(get(c.element, other, c.param), c.other) << c.element << ": paired, the partner follows";
  }
}

TEST_P(PairRules, RefusedAndChannelZeroOnly)
{
  EXPECT_EQ(set(4, 0, 0, 1), kMemNoError) << "kScenePairMode for channel 0";
  // The matrix attenuator and fade time are refused where they have channels.
  EXPECT_EQ(set(69, 2, 0, -10), isFixture() ? kMemSameParam : kMemOutOfRange);
  EXPECT_EQ(set(kMatrixFader, 2, 1, 10), isFixture() ? kMemSameParam : kMemOutOfRange);
  EXPECT_EQ(set(238, 0, 0, 10), kMemOutOfRange);
}

TEST_P(PairRules, BusPairSwitchClearsTheCompressorLink)
{
  put(kBusPair, 2, 0, 1);
  put(kBusPair, 3, 0, 1);
  put(kBusComp, 2, 2, 1);
  put(kBusComp, 3, 2, 1);
  EXPECT_EQ(set(kBusPair, 3, 0, 0), kMemNoError);
  EXPECT_EQ(get(kBusPair, 2, 0), 0);
  EXPECT_EQ(get(kBusComp, 2, 2), 0);
  EXPECT_EQ(get(kBusComp, 3, 2), 0);
  EXPECT_EQ(set(kBusPair, 4, 0, 1), kMemNoError);
  EXPECT_EQ(get(kBusPair, 5, 0), 1);
  // Stereo outputs are always paired (1..1).
  EXPECT_EQ(get(kStereoPair, 0, 0), 1);
  if (isFixture()) {
    EXPECT_EQ(set(65, 3, 0, 1), kMemNoError) << "kMatrixInsert";
    EXPECT_EQ(get(65, 2, 0), 1);
  }
  EXPECT_EQ(set(75, 0, 2, 1), kMemNoError) << "kStereoInsert";
  EXPECT_EQ(get(75, 1, 2), 1);
}

TEST_P(PairRules, AUXPairAndSurroundPair)
{
  // kPairFS of AUX 5 by surround mode: n = 0, 4, 6, 8.
  struct Case {
    qint32 mode;
    qint16 result;
  } cases[] = {{0, kMemSameParam}, {1, kMemSameParam}, {2, kMemNoError}, {3, kMemNoError}};
  for (const Case& c : cases) {
    reset();
    put(kSceneSurroundMode, 0, 0, c.mode);
    EXPECT_EQ(set(kAUXPair, 5, 1, 1), c.result) << c.mode;
    EXPECT_EQ(get(kAUXPair, 4, 1), c.result == kMemNoError ? 1 : 0) << c.mode;
  }

  // With kPairFS on, the pair switch is refused outside a recall.
  reset();
  put(kAUXPair, 2, 1, 1);
  EXPECT_EQ(set(kAUXPair, 2, 0, 1), kMemSameParam);
  root->SetRecalling(1);
  EXPECT_EQ(set(kAUXPair, 2, 0, 1), kMemNoError);
  root->SetRecalling(0);
  EXPECT_EQ(get(kAUXPair, 3, 0), 1);

  // Unpairing clears the compressor links; a linked AUX pan pair takes the channel pans.
  reset();
  put(kAUXPair, 6, 0, 1);
  put(kAUXPair, 7, 0, 1);
  put(kAUXComp, 6, 2, 1);
  put(kAUXComp, 7, 2, 1);
  put(kScenePanLink, 0, 3, 1);
  put(kInputChannelPan, 12, 0, -40);
  EXPECT_EQ(set(kAUXPair, 7, 0, 0), kMemNoError);
  EXPECT_EQ(get(kAUXPair, 6, 0), 0);
  EXPECT_EQ(get(kAUXComp, 6, 2), 0);
  EXPECT_EQ(get(kAUXComp, 7, 2), 0);
  EXPECT_EQ(get(kInputAUXPan, 12, 3), -40);
}

TEST_P(PairRules, InputAUXSends)
{
  // Send 0 of fixed type: pre/post and level refused, the on switch copied for inputs 32 up only.
  put(kAUXType, 0, 0, 1);
  EXPECT_EQ(set(kInputAUX, 7, 2, 500), kMemSameParam);
  EXPECT_EQ(set(kInputAUX, 7, 1, 1), kMemSameParam);
  put(kInputPair, 4, 0, 1);
  EXPECT_EQ(set(kInputAUX, 34, 0, 1), kMemNoError);
  EXPECT_EQ(get(kInputAUX, 35, 0), 1);
  EXPECT_EQ(set(kInputAUX, 4, 0, 1), kMemNoError);
  EXPECT_EQ(get(kInputAUX, 5, 0), 0);

  // AUX sends 0 and 1 paired: kAUX2Level also writes kAUX1Level, and the input's partner's.
  reset();
  put(kAUXPair, 0, 0, 1);
  put(kAUXPair, 1, 0, 1);
  EXPECT_EQ(set(kInputAUX, 8, 5, 700), kMemNoError);
  EXPECT_EQ(get(kInputAUX, 8, 2), 700);
  EXPECT_EQ(get(kInputAUX, 9, 2), 0);
  put(kInputPair, 8, 0, 1);
  EXPECT_EQ(set(kInputAUX, 8, 2, 300), kMemNoError) << "an even send writes the odd one";
  for (quint32 p : {2u, 5u})
    for (quint32 c : {8u, 9u})
      EXPECT_EQ(get(kInputAUX, c, p), 300) << c << "/" << p;
}

TEST_P(PairRules, RoutingOfTheLastInputs)
{
  EXPECT_EQ(set(kInputRouting, 36, 2, 1), kMemSameParam) << "kRoutingDirect of input 36";
  EXPECT_EQ(set(kInputRouting, 3, 2, 1), kMemNoError);
  EXPECT_EQ(set(kInputRouting, 36, 4, 1), kMemNoError);
  EXPECT_EQ(get(kInputRouting, 37, 4), 1) << "inputs 32 up are copied";
  put(kInputPair, 2, 0, 1);
  EXPECT_EQ(set(kInputRouting, 2, 4, 1), kMemNoError);
  EXPECT_EQ(get(kInputRouting, 3, 4), 0) << "inputs below 32 are not";
}

TEST_P(PairRules, BusToStereo)
{
  put(kBusPair, 0, 0, 1);
  EXPECT_EQ(set(kBusToStereo, 0, 1, 400), kMemNoError);
  EXPECT_EQ(get(kBusToStereo, 1, 1), 400);
  EXPECT_EQ(set(kBusToStereo, 0, 2, 20), kMemNoError);
  EXPECT_EQ(get(kBusToStereo, 1, 2), 0) << "the pan is not copied";
}

INSTANTIATE_CONSOLE_MODELS(PairRules);
