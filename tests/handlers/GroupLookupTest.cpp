// Group descriptions against the element table, the membership lookups and the group element
// handlers.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/GroupLookup.h"
#include "memAPI2/handlers/GroupProcParam.h"

namespace {

using namespace MemElem;

// Each test runs once per console model and holds the group descriptions and lookups against a
// live element table. The first test proves that enable and assign switches share parameter
// numbers, and the lookup tests rely on that when they use one number for both the scene element
// and the channel group element. The remaining tests write levels, master assigns and enables,
// then read back what reached the group levels and the faders.
class GroupLookup : public ConsoleModelTest {};

}  // namespace

TEST_P(GroupLookup, DescriptionsMatchTheElementTable)
{
  // Rows are modules and columns are kinds, so i / 4 and i % 4 pick the entry: description 6 reads
  // row 1, column 2 and expects 4 groups. Row 0 is the inputs, the one row with 8 groups in its
  // first two kinds.
  const quint32 groupCounts[5][4] = {{8, 8, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}};
  for (quint32 i = 0; i < kGroupProcParamCount; ++i) {
    const GroupProcParam& d = *GroupProcParamTable[i];
    SCOPED_TRACE(i);
    const bool input = i < 4;
    EXPECT_EQ(d.groups, groupCounts[i / 4][i % 4]);
    EXPECT_EQ(d.sceneGroup, input ? kSceneInputGroup : kSceneOutputGroup);
    EXPECT_EQ(d.firstEnable, d.firstAssign) << "enable and assign switches line up";
    // The pair element is the target's module's, and the module's kinds share it.
    EXPECT_EQ(d.pair, GroupProcParamTable[i & ~3u]->pair);
    // Clearing the low two bits of i gives the module's first description: 4, 5, 6 and 7 all
    // compare with 4.
    EXPECT_EQ(d.channelGroup, GroupProcParamTable[i & ~3u]->channelGroup);
    // Enables 0/1 default 1, assign switches 0/1 default 0, in range of both elements.
    CElement* scene = el(d.sceneGroup);
    CElement* group = el(d.channelGroup);
    for (quint32 g = 0; g < d.groups; ++g) {
      // The range checks are ASSERTs, so the test ends before the limits and defaults of a
      // parameter that does not exist are read.
      ASSERT_LT(d.firstEnable + g, scene->GetNumParams());
      ASSERT_LT(d.firstAssign + g, group->GetNumParams());
      EXPECT_EQ(scene->GetIndParamMax(d.firstEnable + g), 1);
      EXPECT_EQ(scene->GetIndParamDefault(d.firstEnable + g), 1);
      EXPECT_EQ(group->GetIndParamMax(d.firstAssign + g), 1);
      EXPECT_EQ(group->GetIndParamDefault(d.firstAssign + g), 0);
    }
    // The channel group element has a channel per channel of the target.
    EXPECT_EQ(group->GetNumChannels(), el(d.target)->GetNumChannels() == 32 ? 40u : el(d.target)->GetNumChannels());
    // Only the fader kind has a group level, and it sits right behind the assign switches: 8 + 8 +
    // 4 + 4 puts it at 24 for inputs, 4 * 4 at 16 for outputs. The other kinds must hold 0 there.
    const bool fader = i % 4 == 0, mute = i % 4 == 1;
    if (fader) {
      EXPECT_EQ(d.levelParam, input ? 24 : 16);
      EXPECT_EQ(group->GetIndParamMax(d.levelParam), 1023);
      EXPECT_EQ(el(d.target)->GetIndParamMax(0), 1023);
    } else {
      EXPECT_EQ(d.levelParam, 0);
    }
    EXPECT_EQ(d.master != nullptr, fader || mute);
    if (mute) {
      EXPECT_EQ(d.master->onElement, d.target);
      EXPECT_EQ(d.master->assignElement, d.channelGroup);
    }
  }
}

