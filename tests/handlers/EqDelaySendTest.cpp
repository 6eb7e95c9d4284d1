// EQ groups and pairs with their display marking, paired delays, the AUX type reset of the input
// sends and the sends to a matrix pair.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"
#include "support/GroupAssignParams.h"

#include <set>

namespace {

using namespace MemElem;
constexpr quint32 kEQMode = 0, kEQLowQ = 1, kEQLowG = 3, kEQHPFOn = 4, kEQLowMidG = 7, kEQHiMidG = 10, kEQHiQ = 11,
                  kEQHiG = 13, kEQLPFOn = 14;
constexpr quint32 kSceneDelayMode = 18, kInputDelay = 32, kBusDelay = 46, kAUXDelay = 60, kMatrixDelay = 72,
                  kStereoDelay = 82;
constexpr quint32 kBusToMatrix = 47, kAUXToMatrix = 61, kStereoToMatrix = 83;
// The dirty bit that the EQ tests watch.
constexpr quint32 kDisplaySet = 8;
// 4095 without bit 8 is 4087. A mark found in the display set after such a write was therefore
// made by the handler, not by the write.
constexpr quint32 kWithoutDisplay = 4095 & ~kDisplaySet;  // the write itself leaves the display set alone

// Written over the base class so that the model-parameterised tests and the fixture-only tests
// share the helpers. The base depends on Base, so its members need this-> to be found.
template <class Base>
class EqHelpers : public Base {
protected:
  // Call it after the setup and just before the write under test, or marks left by the setup would
  // be counted as results.
  void clearDisplay(std::initializer_list<quint32> eqElements)
  {
    for (quint32 e : eqElements)
      this->el(e)->ResetAllParamDirty(kDisplaySet);
  }
  // The parameters of one EQ channel marked in the display set.
  std::set<quint32> marked(quint32 e, quint32 c)
  {
    std::set<quint32> s;
    for (quint32 p = 0; p < GroupAssignParams::kEQParams; ++p)
      if (this->el(e)->GetIndParamDirty(c, p, kDisplaySet, 0))
        s.insert(p);
    return s;
  }
};

class EqDelaySend : public EqHelpers<ConsoleModelTest> {};
// For tests that need matrix channels, which only the fixture model has.
class EqDelaySendFixture : public EqHelpers<ConsoleFixtureTest> {};

// What a change of the EQ mode marks: the gain of each of the four bands.
const std::set<quint32> kGains = {kEQLowG, kEQLowMidG, kEQHiMidG, kEQHiG};

}  // namespace

TEST_P(EqDelaySend, QEnteringOrLeavingAFilterMarksTheDisplay)
{
  // A low Q going from 20 to 44 becomes a high-pass and marks that switch; going back marks the
  // low gain. At 43 either Q becomes a low-pass, but only the high Q marks its gain on leaving.
  // Values 41 and 42 mark nothing, nor does a plain gain change.
  struct Case {
    quint32 param;
    qint32 stored, write;
    std::set<quint32> marks;
  } cases[] = {
      {kEQLowQ, 20, 44, {kEQHPFOn}}, {kEQLowQ, 44, 20, {kEQLowG}}, {kEQLowQ, 20, 43, {kEQLPFOn}}, {kEQLowQ, 43, 20, {}},
      {kEQLowQ, 20, 41, {}},         {kEQHiQ, 20, 43, {kEQLPFOn}}, {kEQHiQ, 43, 20, {kEQHiG}},    {kEQHiQ, 20, 42, {}},
      {kEQMode, 0, 1, kGains},       {kEQHiG, 0, 30, {}},
  };
  for (const Case& c : cases) {
    reset();
    // Unpaired, so the channel is tested without a partner's marks or values coming in.
    pairChannels(kInputPair, 3, 0);
    // The stored value goes in before the marks are cleared, because the marking depends on both
    // the old and the new Q.
    put(kInputEQ, 3, c.param, c.stored);
    clearDisplay({kInputEQ});
    const qint32 hpf = get(kInputEQ, 3, kEQHPFOn), lowGain = get(kInputEQ, 3, kEQLowG);
    EXPECT_EQ(set(kInputEQ, 3, c.param, c.write, kWithoutDisplay), kMemNoError);
    EXPECT_EQ(marked(kInputEQ, 3), c.marks) << c.param << ": " << c.stored << " to " << c.write;
    EXPECT_EQ(get(kInputEQ, 3, kEQHPFOn), hpf) << "marking changes no value";
    EXPECT_EQ(get(kInputEQ, 3, kEQLowG), lowGain);
    EXPECT_EQ(get(kInputEQ, 3, c.param), c.write);
  }
}

