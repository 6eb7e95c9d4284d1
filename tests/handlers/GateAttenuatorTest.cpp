// Gate link, paired attenuators, mirrored balances and the two recall-safe modes.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"

#include <vector>

namespace {

using namespace MemElem;
constexpr quint32 kGateLink = 1, kGateKeyCh = 4, kGateParams = 11;
constexpr quint32 kBusAttenuator = 43, kAUXAttenuator = 57;
constexpr quint32 kSceneRecallSafeEnable = 14, kGlobalRecallSafeEnable = 234;
constexpr quint32 kRecallSafeMode = 1, kRecallSafeIndMode = 2;

class GateAttenuator : public ConsoleModelTest {
protected:
  // A gate setting unlike the power-on one, shifted per channel; the link is left alone.
  void giveGate(quint32 c, qint32 shift)
  {
    // Counts down from each parameter's maximum, so channels given different shifts hold different
    // gates and a copy between them can be seen.
    for (quint32 p = 0; p < kGateParams; ++p)
      if (p != kGateLink)
        put(kInputGate, c, p, el(kInputGate)->GetIndParamMax(p) - shift);
  }
  // Leaves out the link and one further parameter the caller names, so the rest of the gate can be
  // compared while that one changes. By default the link is simply named twice.
  std::vector<qint32> gate(quint32 c, quint32 skipped = kGateLink)
  {
    return channelValues(kInputGate, c, kGateParams, {kGateLink, skipped});
  }
};

class BalanceFixture : public ConsoleFixtureTest {};

}  // namespace

TEST_P(GateAttenuator, GateLinkOnCopiesOnlyWhenUnpaired)
{
  pairChannels(kInputPair, 4, 0);
  // Shifts 1 and 2 make the two gates differ, so their equality after the link is set proves a
  // copy from the written channel to its partner.
  giveGate(4, 1);
  giveGate(5, 2);
  EXPECT_EQ(set(kInputGate, 4, kGateLink, 1), kMemNoError);
  EXPECT_EQ(gate(5), gate(4));
  EXPECT_EQ(get(kInputGate, 5, kGateLink), 1);
  EXPECT_EQ(get(kInputGate, 4, kGateLink), 1);

  // Paired: the partner is linked, its gate is left as it is.
  pairChannels(kInputPair, 10, 1);
  giveGate(10, 1);
  giveGate(11, 2);
  // Kept from before the write, because here the partner must end with its own gate and only the
  // link set.
  const auto own = gate(11);
  EXPECT_EQ(set(kInputGate, 10, kGateLink, 1), kMemNoError);
  EXPECT_EQ(gate(11), own);
  EXPECT_EQ(get(kInputGate, 11, kGateLink), 1);
}

TEST_P(GateAttenuator, GateLinkOffIsRefusedWhilePaired)
{
  pairChannels(kInputPair, 4, 1);
  // Both links are set beforehand so that the refusal can be seen to leave each of them on.
  put(kInputGate, 4, kGateLink, 1);
  put(kInputGate, 5, kGateLink, 1);
  EXPECT_EQ(set(kInputGate, 4, kGateLink, 0), kMemSameParam);
  EXPECT_EQ(get(kInputGate, 4, kGateLink), 1);
  EXPECT_EQ(get(kInputGate, 5, kGateLink), 1);

  // The same write succeeds once the pair is off, so it was the pairing that held the link.
  pairChannels(kInputPair, 4, 0);
  EXPECT_EQ(set(kInputGate, 4, kGateLink, 0), kMemNoError);
  EXPECT_EQ(get(kInputGate, 4, kGateLink), 0);
  EXPECT_EQ(get(kInputGate, 5, kGateLink), 0) << "the partner's link is cleared";
}

TEST_P(GateAttenuator, KeyChannelsPastTheLastTwelve)
{
  // 32 gate channels: inputs 24-31 cannot select the key channels 8-11.
  struct Case {
    // The rows sit on the edges of the blocked area: 24 with 8 and 31 with 11 are its corners,
    // while 26 with 7 and 23 with 11 lie just outside.
    quint32 channel;
    qint32 value;
    qint16 result;
  } cases[] = {
      {26, 9, kMemSameParam}, {24, 8, kMemSameParam}, {31, 11, kMemSameParam},
      {26, 7, kMemNoError},   {13, 9, kMemNoError},   {23, 11, kMemNoError},
  };
  for (const Case& c : cases) {
    reset();
    EXPECT_EQ(set(kInputGate, c.channel, kGateKeyCh, c.value), c.result) << c.channel << " " << c.value;
    EXPECT_EQ(get(kInputGate, c.channel, kGateKeyCh), c.result == kMemNoError ? c.value : 0) << c.channel;
  }
}

