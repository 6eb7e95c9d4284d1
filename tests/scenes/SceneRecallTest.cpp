// Recall and undo sequences: the state values after each step, the initial-data scene, scene auto
// mode with its shadows and the edit mark, the patch links, the fade callbacks.

#include "SceneFixture.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"

class SceneRecall : public SceneModel {
protected:
  // A first delivery settles the values a delivery derives (the effect units' utility), so that
  // scenes stored afterwards compare equal to the state a recall leaves.
  void settle()
  {
    store(100);
    ASSERT_EQ(scenes->Recall(0, 0, 100, 4095), kMemNoError);
  }
};

namespace {
std::vector<unsigned long> gFades;
void fadeLog(unsigned long flags)
{
  gFades.push_back(flags);
}
}  // namespace

TEST_F(SceneRecall, RecallAndUndoTwice)
{
  settle();
  setFader(0, 100);
  store(5);
  setFader(0, 200);
  store(6);
  set(42, 0, 1, 500);  // a bus fader: a difference the edit mark after an undo counts
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095), kMemNoError);
  EXPECT_EQ(fader(0), 100);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneNow), 5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneLast), 5);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoKind), 1);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoNum), 6);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
  // Undo brings back the state before the recall, a second undo the recalled scene.
  ASSERT_EQ(scenes->Recall(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(0), 200);
  EXPECT_EQ(get(42, 0, 1), 500);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneLast), 0);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoKind), 2);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoNum), 0);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 1);  // the bus fader differs from scene 6
  ASSERT_EQ(scenes->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(0), 100);
}

TEST_F(SceneRecall, UndoOfARecallOfTheStoredStateLeavesNoEditMark)
{
  settle();
  setFader(0, 100);
  store(5);
  store(6);
  setFader(0, 150);
  store(7);
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095), kMemNoError);  // undo number 7
  ASSERT_EQ(scenes->Recall(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(0), 150);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);  // equal to scene 7
  // An input-channel difference lies in the ranges the edit mark after an undo passes over.
  setFader(0, 170);
  ASSERT_EQ(scenes->Recall(0, 0, 7, 4095), kMemNoError);
  ASSERT_EQ(scenes->Recall(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(0), 170);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
}

TEST_F(SceneRecall, InitialSceneWithZeroDbFaders)
{
  scenes->ForceWriteEnable(1);
  ASSERT_EQ(scenes->SetDefault(1), kMemNoError);
  scenes->ForceWriteEnable(0);
  for (quint32 ch = 0; ch < ConsoleChannel::kInputCount; ++ch)
    setFader(ch, 5);
  setPreference(Preference::kZeroDbScene, 1);
  ASSERT_EQ(scenes->Recall(0, 0, 1, 4095), kMemNoError);
  for (quint32 ch = 0; ch < ConsoleChannel::kInputCount; ++ch)
    EXPECT_EQ(fader(ch), 823) << ch;
  quint8 t[17] = {};
  scenes->GetCurrentTitle(t);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t), 16), "Initial Data    ");
  // Into a separate image: the faders of that image, not of the current scene.
  setFader(0, 7);
  std::vector<quint8> image(kSceneRecordSize, 0);
  ASSERT_EQ(scenes->RecallToBuffer(0, 0, 1, image.data()), kMemNoError);
  EXPECT_EQ(fader(0), 7);
  quint32 offset = 0, size = 0, bit = 0;
  ASSERT_EQ(el(SceneElem::kInputFader)->GetIndSceneParamAddessOffset(3, 0, &offset, &size, &bit), 0);
  EXPECT_EQ(RecordReadU16(image.data() + offset), 823);
  EXPECT_EQ(scenes->RecallToBuffer(0, 0, 0, image.data()), kMemOutOfRange);
  EXPECT_EQ(scenes->RecallToBuffer(0, 0, 1, nullptr), kMemNotAvailable);
  EXPECT_EQ(scenes->RecallToBuffer(0, 0, 50, image.data()), kMemInvalidCheckSum);
}

TEST_F(SceneRecall, AutoModeShadowsAndEditMark)
{
  autoMode(true);
  setFader(0, 100);
  store(5);
  setFader(0, 200);
  store(6);
  ASSERT_TRUE(scenes->HasValidData(105));
  ASSERT_TRUE(scenes->HasValidData(106));
  // Scene 6 is last; edited, then scene 5 is recalled with the shadow handling.
  setFader(0, 250);
  setState(Param::kBackupMemoryScene::kMemSceneEditFlag, 1);
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095 | 2), kMemNoError);
  EXPECT_EQ(fader(0), 100);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);  // the shadow equals the stored scene
  // The edited state of scene 6 was kept as its shadow: recalling 6 brings it back, marked.
  ASSERT_EQ(scenes->Recall(0, 0, 6, 4095 | 2), kMemNoError);
  EXPECT_EQ(fader(0), 250);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 1);
  // Recalling the last scene while it is dirty takes the stored scene, not the shadow.
  ASSERT_EQ(scenes->Recall(0, 0, 6, 4095 | 2), kMemNoError);
  EXPECT_EQ(fader(0), 200);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
}

