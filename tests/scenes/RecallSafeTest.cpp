// The classification of scene parameters and the recall-safe and global-paste filters.

#include "SceneFixture.h"

#include "memAPI2/scene/SceneParamClasses.h"
#include "memAPI2/scene/mem_SceneRecallSafe.h"

namespace {

class RecallSafe : public SceneModel {
protected:
  CElement** all() { return root.GetElements(); }
  // Recall safe of the scene's own settings: enable, mode, class mask.
  void enable(qint32 on, qint32 mode, qint32 mask)
  {
    set(14, 0, 0, on);
    set(14, 1, 0, mode);
    set(14, 2, 0, mask);
  }
  quint8 passes(quint32 element, quint32 param, quint32 channel)
  {
    return mem_SceneRecallSafe(all(), element, param, channel, 0, 4095);
  }
};

}  // namespace

TEST_F(RecallSafe, TableShape)
{
  quint32 perKind[16] = {};
  for (quint32 i = 0; i < kClassifiedSceneRowCount; ++i) {
    const ParamClassificationTable& r = classifiedScenePrmTable[i];
    CElement* e = el(r.element);
    ASSERT_NE(e, nullptr) << i;
    EXPECT_LE(r.firstParam, r.lastParam) << i;
    EXPECT_LT(r.firstParam, e->GetNumParams()) << i;  // a row may reach beyond the last parameter
    EXPECT_TRUE(r.paramClass == 0 || (r.paramClass & 0x20)) << i;
    EXPECT_LE(r.paramClass & 0x1F, 10) << i;
    EXPECT_LT(r.selector & 0x0F, kNumSelectKinds) << i;
    EXPECT_NE(r.pairCheck, nullptr) << i;
    ++perKind[r.selector & 0x0F];
    // No two rows cover one parameter.
    for (quint32 j = 0; j < i; ++j) {
      const ParamClassificationTable& o = classifiedScenePrmTable[j];
      EXPECT_FALSE(o.element == r.element && o.firstParam <= r.lastParam && r.firstParam <= o.lastParam)
          << i << " overlaps " << j;
    }
  }
  const quint32 expected[14] = {44, 31, 32, 13, 30, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int k = 0; k < 14; ++k)
    EXPECT_EQ(perKind[k], expected[k]) << k;
  for (const TargetSelectParam* d :
       {&sceneRecallSafeTargetSelectPrm, &globalRecallSafeTargetSelectPrm, &globalCopyPasteTargetSelectParam})
    for (quint16 s : d->selectElements)
      EXPECT_NE(el(s), nullptr) << s;
}

TEST_F(RecallSafe, ClassesChannelsAndPairs)
{
  set(7, 0, 5, 1);  // kSceneRecallSafeIn channel 5
  enable(0, 0, 1);
  EXPECT_EQ(passes(27, 0, 5), 1);  // recall safe off: everything passes
  enable(1, 0, 1);  // class 1 (fader)
  EXPECT_EQ(passes(27, 0, 5), 0);
  EXPECT_EQ(passes(31, 3, 5), 1);  // EQ is another class
  EXPECT_EQ(passes(22, 0, 5), 1);  // phase only by the mode
  EXPECT_EQ(passes(27, 0, 4), 1);  // the partner, not paired
  EXPECT_EQ(passes(30, 2, 5), 1);  // a parameter without row
  set(23, 0, 4, 1);  // channel 4 paired
  EXPECT_EQ(passes(27, 0, 4), 0);
  set(23, 0, 4, 0);
  enable(1, 1, 0);  // the mode selects every 0x20 row
  EXPECT_EQ(passes(22, 0, 5), 1 - 1);
  EXPECT_EQ(passes(27, 0, 5), 0);
  EXPECT_EQ(passes(31, 3, 6), 1);
  // Stereo follows its selection at channel / 2; whole modules at channel 0.
  enable(1, 0, 1);
  set(11, 0, 0, 1);
  EXPECT_EQ(passes(78, 0, 1), 0);
  set(12, 0, 0, 1);
  EXPECT_EQ(passes(87, 10, 3), 0);
  // Channel 43 of the preference takes the global settings, which are off.
  setPreference(43, 1);
  EXPECT_EQ(passes(27, 0, 5), 1);
}

TEST_F(RecallSafe, GroupAssignmentsOfAPairFollowTheProtectedSide)
{
  set(7, 0, 5, 1);
  enable(1, 0, 1);
  set(23, 0, 4, 1);  // channel 4 paired with 5
  // Channel 5 in fader group 3, channel 4 not: stored as they stand, since the group rules
  // would give a pair one assignment.
  el(37)->SetIndParamCore(5, 2, 1);
  el(37)->SetIndParamCore(4, 2, 0);
  EXPECT_EQ(passes(37, 2, 4), 0);
  EXPECT_EQ(get(37, 2, 4), 1);
}

TEST_F(RecallSafe, RecallKeepsProtectedValues)
{
  set(7, 0, 5, 1);
  enable(1, 0, 1);
  setFader(5, 100);
  setFader(6, 100);
  store(5);
  setFader(5, 300);
  setFader(6, 300);
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095), kMemNoError);
  EXPECT_EQ(fader(5), 300);
  EXPECT_EQ(fader(6), 100);
  // The initial-data scene's 0 dB faders spare the protected channel too.
  scenes->ForceWriteEnable(1);
  ASSERT_EQ(scenes->SetDefault(1), kMemNoError);
  scenes->ForceWriteEnable(0);
  setPreference(Preference::kZeroDbScene, 1);
  ASSERT_EQ(scenes->Recall(0, 0, 1, 4095), kMemNoError);
  EXPECT_EQ(fader(6), 823);
}

TEST_F(RecallSafe, GlobalPasteSelection)
{
  // The device model keeps the paste selection elements without channels: nothing is selected.
  EXPECT_EQ(mem_CheckPasteSettingValidity(all()), 0);
  EXPECT_EQ(mem_GlobalPasteFilter(all(), 27, 0, 3, 0, 4095), 0);
  EXPECT_EQ(mem_GlobalPasteFilter(all(), 30, 2, 3, 0, 4095), 0);  // without row
}
