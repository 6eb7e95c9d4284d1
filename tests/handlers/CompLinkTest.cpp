// Compressors: the link partner, the pair partner and the dynamics-group members follow the written
// channel; the ratio and knee are held to the compressor type.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/CompLinkProcs.h"
#include "support/GroupAssignParams.h"

#include <vector>

namespace {

using namespace MemElem;
// Tests below use these numbers on the input, bus, AUX, stereo and matrix compressors alike, so
// they hold only while those elements number their parameters the same way. Number 2 is missing
// here because it is the link, which has its own constant per element.
constexpr quint32 kCompLocComp = 0, kCompOn = 1, kCompType = 3, kCompAttack = 4, kCompRatio = 6, kCompKnee = 8,
                  kCompThreshold = 9;

// Two ways of writing meet in these tests. put prepares a state past the rules under test, while
// set makes the checked write whose answer and side effects are compared. A preparation done with
// set would spread to partners and members before the test starts.
class CompLink : public ConsoleModelTest {
protected:
  // A compressor setting unlike the power-on one (type 2 keeps the ratio limit out of the way
  // of the values chosen); shift tells channels apart. The link is left alone.
  void giveComp(quint32 e, quint32 c, qint32 shift)
  {
    // Shift 1 gives location 1, type 2, attack 99, ratio 9 and threshold -301; shift 2 gives
    // location 0, type 3, attack 98, ratio 8 and threshold -302. Location and type repeat every
    // three shifts, so channels three apart differ in their times and levels but not in those two.
    const qint32 values[GroupAssignParams::kCompParams] = {2 - shift % 3, 1,           0,          1 + shift % 3,
                                                           100 - shift,   150 - shift, 10 - shift, 170 - shift,
                                                           80 - shift,    -300 - shift};
    for (quint32 p = 0; p < GroupAssignParams::kCompParams; ++p)
      if (p != Param::kInputComp::kCompLink)
        put(e, c, p, values[p]);
  }
  // The setting without the link and the skipped parameters.
  std::vector<qint32> comp(quint32 e, quint32 c, std::initializer_list<quint32> skipped = {})
  {
    // The link is left out of each comparison because giveComp does not write it, so two channels
    // with equal settings may still differ there.
    std::vector<quint32> left(skipped);
    left.push_back(Param::kInputComp::kCompLink);
    return channelValues(e, c, GroupAssignParams::kCompParams, left);
  }
};

class CompLinkFixture : public ConsoleFixtureTest {};

}  // namespace

TEST_P(CompLink, LinkOnTakesTheGroupsAndCopiesOnlyWhenUnpaired)
{
  // The last argument 0 takes channels 4 and 5 apart, which makes the link alone join them. The
  // two channels start in different groups, 2 and 0, so the loop shows that the partner loses its
  // own switch as well as gaining the new one.
  pairChannels(kInputPair, 4, 0);
  giveComp(kInputComp, 4, 1);
  giveComp(kInputComp, 5, 2);
  put(kInputGroup, 4, GroupAssignParams::kInDynamics + 2, 1);
  put(kInputGroup, 5, GroupAssignParams::kInDynamics + 0, 1);
  EXPECT_EQ(set(kInputComp, 4, Param::kInputComp::kCompLink, 1), kMemNoError);
  for (quint32 g = 0; g < 4; ++g)
    EXPECT_EQ(get(kInputGroup, 5, GroupAssignParams::kInDynamics + g), g == 2 ? 1 : 0) << g;
  EXPECT_EQ(comp(kInputComp, 5), comp(kInputComp, 4));
  EXPECT_EQ(get(kInputComp, 5, Param::kInputComp::kCompLink), 1);
  EXPECT_EQ(get(kInputComp, 4, Param::kInputComp::kCompLink), 1);

  // Paired: the switches and the link, no compressor parameter.
  reset();
  pairChannels(kInputPair, 12, 1);
  giveComp(kInputComp, 12, 1);
  giveComp(kInputComp, 13, 2);
  put(kInputGroup, 12, GroupAssignParams::kInDynamics + 1, 1);
  // Taken before the link goes on. Channels 12 and 13 hold different settings from shifts 1 and 2,
  // so a copy made by mistake would show as a change against this snapshot.
  const auto own = comp(kInputComp, 13);
  EXPECT_EQ(set(kInputComp, 12, Param::kInputComp::kCompLink, 1), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 13, GroupAssignParams::kInDynamics + 1), 1);
  EXPECT_EQ(comp(kInputComp, 13), own);
  EXPECT_EQ(get(kInputComp, 13, Param::kInputComp::kCompLink), 1);
}