TEST_P(EqDelaySend, ModeMarksGroupAndPartner)
{
  // Channel 1 can be reached only through the pair, 9 and 35 only through EQ group 2. Channel 4 is
  // in neither and serves as the control.
  pairChannels(kInputPair, 0, 1);
  put(kInputGroup, 0, GroupAssignParams::kInEQ + 2, 1);
  put(kInputGroup, 9, GroupAssignParams::kInEQ + 2, 1);
  put(kInputGroup, 35, GroupAssignParams::kInEQ + 2, 1);
  clearDisplay({kInputEQ});
  EXPECT_EQ(set(kInputEQ, 0, kEQMode, 1, kWithoutDisplay), kMemNoError);
  for (quint32 c : {0u, 1u, 9u, 35u}) {
    EXPECT_EQ(get(kInputEQ, c, kEQMode), 1) << c;
    EXPECT_EQ(marked(kInputEQ, c), kGains) << c;  // linked writes carry the write's own mask
  }
  EXPECT_EQ(get(kInputEQ, 4, kEQMode), 0);
  EXPECT_TRUE(marked(kInputEQ, 4).empty());
}

TEST_P(EqDelaySend, SceneRecallReachesThePartnerOnly)
{
  // Kind 0 raises the scene recall flag and kind 1 the general one. Channel 7 is the partner of
  // channel 6, and channel 20 shares its EQ group.
  for (int kind = 0; kind < 2; ++kind) {
    reset();
    pairChannels(kInputPair, 6, 1);
    put(kInputGroup, 6, GroupAssignParams::kInEQ + 0, 1);
    put(kInputGroup, 20, GroupAssignParams::kInEQ + 0, 1);
    if (kind == 0)
      root->SetSceneRecalling(1);
    else
      root->SetRecalling(1);
    EXPECT_EQ(set(kInputEQ, 6, kEQHiG, 50), kMemNoError);
    // Both flags are lowered whichever was raised, so the next pass begins without either.
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
    EXPECT_EQ(get(kInputEQ, 7, kEQHiG), 50) << kind;
    EXPECT_EQ(get(kInputEQ, 20, kEQHiG), kind == 0 ? 0 : 50) << "a library recall still reaches the group";
  }
}

TEST_P(EqDelaySend, BusGroupWithAUXAndStereoMarksOnTheirOwnElements)
{
  // With the bus and AUX pairs off, a change on bus 5 or AUX 0 could not be put down to pairing.
  // The group is the only link between the three channels.
  pairChannels(kBusPair, 4, 0);
  pairChannels(kAUXPair, 1, 0);
  put(kBusOutGroup, 4, GroupAssignParams::kOutEQ + 0, 1);
  put(kAUXOutGroup, 1, GroupAssignParams::kOutEQ + 0, 1);
  put(kStereoOutGroup, 0, GroupAssignParams::kOutEQ + 0, 1);
  clearDisplay({kBusEQ, kAUXEQ, kStereoEQ});
  // The partners' values are read here rather than assumed, as the test only needs them to stay
  // the same.
  const long stereoPartner = get(kStereoEQ, 1, kEQLowQ);
  const long busPartner = get(kBusEQ, 5, kEQLowQ);
  EXPECT_EQ(set(kBusEQ, 4, kEQLowQ, 44, kWithoutDisplay), kMemNoError);
  EXPECT_EQ(get(kAUXEQ, 1, kEQLowQ), 44);
  EXPECT_EQ(get(kStereoEQ, 0, kEQLowQ), 44);
  EXPECT_EQ(get(kStereoEQ, 1, kEQLowQ), stereoPartner) << "the stereo member's partner is not a member";
  EXPECT_EQ(get(kBusEQ, 5, kEQLowQ), busPartner);
  const std::set<quint32> hpf = {kEQHPFOn};
  EXPECT_EQ(marked(kBusEQ, 4), hpf);
  EXPECT_EQ(marked(kAUXEQ, 1), hpf);
  EXPECT_EQ(marked(kStereoEQ, 0), hpf);

  // Leaving the filter: the members are compared after their linked write, so only the written
  // channel marks its gain.
  clearDisplay({kBusEQ, kAUXEQ, kStereoEQ});
  EXPECT_EQ(set(kBusEQ, 4, kEQLowQ, 20, kWithoutDisplay), kMemNoError);
  EXPECT_EQ(marked(kBusEQ, 4), std::set<quint32>{kEQLowG});
  EXPECT_TRUE(marked(kAUXEQ, 1).empty());
  EXPECT_TRUE(marked(kStereoEQ, 0).empty());
  EXPECT_EQ(get(kAUXEQ, 1, kEQLowQ), 20);
}