TEST_F(SceneRecall, EmptyShadowRecallsTheStoredScene)
{
  setFader(0, 100);
  store(5);  // stored while auto mode is off: no shadow
  autoMode(true);
  setFader(0, 400);
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095 | 2), kMemNoError);
  EXPECT_EQ(fader(0), 100);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
}

TEST_F(SceneRecall, RefusalsAndFailedDelivery)
{
  EXPECT_EQ(scenes->Recall(0, 0, 101, 4095), kMemInvalidCheckSum);  // no data there either
  store(5);
  // A stored image spoiled in the store: the delivery stops, the after-steps still run.
  std::vector<quint8> image = fileBytes(5);
  image[30] ^= 0xFF;
  quint32 length = quint32(image.size());
  ASSERT_EQ(scenes->WriteIfSpaceAvailable(5, &length, image.data()), 0);
  gFades.clear();
  ASSERT_EQ(scenes->SetFadeTimeCallbackProc(2, fadeLog), kMemNoError);
  EXPECT_EQ(scenes->SetFadeTimeCallbackProc(4, fadeLog), kMemOutOfRange);
  setState(Param::kBackupMemoryScene::kMemSceneLast, 9);
  EXPECT_EQ(scenes->Recall(0, 0, 5, 4095), kMemInvalidCheckSum);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneLast), 9);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoKind), 1);
  ASSERT_EQ(gFades.size(), 1u);
  EXPECT_EQ(gFades[0], 4095u);
}

TEST_F(SceneRecall, PatchLinksFollowTheRecall)
{
  store(5);
  ASSERT_EQ(scenes->SetOutPatch(5, 4, 0), kMemNoError);
  scenes->SetCurrentInPatch(9);
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095), kMemNoError);
  quint8 in = 99, out = 99;
  scenes->GetCurrentInPatch(&in);
  scenes->GetCurrentOutPatch(&out);
  EXPECT_EQ(in, 0);  // link 0 leaves the library alone and clears the current link
  EXPECT_EQ(out, 4);
}

TEST_F(SceneRecall, CompressedImageFromOutside)
{
  setFader(2, 640);
  quint32 length = 0;
  std::vector<quint8> image(13638);
  ASSERT_EQ(scenes->CollectParamsCompressToBuffer(0, 0, image.data(), &length), kMemNoError);
  image.resize(length);
  setFader(2, 10);
  gFades.clear();
  ASSERT_EQ(scenes->SetFadeTimeCallbackProc(0, fadeLog), kMemNoError);
  ASSERT_EQ(scenes->DeliverParamsExpandFromBuffer(0, 0, 0, 4063, image.data(), length, 1), kMemNoError);
  EXPECT_EQ(fader(2), 640);
  EXPECT_EQ(gFades.size(), 1u);
  EXPECT_EQ(state(Param::kBackupMemoryScene::kMemSceneUndoKind), 1);
  // Bad images change nothing.
  setFader(2, 10);
  std::vector<quint8> bad = image;
  bad[50] ^= 0x10;
  EXPECT_EQ(scenes->DeliverParamsExpandFromBuffer(0, 0, 0, 4063, bad.data(), length, 0), kMemInvalidCheckSum);
  EXPECT_EQ(scenes->DeliverParamsExpandFromBuffer(0, 0, 0, 4063, image.data(), 20, 0), kMemOutOfRange);
  std::vector<quint8> huge(14000, 0);
  EXPECT_EQ(scenes->DeliverParamsExpandFromBuffer(0, 0, 0, 4063, huge.data(), 14000, 0), kMemOutOfRange);
  EXPECT_EQ(fader(2), 10);
}

namespace {
std::vector<qint32> gSurroundCalls;
quint8 surroundLog(void**, ElementParams* p, quint32)
{
  gSurroundCalls.push_back(*p->value);
  return 1;
}
}  // namespace

TEST_F(SceneRecall, SurroundHandlerRunsOnceForANewMode)
{
  CElement* surround = el(SceneElem::kSceneSurroundMode);
  const qint32 lo = surround->GetIndParamMin(0), hi = surround->GetIndParamMax(0);
  ASSERT_LT(lo, hi);
  ASSERT_EQ(surround->SetIndParamCore(0, 0, lo), kMemNoError);
  store(5);
  ASSERT_EQ(surround->SetIndParamCore(0, 0, hi), kMemNoError);
  store(6);
  const GroupProc before = surround->GetGroupProcPtr();
  surround->SetGroupProcPtr(surroundLog);
  gSurroundCalls.clear();
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095), kMemNoError);
  ASSERT_EQ(scenes->Recall(0, 0, 5, 4095), kMemNoError);  // no change of mode: no call
  surround->SetGroupProcPtr(before);
  ASSERT_EQ(gSurroundCalls.size(), 1u);
  EXPECT_EQ(gSurroundCalls[0], lo);
  EXPECT_EQ(get(SceneElem::kSceneSurroundMode, 0), lo);
}

TEST_F(SceneRecall, DormantTouchSafe)
{
  scenes->PrepareTouchSafe();
  setFader(0, 55);
  scenes->WrapupTouchSafe();
  EXPECT_EQ(fader(0), 55);  // no fader reports a touch in this program
  ElementInfo faders[17];
  scenes->GetFrontLayerFaders(faders);
  for (const ElementInfo& f : faders)
    EXPECT_EQ(f.element, 0u);
}