TEST_P(CompLink, LinkOffIsRefusedWhilePaired)
{
  // Each row names an even channel, and channel ^ 1 gives its partner: input 6 with 7, bus 2 with
  // 3, AUX 4 with 5.
  struct Module {
    quint32 pairElement, comp, channel;
  } modules[] = {{kInputPair, kInputComp, 6}, {kBusPair, kBusComp, 2}, {kAUXPair, kAUXComp, 4}};
  for (const Module& m : modules) {
    reset();
    pairChannels(m.pairElement, m.channel, 1);
    // The link is put on both sides by hand, so the refusal below is tested against a pair that is
    // fully linked. Once the pair is undone, one write of 0 has to clear both.
    put(m.comp, m.channel, Param::kInputComp::kCompLink, 1);
    put(m.comp, m.channel ^ 1, Param::kInputComp::kCompLink, 1);
    EXPECT_EQ(set(m.comp, m.channel, Param::kInputComp::kCompLink, 0), kMemSameParam) << m.comp;
    EXPECT_EQ(get(m.comp, m.channel, Param::kInputComp::kCompLink), 1);
    pairChannels(m.pairElement, m.channel, 0);
    EXPECT_EQ(set(m.comp, m.channel, Param::kInputComp::kCompLink, 0), kMemNoError) << m.comp;
    EXPECT_EQ(get(m.comp, m.channel ^ 1, Param::kInputComp::kCompLink), 0)
        << m.comp << ": the partner's link is cleared";
  }
}

TEST_P(CompLink, StereoCompressorsAreAlwaysMirrored)
{
  // Neither link nor pair is prepared here. Channel 1 starts with ratio 8 and must end with the 9
  // of channel 0, although only the attack is written.
  giveComp(kStereoComp, 0, 1);
  giveComp(kStereoComp, 1, 2);
  EXPECT_EQ(set(kStereoComp, 0, kCompAttack, 40), kMemNoError);
  EXPECT_EQ(comp(kStereoComp, 1), comp(kStereoComp, 0)) << "the written value and the full copy";
  // The stereo outputs are always paired, so the link cannot be switched off.
  EXPECT_EQ(set(kStereoComp, 1, Param::kStereoComp::kCompLink, 1), kMemNoError);
  EXPECT_EQ(get(kStereoComp, 0, Param::kStereoComp::kCompLink), 1);
  EXPECT_EQ(set(kStereoComp, 0, Param::kStereoComp::kCompLink, 0), kMemSameParam);
  EXPECT_EQ(get(kStereoComp, 0, Param::kStereoComp::kCompLink), 1);
}

TEST_P(CompLink, RatioAndKneeByType)
{
  // Types 2 and 3 hold the ratio to at most 14 and leave the knee alone; types 0 and 1 hold the
  // knee to at most 5 and leave the ratio alone. The rows with 13 and 4 show that a value under
  // the limit is stored as written. The write answers kMemNoError even when the stored value was
  // lowered.
  struct Case {
    qint32 type;
    quint32 param;
    qint32 write, stored;
  } cases[] = {
      {0, kCompRatio, 15, 15}, {1, kCompRatio, 15, 15}, {2, kCompRatio, 15, 14}, {3, kCompRatio, 15, 14},
      {2, kCompRatio, 13, 13}, {0, kCompKnee, 30, 5},   {1, kCompKnee, 30, 5},   {2, kCompKnee, 30, 30},
      {3, kCompKnee, 30, 30},  {0, kCompKnee, 4, 4},
  };
  for (quint32 e : {kInputComp, kBusComp, kAUXComp, kStereoComp})
    for (const Case& c : cases) {
      reset();
      put(e, 1, kCompType, c.type);
      EXPECT_EQ(set(e, 1, c.param, c.write), kMemNoError);
      EXPECT_EQ(get(e, 1, c.param), c.stored) << e << " type " << c.type << " param " << c.param;
    }
}