TEST_P(EqDelaySend, StereoEQIsAlwaysMirrored)
{
  clearDisplay({kStereoEQ});
  // Written on channel 1 to show that the mirroring also runs towards channel 0. No pair switch or
  // group is set up for it.
  EXPECT_EQ(set(kStereoEQ, 1, kEQMode, 1, kWithoutDisplay), kMemNoError);
  EXPECT_EQ(get(kStereoEQ, 0, kEQMode), 1);
  EXPECT_EQ(marked(kStereoEQ, 0), kGains);
  EXPECT_EQ(marked(kStereoEQ, 1), kGains);
}

namespace {

// The index of the delay time differs: 3 on the inputs, 1 on the outputs. The pair element is what
// the tests switch to link the two channels.
struct DelayModule {
  quint32 delay, pairElement, time;
};
const DelayModule kDelayModules[] = {
    {kInputDelay, kInputPair, 3}, {kBusDelay, kBusPair, 1}, {kAUXDelay, kAUXPair, 1}, {kStereoDelay, kStereoPair, 1}};

}  // namespace

TEST_P(EqDelaySend, PairedDelaysKeepTheirDifference)
{
  for (const DelayModule& m : kDelayModules) {
    // Taken from the element, so the rows hold for whatever maximum the module has.
    const qint32 max = el(m.delay)->GetIndParamMax(m.time);
    // Both delays move by the same amount, cut to what the partner has left. In the second row the
    // partner can rise by max - 400, so the first channel ends at 100 + max - 400 = max - 300. In
    // the third a fall of 200 is cut to 50. When nothing is left, the write is answered with
    // kMemSameParam and both stay.
    struct Case {
      qint32 first, second, write, firstAfter, secondAfter;
      qint16 result;
      // clang-format off
        } cases[] = {
            {100, 400, 300, 300, 600, kMemNoError},
            {100, 400, max, max - 300, max, kMemNoError}, // the partner reaches its maximum first
            {300, 50, 100, 250, 0, kMemNoError},           // down, shortened at the partner's minimum
            {100, max, 200, 100, max, kMemSameParam},      // the partner is at its maximum
            {300, 0, 100, 300, 0, kMemSameParam},          // or at its minimum
        };
    // clang-format on
    for (const Case& c : cases) {
      reset();
      // The stereo outputs move together without this test setting their pair switch.
      if (m.pairElement != kStereoPair)
        pairChannels(m.pairElement, 0, 1);
      put(m.delay, 0, m.time, c.first);
      put(m.delay, 1, m.time, c.second);
      EXPECT_EQ(set(m.delay, 0, m.time, c.write), c.result) << m.delay << " " << c.write;
      EXPECT_EQ(get(m.delay, 0, m.time), c.firstAfter) << m.delay << " " << c.first << "/" << c.second;
      EXPECT_EQ(get(m.delay, 1, m.time), c.secondAfter) << m.delay << " " << c.first << "/" << c.second;
    }
  }
}

