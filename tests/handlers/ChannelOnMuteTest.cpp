// Channel on: the members of a mute group toggle together, outside a group the pair partner
// follows, group masters hold the effective states.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/GroupMasterSetters.h"
#include "memAPI2/handlers/mem_ResetAllMuteGroupInput.h"
#include "memAPI2/handlers/mem_ResetAllMuteGroupOutput.h"

namespace {

using namespace MemElem;
constexpr quint32 kInMute = 8, kOutMute = 4;  // first mute assign parameters
constexpr quint32 kInMuteGrpMaster = 92, kOutMuteGrpMaster = 94, kUserAssignableLayer = 222;

class ChannelOn : public ConsoleModelTest {};
class MasterMute : public ConsoleFixtureTest {};

}  // namespace

TEST_P(ChannelOn, PairedInputOutsideAGroupTakesItsPartner)
{
  put(kInputPair, 3, 0, 1);
  EXPECT_EQ(set(kInputChannelOn, 3, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputChannelOn, 2, 0), 0);
  // The effective states follow where the layout stores them; otherwise they read 1.
  EXPECT_EQ(get(kInputChannelDSPOn, 3, 0), isFixture() ? 0 : 1);
  EXPECT_EQ(get(kInputChannelDSPOn, 2, 0), isFixture() ? 0 : 1);
  EXPECT_EQ(set(kInputChannelOn, 5, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputChannelOn, 4, 0), 1) << "unpaired";
}

TEST_P(ChannelOn, MuteGroupMembersToggle)
{
  for (quint32 c : {1u, 4u, 9u})
    put(kInputGroup, c, kInMute + 0, 1);
  put(kInputChannelOn, 9, 0, 0);
  EXPECT_EQ(set(kInputChannelOn, 1, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputChannelOn, 1, 0), 0);
  EXPECT_EQ(get(kInputChannelOn, 4, 0), 0);
  EXPECT_EQ(get(kInputChannelOn, 9, 0), 1);
  EXPECT_EQ(get(kInputChannelOn, 0, 0), 1) << "not a member";

  // With a recall running only the pair rule applies.
  put(kInputPair, 1, 0, 1);
  root->SetRecalling(1);
  EXPECT_EQ(set(kInputChannelOn, 1, 0, 1), kMemNoError);
  root->SetRecalling(0);
  EXPECT_EQ(get(kInputChannelOn, 0, 0), 1);
  EXPECT_EQ(get(kInputChannelOn, 4, 0), 0);
  EXPECT_EQ(get(kInputChannelOn, 9, 0), 1);

  // A disabled group is no group.
  put(kInputPair, 1, 0, 0);
  put(kSceneInputGroup, 0, kInMute + 0, 0);
  EXPECT_EQ(set(kInputChannelOn, 1, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputChannelOn, 4, 0), 0);
  EXPECT_EQ(get(kInputChannelOn, 9, 0), 1);
}

TEST_P(ChannelOn, OutputMuteGroupSpansTheModulesButTheMatrix)
{
  struct Member {
    quint32 group, on, channel;
  } members[] = {{kBusOutGroup, kBusChannelOn, 1},
                 {kBusOutGroup, kBusChannelOn, 6},
                 {kAUXOutGroup, kAUXChannelOn, 1},
                 {kMatrixOutGroup, kMatrixChannelOn, 2},
                 {kStereoOutGroup, kStereoChannelOn, 0}};
  for (const Member& m : members)
    put(m.group, m.channel, kOutMute + 2, 1);
  put(kBusChannelOn, 1, 0, 0);
  EXPECT_EQ(set(kBusChannelOn, 1, 0, 1), kMemNoError);
  EXPECT_EQ(get(kBusChannelOn, 6, 0), 0);
  EXPECT_EQ(get(kAUXChannelOn, 1, 0), 0) << "the same channel number of another module toggles";
  EXPECT_EQ(get(kStereoChannelOn, 0, 0), 0);
  EXPECT_EQ(get(kMatrixChannelOn, 2, 0), 1) << "matrix outputs are not visited";
  EXPECT_EQ(get(kBusChannelOn, 0, 0), 1);

  // Outside a group, the partner follows (stereo outputs are always paired).
  reset();
  EXPECT_EQ(set(kStereoChannelOn, 1, 0, 0), kMemNoError);
  EXPECT_EQ(get(kStereoChannelOn, 0, 0), 0);
  put(kAUXPair, 4, 0, 1);
  EXPECT_EQ(set(kAUXChannelOn, 4, 0, 0), kMemNoError);
  EXPECT_EQ(get(kAUXChannelOn, 5, 0), 0);
  EXPECT_EQ(get(kAUXChannelDSPOn, 5, 0), isFixture() ? 0 : 1);
}

TEST_P(ChannelOn, JoiningAMuteGroup)
{
  put(kInputPair, 10, 0, 1);
  put(kInputGroup, 10, kInMute + 1, 1);
  put(kInputGroup, 11, kInMute + 7, 1);
  EXPECT_EQ(set(kInputGroup, 10, kInMute + 5, 1), kMemNoError);
  for (quint32 g = 0; g < 8; ++g) {
    EXPECT_EQ(get(kInputGroup, 10, kInMute + g), g == 5 ? 1 : 0) << g;
    EXPECT_EQ(get(kInputGroup, 11, kInMute + g), g == 5 ? 1 : 0) << g;
  }
  put(kBusPair, 2, 0, 1);
  EXPECT_EQ(set(kBusOutGroup, 2, kOutMute + 3, 1), kMemNoError);
  EXPECT_EQ(get(kBusOutGroup, 3, kOutMute + 3), 1);
}