TEST_P(CompLink, TypeChangeCorrectsTheStoredKneeOrRatioFirst)
{
  // Only channel 6 is given values by hand; whatever channel 7 shows comes from the pair. The
  // correction must come before the copy: with the order turned round, the partner would receive
  // knee 30 together with type 0, which allows 5 at most.
  pairChannels(kInputPair, 6, 1);
  put(kInputComp, 6, kCompType, 2);
  put(kInputComp, 6, kCompKnee, 30);
  EXPECT_EQ(set(kInputComp, 6, kCompType, 0), kMemNoError);
  EXPECT_EQ(get(kInputComp, 6, kCompKnee), 5);
  EXPECT_EQ(get(kInputComp, 7, kCompType), 0);
  EXPECT_EQ(get(kInputComp, 7, kCompKnee), 5) << "the partner takes the corrected knee";

  // The same the other way: ratio 15 is allowed under type 0, and the change to type 3 lowers it
  // to 14 on both channels.
  put(kInputComp, 6, kCompRatio, 15);
  EXPECT_EQ(set(kInputComp, 6, kCompType, 3), kMemNoError);
  EXPECT_EQ(get(kInputComp, 6, kCompRatio), 14);
  EXPECT_EQ(get(kInputComp, 7, kCompRatio), 14);
  // Knee 30 stays with a compander type.
  put(kInputComp, 6, kCompKnee, 30);
  EXPECT_EQ(set(kInputComp, 6, kCompType, 2), kMemNoError);
  EXPECT_EQ(get(kInputComp, 6, kCompKnee), 30);
}

TEST_P(CompLink, GroupMembersAndPartnerByRecallKind)
{
  enum Recall { None, Scene, Any };
  // Outside a recall a member takes the written value and the rest of the setting. During a scene
  // recall it takes nothing, and under the general recalling flag just the written value.
  struct Case {
    Recall recall;
    bool membersFollow, fullCopy;
  } cases[] = {{None, true, true}, {Scene, false, false}, {Any, true, false}};
  for (const Case& c : cases) {
    reset();
    pairChannels(kInputPair, 0, 1);
    for (quint32 m : {0u, 3u, 6u})
      put(kInputGroup, m, GroupAssignParams::kInDynamics + 1, 1);
    // Channel 1 is the pair partner, 3 and 6 are group members, and 9 belongs to neither and must
    // stay as it is. The attacks start at 99, 98, 96, 93 and 90, so a 33 can only come from the
    // write.
    for (quint32 ch : {0u, 1u, 3u, 6u, 9u})
      giveComp(kInputComp, ch, ch + 1);
    // Shifts 1, 4 and 7 all give location 1, so channels 0, 3 and 6 would agree without any copy.
    // Setting 0 against 2 makes a copied location visible.
    put(kInputComp, 0, kCompLocComp, 0);
    put(kInputComp, 3, kCompLocComp, 2);
    put(kInputComp, 6, kCompLocComp, 2);
    // The attack is left out because it may follow the write during a recall, while the rest must
    // stay unchanged.
    const auto member = comp(kInputComp, 3, {kCompAttack});
    const auto other = comp(kInputComp, 9);
    if (c.recall == Scene)
      root->SetSceneRecalling(1);
    if (c.recall == Any)
      root->SetRecalling(1);
    EXPECT_EQ(set(kInputComp, 0, kCompAttack, 33), kMemNoError);
    // Both flags are dropped whichever was set, so that the next case prepares its channels
    // outside a recall.
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
    const auto written = comp(kInputComp, 0, {kCompAttack, kCompLocComp});
    for (quint32 m : {3u, 6u}) {
      EXPECT_EQ(get(kInputComp, m, kCompAttack) == 33, c.membersFollow) << c.recall << " member " << m;
      if (c.fullCopy) {
        EXPECT_EQ(comp(kInputComp, m, {kCompAttack, kCompLocComp}), written) << m;
        EXPECT_NE(get(kInputComp, m, kCompLocComp), get(kInputComp, 0, kCompLocComp))
            << "the group copy never carries kCompLocComp";
      }
    }
    if (!c.fullCopy) {
      EXPECT_EQ(comp(kInputComp, 3, {kCompAttack}), member) << c.recall;
    }
    // The partner follows in every case, with the full copy only outside a recall.
    EXPECT_EQ(get(kInputComp, 1, kCompAttack), 33) << c.recall;
    // The partner's full copy includes the location, so nothing but the link is skipped here.
    // During a recall the attack matches but the other parameters keep their shift 2 values.
    EXPECT_EQ(comp(kInputComp, 1) == comp(kInputComp, 0), c.recall == None) << c.recall;
    EXPECT_EQ(comp(kInputComp, 9), other);
  }
}