TEST_P(EqDelaySend, DelaysAreFreeOutsideTheRule)
{
  // Each value lifts the rule for one reason while the other conditions still hold, so a failure
  // points to that reason.
  enum Why { DelayModeOff, Recalling, Unpaired, OtherParameter };
  for (const DelayModule& m : kDelayModules)
    for (Why why : {DelayModeOff, Recalling, Unpaired, OtherParameter}) {
      // The stereo delays get no unpaired case, as the test does not switch their pair.
      if (why == Unpaired && m.pairElement == kStereoPair)
        continue;
      reset();
      if (m.pairElement != kStereoPair)
        pairChannels(m.pairElement, 0, why == Unpaired ? 0 : 1);
      put(m.delay, 0, m.time, 100);
      put(m.delay, 1, m.time, 400);
      if (why == DelayModeOff) {
        EXPECT_EQ(set(kSceneDelayMode, 0, 0, 0), kMemNoError);
      }
      if (why == Recalling)
        root->SetRecalling(1);
      const quint32 param = why == OtherParameter ? 0 : m.time;
      // Under the rule, taking the time from 100 to 1 would pull the partner from 400 to 301. It
      // must stay at 400. For OtherParameter the write goes to index 0, which must not be copied
      // either.
      EXPECT_EQ(set(m.delay, 0, param, 1), kMemNoError) << m.delay << " " << why;
      root->SetRecalling(0);
      EXPECT_EQ(get(m.delay, 1, m.time), 400) << m.delay << " " << why;
      EXPECT_EQ(get(m.delay, 1, 0), 0) << m.delay << " " << why;
    }
}