TEST_P(GateAttenuator, LinkedOrPairedGateFollowsWithTheFullCopy)
{
  // A pair or a link is enough to make the partner follow. An ordinary write then brings the whole
  // gate over, a recall only the parameter written. The last row has neither and changes nothing.
  struct Case {
    bool paired, linked, recalling;
  } cases[] = {
      {true, false, false}, {false, true, false}, {true, false, true}, {false, true, true}, {false, false, false},
  };
  constexpr quint32 kRange = 7;
  for (const Case& c : cases) {
    reset();
    pairChannels(kInputPair, 8, c.paired ? 1 : 0);
    put(kInputGate, 8, kGateLink, c.linked ? 1 : 0);
    giveGate(8, 1);
    giveGate(9, 3);
    // The written parameter is left out, as it changes in both kinds of following and would hide
    // whether the rest was copied.
    const auto before = gate(9, kRange);
    root->SetRecalling(c.recalling ? 1 : 0);
    EXPECT_EQ(set(kInputGate, 8, kRange, -20), kMemNoError);
    root->SetRecalling(0);
    if (!c.paired && !c.linked) {
      EXPECT_NE(get(kInputGate, 9, kRange), -20);
      EXPECT_EQ(gate(9, kRange), before);
      continue;
    }
    EXPECT_EQ(get(kInputGate, 9, kRange), -20) << c.paired << c.recalling;
    EXPECT_EQ(gate(9, kRange), c.recalling ? before : gate(8, kRange)) << c.paired << c.recalling;
  }
}

TEST_P(GateAttenuator, PairedAttenuatorsKeepTheirDifference)
{
  struct Module {
    quint32 pairElement, attenuator, channel;
  } modules[] = {{kInputPair, kInputAttenuator, 0}, {kBusPair, kBusAttenuator, 2}, {kAUXPair, kAUXAttenuator, 6}};
  for (const Module& m : modules) {
    // Flipping the lowest bit gives the other channel of the pair: 0 and 1, 2 and 3, 6 and 7.
    const quint32 a = m.channel, b = m.channel ^ 1;
    reset();
    pairChannels(m.pairElement, a, 1);
    put(m.attenuator, a, 0, -100);
    put(m.attenuator, b, 0, 100);
    // Up by 50, shortened to the partner's 20 to its maximum 120.
    EXPECT_EQ(set(m.attenuator, a, 0, -50), kMemNoError) << m.attenuator;
    EXPECT_EQ(get(m.attenuator, a, 0), -80) << m.attenuator;
    EXPECT_EQ(get(m.attenuator, b, 0), 120) << m.attenuator;
    EXPECT_EQ(set(m.attenuator, a, 0, -70), kMemSameParam) << m.attenuator << ": the partner is at its maximum";
    EXPECT_EQ(get(m.attenuator, a, 0), -80);
    // Down, shortened at the partner's minimum -960.
    put(m.attenuator, a, 0, -900);
    put(m.attenuator, b, 0, -100);
    // Channel b asks for a fall of 100, but its partner at -900 has only 60 left above -960. Both
    // fall by 60, which puts b at -160.
    EXPECT_EQ(set(m.attenuator, b, 0, -200), kMemNoError);
    EXPECT_EQ(get(m.attenuator, b, 0), -160);
    EXPECT_EQ(get(m.attenuator, a, 0), -960);

    // Unpaired, or during a recall, the partner stays.
    put(m.attenuator, a, 0, 0);
    put(m.attenuator, b, 0, 0);
    // The pair is still on here, so it is the recall flag alone that keeps the partner at 0.
    root->SetRecalling(1);
    EXPECT_EQ(set(m.attenuator, a, 0, 50), kMemNoError);
    root->SetRecalling(0);
    EXPECT_EQ(get(m.attenuator, b, 0), 0);
    pairChannels(m.pairElement, a, 0);
    EXPECT_EQ(set(m.attenuator, a, 0, 100), kMemNoError);
    EXPECT_EQ(get(m.attenuator, b, 0), 0);
    // The bit shift is no offset.
    pairChannels(m.pairElement, a, 1);
    // Parameter 1 of a paired attenuator is stored on its own channel and neither shifted nor
    // copied to the partner.
    EXPECT_EQ(set(m.attenuator, a, 1, 3), kMemNoError);
    EXPECT_EQ(get(m.attenuator, b, 1), 0);
  }
}

namespace {

// first is the channel written in the stereo test. The two balances move in opposite directions
// within -63 to 63. In the second row a rise of 10 would take the partner from -60 to -70; only 3
// are left, giving 13 and -63.
struct BalanceCase {
  qint32 first, second, write, firstAfter, secondAfter;
};
// clang-format off
const BalanceCase kBalanceCases[] = {
    {10, -10, 20, 20, -20},
    {10, -60, 20, 13, -63},  // shortened at the partner's minimum
    {-10, 60, -20, -13, 63}, // and at its maximum
    {10, -63, 20, 10, -63},  // nothing is left, and the write still answers success
    {0, 0, -63, -63, 63},
};
// clang-format on

}  // namespace