TEST_P(CompLink, LocationReachesThePartnerOnly)
{
  pairChannels(kInputPair, 2, 0);
  // The link is on at the written channel alone; channel 3 follows without holding a link of its
  // own.
  put(kInputComp, 2, Param::kInputComp::kCompLink, 1);
  put(kInputGroup, 2, GroupAssignParams::kInDynamics + 0, 1);
  put(kInputGroup, 8, GroupAssignParams::kInDynamics + 0, 1);
  EXPECT_EQ(set(kInputComp, 2, kCompLocComp, 2), kMemNoError);
  EXPECT_EQ(get(kInputComp, 3, kCompLocComp), 2) << "the link partner";
  EXPECT_EQ(get(kInputComp, 8, kCompLocComp), 1) << "no group member";
}

TEST_P(CompLink, DisabledGroupIsNoGroup)
{
  put(kInputGroup, 2, GroupAssignParams::kInDynamics + 3, 1);
  put(kInputGroup, 8, GroupAssignParams::kInDynamics + 3, 1);
  // Both channels keep their membership; just the group's own switch goes off. Channel 8 then
  // stays at its power-on threshold of -80.
  put(kSceneInputGroup, 0, GroupAssignParams::kInDynamics + 3, 0);
  EXPECT_EQ(set(kInputComp, 2, kCompThreshold, -100), kMemNoError);
  EXPECT_EQ(get(kInputComp, 8, kCompThreshold), -80);
}

TEST_P(CompLink, OutputGroupSpansBusesAUXAndStereo)
{
  // AUX 2 and bus 2 in output dynamics group 1: only the AUX itself is skipped.
  pairChannels(kAUXPair, 2, 0);
  // AUX and bus share the channel number 2 on purpose. A walk that skipped the writer by channel
  // number alone would miss the bus.
  pairChannels(kBusPair, 2, 0);
  put(kAUXOutGroup, 2, GroupAssignParams::kOutDynamics + 1, 1);
  put(kBusOutGroup, 2, GroupAssignParams::kOutDynamics + 1, 1);
  put(kStereoOutGroup, 1, GroupAssignParams::kOutDynamics + 1, 1);
  giveComp(kAUXComp, 2, 1);
  giveComp(kBusComp, 2, 2);
  giveComp(kStereoComp, 1, 3);
  // Shift 2 gives the bus location 0 while the AUX holds 1, so the value kept here differs from
  // the one a full copy would bring.
  const qint32 busLocation = get(kBusComp, 2, kCompLocComp);
  EXPECT_EQ(set(kAUXComp, 2, kCompRatio, 2), kMemNoError);
  EXPECT_EQ(comp(kBusComp, 2, {kCompLocComp}), comp(kAUXComp, 2, {kCompLocComp}));
  EXPECT_EQ(get(kBusComp, 2, kCompLocComp), busLocation);
  EXPECT_EQ(get(kStereoComp, 1, kCompRatio), 2);
  // A direct write to a stereo output is mirrored, but a write arriving through the group is not
  // passed on. Channel 0 therefore keeps the power-on ratio of 6.
  EXPECT_EQ(get(kStereoComp, 0, kCompRatio), 6) << "a member's partner is no member";
  EXPECT_EQ(get(kAUXComp, 3, kCompRatio), 6) << "the unpaired, unlinked AUX partner stays";
}

TEST_P(CompLink, WritesToInputsWithoutCompressorFailSilently)
{
  put(kInputGroup, 3, GroupAssignParams::kInDynamics + 0, 1);
  // Input 35 can join a dynamics group, yet the compressor element ends at channel 31. The failed
  // write to that member must not change the answer for channel 3.
  put(kInputGroup, 35, GroupAssignParams::kInDynamics + 0, 1);
  EXPECT_EQ(set(kInputComp, 3, kCompOn, 1), kMemNoError);
  EXPECT_EQ(get(kInputComp, 3, kCompOn), 1);
  EXPECT_EQ(el(kInputComp)->GetNumChannels(), 32u);
}