TEST_P(EqDelaySend, AUXTypeResetsEveryInputsSend)
{
  // AUX 3 (index 2) paired with AUX 4; sends 3a on, 3a + 1 pre, 3a + 2 level.
  pairChannels(kAUXPair, 2, 1);
  // Parameters 6 to 11 are the sends to AUX 3 and 4. They begin at on 1, pre 1 and level 500, so
  // that the first type change has to alter all three.
  for (quint32 i = 0; i < 40; ++i)
    for (quint32 p = 6; p < 12; ++p)
      put(kInputAUX, i, p, p % 3 == 2 ? 500 : 1);
  put(kInputAUX, 7, 3, 1);  // AUX 2's send stays
  // The rows run in order with no reset between them: type 1 switches the sends off at level 823,
  // then type 0 switches them on at level 0. Pre is 0 after both.
  struct Case {
    qint32 type, on, pre, level;
  } cases[] = {{1, 0, 0, 823}, {0, 1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(set(kAUXType, 2, 0, c.type), kMemNoError);
    EXPECT_EQ(get(kAUXType, 3, 0), c.type);
    for (quint32 i = 0; i < 40; ++i)
      for (quint32 a : {2u, 3u}) {
        EXPECT_EQ(get(kInputAUX, i, 3 * a), c.on) << i << " AUX " << a + 1;
        EXPECT_EQ(get(kInputAUX, i, 3 * a + 1), c.pre) << i << " AUX " << a + 1;
        EXPECT_EQ(get(kInputAUX, i, 3 * a + 2), c.level) << i << " AUX " << a + 1;
      }
  }
  EXPECT_EQ(get(kInputAUX, 7, 3), 1);

  // Unpaired, AUX 4 keeps its type and sends.
  reset();
  pairChannels(kAUXPair, 2, 0);
  // Parameter 11 is 3 * 3 + 2, the level to AUX 4. It must survive, while parameter 8, the level
  // to AUX 3, is reset.
  put(kInputAUX, 5, 11, 500);
  EXPECT_EQ(set(kAUXType, 2, 0, 1), kMemNoError);
  EXPECT_EQ(get(kAUXType, 3, 0), 0);
  EXPECT_EQ(get(kInputAUX, 5, 11), 500);
  EXPECT_EQ(get(kInputAUX, 5, 8), 823);
}

TEST_P(EqDelaySend, MatrixElementsHaveNoChannelsOnTheDevice)
{
  if (isFixture())
    GTEST_SKIP() << "the fixture gives the matrix and its sends channels";
  // The cast gives every item in the braces the same type, which the loop needs to deduce the
  // list.
  for (quint32 e : {quint32(kMatrixEQ), kMatrixDelay, kBusToMatrix, kAUXToMatrix, kStereoToMatrix})
    EXPECT_EQ(set(e, 0, 1, 1), kMemOutOfRange) << e;
}

TEST_F(EqDelaySendFixture, MatrixSendsToAMatrixPair)
{
  // The other matrix of the pair is always two parameters away, at param ^ 2: 5 gives 7, 6 gives 4
  // and 15 gives 13. Sends from a bus are refused, so both of its parameters stay at 0.
  struct Case {
    quint32 element, channel, param;
    qint16 result;
    quint32 other;  // the same send to the other matrix of the pair
    // clang-format off
    } cases[] = {
        {kAUXToMatrix, 4, 5, kMemNoError, 7},    {kAUXToMatrix, 4, 6, kMemNoError, 4},
        {kAUXToMatrix, 4, 0, kMemNoError, 2},    {kAUXToMatrix, 4, 15, kMemNoError, 13},
        {kStereoToMatrix, 1, 9, kMemNoError, 11}, {kBusToMatrix, 2, 5, kMemSameParam, 7},
    };
  // clang-format on
  for (const Case& c : cases) {
    reset();
    // AUX 4 and 5 are unpaired explicitly, so that only the matrix side of the rule can copy the
    // send.
    put(kAUXPair, 4, 0, 0);
    put(kAUXPair, 5, 0, 0);
    // Even parameters are written with 1, odd ones with 300. Both differ from the 0 expected where
    // nothing is copied.
    const qint32 v = c.param % 2 ? 300 : 1;
    EXPECT_EQ(set(c.element, c.channel, c.param, v), c.result) << c.element << " " << c.param;
    const qint32 expected = c.result == kMemNoError ? v : 0;
    EXPECT_EQ(get(c.element, c.channel, c.param), expected) << c.element << " " << c.param;
    EXPECT_EQ(get(c.element, c.channel, c.other), expected) << c.element << " " << c.param;
    EXPECT_EQ(get(c.element, c.channel ^ 1, c.param), 0) << "an unpaired AUX, a stereo output";
  }
  // A paired AUX sends the same to both matrices from both channels.
  put(kAUXPair, 0, 0, 1);
  put(kAUXPair, 1, 0, 1);
  EXPECT_EQ(set(kAUXToMatrix, 0, 5, 300), kMemNoError);
  for (quint32 c : {0u, 1u})
    for (quint32 p : {5u, 7u})
      EXPECT_EQ(get(kAUXToMatrix, c, p), 300) << c << " " << p;
  EXPECT_EQ(get(kAUXToMatrix, 0, 3), 0);
}

TEST_F(EqDelaySendFixture, MatrixEQFollowsTheOutputRule)
{
  // Matrix 2, matrix 6 and bus 0 share output EQ group 1. Matrix 6 is there to show that group
  // membership alone does not bring it the change, while matrix 3 gets it as the partner.
  put(kMatrixOutGroup, 2, GroupAssignParams::kOutEQ + 1, 1);
  put(kMatrixOutGroup, 6, GroupAssignParams::kOutEQ + 1, 1);
  put(kBusOutGroup, 0, GroupAssignParams::kOutEQ + 1, 1);
  clearDisplay({kMatrixEQ, kBusEQ});
  EXPECT_EQ(set(kMatrixEQ, 2, kEQMode, 1, kWithoutDisplay), kMemNoError);
  EXPECT_EQ(get(kBusEQ, 0, kEQMode), 1) << "a bus member";
  EXPECT_EQ(marked(kBusEQ, 0), kGains);
  EXPECT_EQ(get(kMatrixEQ, 6, kEQMode), 0) << "matrix members are not walked";
  EXPECT_EQ(get(kMatrixEQ, 3, kEQMode), 1) << "matrix outputs are always paired";
  EXPECT_EQ(marked(kMatrixEQ, 3), kGains);
  EXPECT_EQ(marked(kMatrixEQ, 2), kGains);
}

TEST_F(EqDelaySendFixture, MatrixDelaysKeepTheirDifference)
{
  const qint32 max = el(kMatrixDelay)->GetIndParamMax(1);
  ASSERT_EQ(max, 43400);
  put(kMatrixDelay, 4, 1, 100);
  put(kMatrixDelay, 5, 1, 400);
  // The partner can rise by 43400 - 400 = 43000, so channel 4 goes from 100 to 43100.
  EXPECT_EQ(set(kMatrixDelay, 4, 1, max), kMemNoError);
  EXPECT_EQ(get(kMatrixDelay, 4, 1), max - 300);
  EXPECT_EQ(get(kMatrixDelay, 5, 1), max);
  EXPECT_EQ(set(kMatrixDelay, 4, 1, max), kMemSameParam);
  // Down, shortened where the partner reaches 0.
  EXPECT_EQ(set(kMatrixDelay, 5, 1, 200), kMemNoError);
  EXPECT_EQ(get(kMatrixDelay, 4, 1), 0);
  EXPECT_EQ(get(kMatrixDelay, 5, 1), 300);
}

INSTANTIATE_CONSOLE_MODELS(EqDelaySend);