TEST_P(GateAttenuator, StereoBalancesMirror)
{
  // The results are the same with the recall flag up or down, unlike the paired attenuators, which
  // stop following in a recall.
  for (bool recall : {false, true})
    for (const BalanceCase& c : kBalanceCases) {
      put(kStereoBalance, 0, 0, c.first);
      put(kStereoBalance, 1, 0, c.second);
      root->SetRecalling(recall ? 1 : 0);
      EXPECT_EQ(set(kStereoBalance, 0, 0, c.write), kMemNoError) << c.write;
      root->SetRecalling(0);
      EXPECT_EQ(get(kStereoBalance, 0, 0), c.firstAfter) << c.first << "/" << c.second << " recall " << recall;
      EXPECT_EQ(get(kStereoBalance, 1, 0), c.secondAfter) << c.first << "/" << c.second << " recall " << recall;
    }
}

TEST_F(BalanceFixture, MatrixBalancesMirrorWhateverThePairSwitch)
{
  put(kMatrixPair, 4, 0, 0);  // not read
  for (const BalanceCase& c : kBalanceCases) {
    put(kMatrixBalance, 4, 0, c.first);
    put(kMatrixBalance, 5, 0, c.second);
    // The write goes to the channel holding the second value, yet the same results fit, because
    // opposite moves keep the sum. With 10 and -60, writing 20 asks for a rise of 80; channel 4
    // can fall only 73 to -63, so channel 5 ends at 13.
    EXPECT_EQ(set(kMatrixBalance, 5, 0, c.write), kMemNoError);
    EXPECT_EQ(get(kMatrixBalance, 5, 0), c.firstAfter) << c.first << "/" << c.second;
    EXPECT_EQ(get(kMatrixBalance, 4, 0), c.secondAfter) << c.first << "/" << c.second;
  }
}

TEST_P(GateAttenuator, MatrixBalanceHasNoChannelsOnTheDevice)
{
  if (isFixture())
    GTEST_SKIP() << "the fixture gives the matrix channels";
  EXPECT_EQ(set(kMatrixBalance, 0, 0, 10), kMemOutOfRange);
}

TEST_P(GateAttenuator, RecallSafeModesExcludeEachOther)
{
  for (quint32 e : {kSceneRecallSafeEnable, kGlobalRecallSafeEnable}) {
    reset();
    // The rules below start from this state: the plain mode on and the individual one at 0.
    ASSERT_EQ(get(e, 0, kRecallSafeMode), 1) << e;
    ASSERT_EQ(get(e, 0, kRecallSafeIndMode), 0) << e;
    // With the individual mode at 0 this would leave neither mode set, so it is refused.
    EXPECT_EQ(set(e, 0, kRecallSafeMode, 0), kMemSameParam) << e << ": not off on its own";
    EXPECT_EQ(get(e, 0, kRecallSafeMode), 1);

    // Any nonzero value here turns the plain mode off, and going back to 0 turns it on again, so
    // one of the two stays set.
    EXPECT_EQ(set(e, 0, kRecallSafeIndMode, 3), kMemNoError);
    EXPECT_EQ(get(e, 0, kRecallSafeMode), 0) << e;
    EXPECT_EQ(set(e, 0, kRecallSafeIndMode, 0), kMemNoError);
    EXPECT_EQ(get(e, 0, kRecallSafeMode), 1) << e;

    // The opposite direction: with the individual mode at 7, switching the plain mode on sets it
    // back to 0.
    EXPECT_EQ(set(e, 0, kRecallSafeIndMode, 7), kMemNoError);
    EXPECT_EQ(set(e, 0, kRecallSafeMode, 1), kMemNoError);
    EXPECT_EQ(get(e, 0, kRecallSafeIndMode), 0) << e;

    // Off is taken while the other mode is set.
    put(e, 0, kRecallSafeIndMode, 4);
    EXPECT_EQ(set(e, 0, kRecallSafeMode, 0), kMemNoError);
    EXPECT_EQ(get(e, 0, kRecallSafeIndMode), 4);

    // The enable itself has no rule.
    EXPECT_EQ(set(e, 0, 0, 1), kMemNoError);
    EXPECT_EQ(get(e, 0, kRecallSafeMode), 0);

    // During a recall no rule runs.
    reset();
    // Clearing the plain mode while the individual one is 0 is refused outside a recall. Here both
    // writes are stored as given, ending at 0 and 9.
    root->SetRecalling(1);
    EXPECT_EQ(set(e, 0, kRecallSafeMode, 0), kMemNoError) << e;
    EXPECT_EQ(set(e, 0, kRecallSafeIndMode, 9), kMemNoError);
    root->SetRecalling(0);
    EXPECT_EQ(get(e, 0, kRecallSafeMode), 0);
    EXPECT_EQ(get(e, 0, kRecallSafeIndMode), 9);
  }
}

INSTANTIATE_CONSOLE_MODELS(GateAttenuator);