TEST_P(CompLink, FullCopyLeavesOutTheLinkTheSkippedParameterAndForGroupsTheLocation)
{
  struct Case {
    quint8 groupFlag;
    bool recalling;
  } cases[] = {{0, false}, {1, false}, {0, true}};
  for (const Case& c : cases) {
    reset();
    // The source has location 1, attack 99 and link on; the target has location 0, attack 98 and
    // link off. Each parameter that can be left out thus differs beforehand, and equality
    // afterwards proves a copy.
    giveComp(kBusComp, 3, 1);
    put(kBusComp, 3, Param::kBusComp::kCompLink, 1);
    giveComp(kInputComp, 10, 2);
    const auto before = comp(kInputComp, 10);
    root->SetRecalling(c.recalling ? 1 : 0);
    // The arguments run source element, skipped parameter, source channel, target element, target
    // channel, mask and group flag. With the flag at 1 the location stays behind as well.
    ForceCopyCompParam(elementArray(), kBusComp, kCompAttack, 3, kInputComp, 10, 4095, c.groupFlag);
    root->SetRecalling(0);
    if (c.recalling) {
      EXPECT_EQ(comp(kInputComp, 10), before) << "nothing during a recall";
      continue;
    }
    EXPECT_EQ(get(kInputComp, 10, Param::kInputComp::kCompLink), 0);
    EXPECT_NE(get(kInputComp, 10, kCompAttack), get(kBusComp, 3, kCompAttack));
    EXPECT_EQ(get(kInputComp, 10, kCompLocComp) == get(kBusComp, 3, kCompLocComp), c.groupFlag == 0);
    EXPECT_EQ(comp(kInputComp, 10, {kCompAttack, kCompLocComp}), comp(kBusComp, 3, {kCompAttack, kCompLocComp}));
  }
}

TEST_P(CompLink, MatrixCompressorHasNoChannelsOnTheDevice)
{
  if (isFixture())
    GTEST_SKIP() << "the fixture gives the matrix channels";
  EXPECT_EQ(set(kMatrixComp, 0, kCompAttack, 10), kMemOutOfRange);
}

TEST_F(CompLinkFixture, MatrixCompressorFollowsTheOutputRule)
{
  // Matrix 5 and bus 1 are both in the written channel's group, but just the bus follows. Matrix 2
  // is in no group and follows as the partner of 3.
  put(kMatrixOutGroup, 3, GroupAssignParams::kOutDynamics + 0, 1);
  put(kMatrixOutGroup, 5, GroupAssignParams::kOutDynamics + 0, 1);
  put(kBusOutGroup, 1, GroupAssignParams::kOutDynamics + 0, 1);
  EXPECT_EQ(set(kMatrixComp, 3, kCompAttack, 90), kMemNoError);
  EXPECT_EQ(get(kBusComp, 1, kCompAttack), 90) << "a bus member";
  EXPECT_EQ(get(kMatrixComp, 5, kCompAttack), 60) << "matrix members are not walked";
  EXPECT_EQ(get(kMatrixComp, 2, kCompAttack), 90) << "matrix outputs are always paired";
  // Link off is refused while paired.
  put(kMatrixComp, 3, Param::kMatrixComp::kCompLink, 1);
  EXPECT_EQ(set(kMatrixComp, 3, Param::kMatrixComp::kCompLink, 0), kMemSameParam);
  // A ratio past the compander limit.
  put(kMatrixComp, 3, kCompType, 3);
  // Type 3 was put on matrix 3 alone, so bus 1 can only get it from the copy that this ratio write
  // sets off. The bus must receive the held 14, not the 15 that was written.
  EXPECT_EQ(set(kMatrixComp, 3, kCompRatio, 15), kMemNoError);
  EXPECT_EQ(get(kMatrixComp, 3, kCompRatio), 14);
  EXPECT_EQ(get(kBusComp, 1, kCompRatio), 14);
  EXPECT_EQ(get(kBusComp, 1, kCompType), 3) << "through the full copy";
}

TEST_F(CompLinkFixture, AnOutputJoiningLinkTakesTheGroupSwitches)
{
  // With the pair switch put to 0, the link alone joins 6 and 7. Channel 7 is given no group by
  // hand, so its switch for group 2 has to come from channel 6.
  put(kMatrixPair, 6, 0, 0);
  put(kMatrixOutGroup, 6, GroupAssignParams::kOutDynamics + 2, 1);
  EXPECT_EQ(set(kMatrixComp, 6, Param::kMatrixComp::kCompLink, 1), kMemNoError);
  EXPECT_EQ(get(kMatrixOutGroup, 7, GroupAssignParams::kOutDynamics + 2), 1);
  EXPECT_EQ(get(kMatrixComp, 7, Param::kMatrixComp::kCompLink), 1);
}

// The TEST_P cases get their console models here and would have nothing to run on without it. The
// CompLinkFixture tests are TEST_F and do not depend on it.
INSTANTIATE_CONSOLE_MODELS(CompLink);