TEST_P(ChannelOn, AutomixWriteAndResets)
{
  el(kBusChannelOn)->ResetIndParamDirty(3, 0, 4095);
  EXPECT_EQ(el(kBusChannelOn)->SetIndParamAmx(3, 0, 0), kMemNoError);
  EXPECT_EQ(get(kBusChannelOn, 3, 0), 0);
  EXPECT_EQ(get(kBusChannelDSPOn, 3, 0), isFixture() ? 0 : 1);
  EXPECT_EQ(el(kBusChannelOn)->GetIndParamDirty(3, 0, 2, 0), 0) << "the automix write leaves set 1";
  EXPECT_EQ(el(kBusChannelOn)->GetIndParamDirty(3, 0, 1, 0), 1);

  put(kInputGroup, 2, kInMute + 0, 1);
  put(kInputChannelOn, 2, 0, 0);
  mem_ResetAllMuteGroupInput(elementArray(), 4095);
  mem_ResetAllMuteGroupOutput(elementArray(), 4095);
  EXPECT_EQ(get(kInputChannelOn, 2, 0), 0);
  EXPECT_EQ(get(kInputGroup, 2, kInMute + 0), 1);

  // The layer entry is only read.
  const qint32 layer = get(kUserAssignableLayer, 1, 3);
  RemoveGroupMasterAssign(elementArray(), 1, 3, 4095, 0);
  RemoveGroupMasterAssign(elementArray(), 1, 3, 4095, 1);
  EXPECT_EQ(get(kUserAssignableLayer, 1, 3), layer);
}

TEST_F(MasterMute, MastersHoldTheEffectiveStates)
{
  // Master enable on: joining mute group 1 ties input 6 to master 1.
  put(kSceneInputGroup, 0, 26, 1);
  EXPECT_EQ(set(kInputGroup, 6, kInMute + 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 6, 26), 2);
  EXPECT_EQ(get(kInputChannelDSPOn, 6, 0), 1);

  // The master mute switches the effective state, the switch stays.
  EXPECT_EQ(set(kInMuteGrpMaster, 1, 0, 1), kMemNoError);
  EXPECT_EQ(get(kInMuteGrpMaster, 1, 0), 1);
  EXPECT_EQ(get(kInputChannelDSPOn, 6, 0), 0);
  EXPECT_EQ(get(kInputChannelOn, 6, 0), 1);
  // A switch change under a muting master leaves the effective state.
  EXPECT_EQ(set(kInputChannelOn, 6, 0, 0), kMemNoError);
  EXPECT_EQ(set(kInputChannelOn, 6, 0, 1), kMemNoError);
  EXPECT_EQ(get(kInputChannelDSPOn, 6, 0), 0);
  // Master off: the effective state is the switch again.
  EXPECT_EQ(set(kInMuteGrpMaster, 1, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputChannelDSPOn, 6, 0), 1);

  // Joining while the master mutes; leaving unties and restores.
  set(kInMuteGrpMaster, 1, 0, 1);
  EXPECT_EQ(set(kInputGroup, 7, kInMute + 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputChannelDSPOn, 7, 0), 0);
  EXPECT_EQ(set(kInputGroup, 7, kInMute + 1, 0), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 7, 26), 0);
  EXPECT_EQ(get(kInputChannelDSPOn, 7, 0), 1);

  // Disabling the group unties its members.
  EXPECT_EQ(set(kSceneInputGroup, 0, kInMute + 1, 0), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 6, 26), 0);
  EXPECT_EQ(get(kInputChannelDSPOn, 6, 0), 1);
  EXPECT_EQ(set(kSceneInputGroup, 0, kInMute + 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 6, 26), 2);
  EXPECT_EQ(get(kInputChannelDSPOn, 6, 0), 0);
}

TEST_F(MasterMute, OutputMasterReachesEveryModule)
{
  put(kSceneOutputGroup, 0, 18, 1);
  for (quint32 e : {kBusOutGroup, kAUXOutGroup, kMatrixOutGroup, kStereoOutGroup})
    put(e, 1, 18, 3);  // master 2
  put(kMatrixChannelOn, 1, 0, 0);
  EXPECT_EQ(set(kOutMuteGrpMaster, 2, 0, 1), kMemNoError);
  for (quint32 e : {kBusChannelDSPOn, kAUXChannelDSPOn, kMatrixChannelDSPOn, kStereoChannelDSPOn})
    EXPECT_EQ(get(e, 1, 0), 0) << e;
  EXPECT_EQ(get(kBusChannelDSPOn, 0, 0), 1);
  EXPECT_EQ(set(kOutMuteGrpMaster, 2, 0, 0), kMemNoError);
  EXPECT_EQ(get(kBusChannelDSPOn, 1, 0), 1);
  EXPECT_EQ(get(kMatrixChannelDSPOn, 1, 0), 0) << "back to its own switch";
}

TEST_F(MasterMute, SoloCounterparts)
{
  // The solo records reach the solo switches and their effective solos.
  put(kSceneOutputGroup, 0, 17, 1);
  AssignToGroupMasterFader(elementArray(), &GroupMasterOutGrpSolo, &GroupMasterAUXSolo, 1, 2, 1, 4095);
  EXPECT_EQ(get(kAUXOutGroup, 2, 17), 2);
  AssignToGroupMasterFader(elementArray(), &GroupMasterOutGrpSolo, &GroupMasterAUXSolo, 0, 2, 1, 4095);
  EXPECT_EQ(get(kAUXOutGroup, 2, 17), 0);
}

INSTANTIATE_CONSOLE_MODELS(ChannelOn);