TEST_P(GroupLookup, FirstAssignedGroupDecides)
{
  // firstParam is where the kind's switches start in both kInputGroup and kSceneInputGroup. Group
  // 2 of the EQ kind is therefore parameter 22 in either element.
  struct Lookup {
    qint32 (*find)(void**, quint32);
    quint32 firstParam;
  } lookups[] = {{mem_ChFaderFindGroup, 0}, {mem_ChOnFindGroup, 8}, {mem_ChCompFindGroup, 16}, {mem_ChEQFindGroup, 20}};
  for (const Lookup& l : lookups) {
    reset();
    SCOPED_TRACE(l.firstParam);
    EXPECT_EQ(l.find(elementArray(), 11), -1) << "no group";
    put(kInputGroup, 11, l.firstParam + 2, 1);
    EXPECT_EQ(l.find(elementArray(), 11), 2);
    put(kInputGroup, 11, l.firstParam + 3, 1);
    // Group 3 stays assigned and enabled here. The lookup must stop at the lowest assigned group
    // and give -1 when that one is disabled, not go on to the next.
    put(kSceneInputGroup, 0, l.firstParam + 2, 0);
    EXPECT_EQ(l.find(elementArray(), 11), -1) << "group 2 disabled: not group 3";
    // Input channels run from 0 to 39, so 40 is the first number past the end.
    EXPECT_EQ(l.find(elementArray(), 40), -1);
  }
  // The fader groups 2 and 5 with 2 disabled.
  reset();
  // Group 5 exists only in the kinds with eight groups, so this repeats the rule with a gap
  // between the two assigned groups.
  put(kInputGroup, 6, 2, 1);
  put(kInputGroup, 6, 5, 1);
  put(kSceneInputGroup, 0, 2, 0);
  EXPECT_EQ(mem_ChFaderFindGroup(elementArray(), 6), -1);

  struct OutLookup {
    qint32 (*find)(void**, quint32, quint32);
    quint32 firstParam;
    quint32 elements[4];
  } outLookups[] = {
      {mem_OutFaderFindGroup, 0, {kBusFader, kAUXFader, kMatrixFader, kStereoFader}},
      {mem_OutOnFindGroup, 4, {kBusChannelOn, kAUXChannelOn, kMatrixChannelOn, kStereoChannelOn}},
      {mem_OutCompFindGroup, 8, {kBusComp, kAUXComp, kMatrixComp, kStereoComp}},
      {mem_OutEQFindGroup, 12, {kBusEQ, kAUXEQ, kMatrixEQ, kStereoEQ}},
  };
  // Same module order as the elements arrays above, so index m pairs a target element with the
  // group element that holds its assign switches.
  const quint32 groupElements[4] = {kBusOutGroup, kAUXOutGroup, kMatrixOutGroup, kStereoOutGroup};
  for (const OutLookup& l : outLookups) {
    for (int m = 0; m < 4; ++m) {
      reset();
      SCOPED_TRACE(l.elements[m]);
      // On a model without matrix outputs the matrix group element has no channels, and the lookup
      // must then report no group.
      const qint32 expected = el(groupElements[m])->GetNumChannels() ? 2 : -1;
      put(groupElements[m], 1, l.firstParam + 2, 1);
      EXPECT_EQ(l.find(elementArray(), l.elements[m], 1), expected);
      // Channel 1 is still assigned and the group still enabled, so the -1 can come only from the
      // element number.
      EXPECT_EQ(l.find(elementArray(), l.elements[m] + 1, 1), -1) << "not an element of the kind";
      put(kSceneOutputGroup, 0, l.firstParam + 2, 0);
      EXPECT_EQ(l.find(elementArray(), l.elements[m], 1), -1);
    }
  }
}

TEST_P(GroupLookup, GroupElementWrites)
{
  // The group level passes without linked writes.
  const qint32 fader = get(kInputFader, 3, 0);
  EXPECT_EQ(set(kInputGroup, 3, 24, 345), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 3, 24), 345);
  EXPECT_EQ(get(kInputFader, 3, 0), fader);
  // Master assigns are refused where they exist.
  const qint16 refused = isFixture() ? kMemSameParam : kMemOutOfRange;
  // 25 and 26 follow the input group level at 24, as 17 and 18 follow the output level at 16. A
  // model without these parameters answers with the range error instead.
  EXPECT_EQ(set(kInputGroup, 3, 25, 1), refused);
  EXPECT_EQ(set(kInputGroup, 3, 26, 1), refused);
  for (quint32 e : {kBusOutGroup, kAUXOutGroup, kStereoOutGroup}) {
    EXPECT_EQ(set(e, 1, 17, 1), refused) << e;
    EXPECT_EQ(set(e, 1, 18, 1), refused) << e;
  }
}

TEST_P(GroupLookup, OutputFaderGroupEnableReachesEveryModule)
{
  // Every module gets its own channel and position, so a level taken from the wrong module shows
  // up as a wrong number.
  struct Member {
    quint32 group, fader, channel;
    qint32 position;
  } members[] = {{kBusOutGroup, kBusFader, 2, 300},
                 {kAUXOutGroup, kAUXFader, 5, 400},
                 {kMatrixOutGroup, kMatrixFader, 3, 500},
                 {kStereoOutGroup, kStereoFader, 1, 600}};
  // Enables default to 1, so group 1 is switched off first. The members and fader positions are
  // put while it is off, which leaves the later write of 1 as a real change that has to bring each
  // group level to its fader.
  EXPECT_EQ(set(kSceneOutputGroup, 0, 1, 0), kMemNoError);
  for (const Member& m : members) {
    put(m.group, m.channel, 1, 1);
    put(m.fader, m.channel, 0, m.position);
  }
  EXPECT_EQ(set(kSceneOutputGroup, 0, 1, 1), kMemNoError);
  for (const Member& m : members)
    EXPECT_EQ(get(m.group, m.channel, 16), el(m.group)->GetNumChannels() ? m.position : 0) << m.group;
}

TEST_P(GroupLookup, MasterEnableRebasesEveryChannel)
{
  if (!isFixture())
    GTEST_SKIP() << "no master-enable parameters on this device";
  // The first and last input get different positions, so a loop that stops early or copies a
  // single value is caught. The test assigns neither channel to a group: the levels must follow
  // from the master enable alone.
  put(kInputFader, 0, 0, 100);
  put(kInputFader, 39, 0, 900);
  EXPECT_EQ(set(kSceneInputGroup, 0, 25, 1), kMemNoError);
  EXPECT_EQ(get(kSceneInputGroup, 0, 25), 1);
  EXPECT_EQ(get(kInputGroup, 0, 24), 100);
  EXPECT_EQ(get(kInputGroup, 39, 24), 900);
  put(kStereoFader, 1, 0, 700);
  EXPECT_EQ(set(kSceneOutputGroup, 0, 17, 1), kMemNoError);
  EXPECT_EQ(get(kStereoOutGroup, 1, 16), 700);
}

INSTANTIATE_CONSOLE_MODELS(GroupLookup);
