// The channel copy buffer: serial channel numbers, copy and paste between the current values and
// stored scenes, and its refusals.

#include "SceneFixture.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/copy/CChCopy.h"

using ChannelCopy = SceneModel;

TEST_F(ChannelCopy, SerialChannels)
{
  CChCopy* copy = root.GetChCopy();
  ASSERT_NE(copy, nullptr);
  struct Case {
    quint16 serial;
    qint16 result;
    quint16 module, channel;
  };
  const Case cases[] = {{0, 0, 0, 0},  {39, 0, 0, 39}, {40, 0, 2, 0}, {47, 0, 2, 7},  {48, 0, 1, 0},
                        {55, 0, 1, 7}, {56, 0, 4, 0},  {57, 0, 4, 1}, {58, -1, 0, 0}, {999, -1, 0, 0}};
  for (const Case& c : cases) {
    quint16 m = 9, ch = 9;
    EXPECT_EQ(copy->GetModuleCh(c.serial, &m, &ch), c.result) << c.serial;
    EXPECT_EQ(m, c.module) << c.serial;
    EXPECT_EQ(ch, c.channel) << c.serial;
  }
  EXPECT_EQ(copy->SetPasteCallbackProc(3, nullptr), 0);
}

TEST_F(ChannelCopy, EditBufferToEditBuffer)
{
  CChCopy* copy = root.GetChCopy();
  EXPECT_EQ(copy->ChannelPaste(3, 0, 4095), kMemNotAvailable);  // nothing copied yet
  quint16 module = 9;
  EXPECT_EQ(copy->IsEmpty(&module), 1);
  EXPECT_EQ(module, 0);
  setFader(2, 345);
  ASSERT_EQ(copy->ChannelCopy(2, 0), kMemNoError);
  EXPECT_EQ(copy->HasValidData(), 1);
  ASSERT_EQ(copy->ChannelPaste(9, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(9), 345);
  // Into another module: refused, nothing written.
  const qint32 bus = get(42, 0, 0);
  EXPECT_EQ(copy->ChannelPaste(48, 0, 4095), kMemDifferentKind);
  EXPECT_EQ(get(42, 0, 0), bus);
  EXPECT_EQ(copy->ChannelPaste(58, 0, 4095), kMemOutOfRange);
  EXPECT_EQ(copy->IsEmpty(&module), 0);
  EXPECT_EQ(module, 0);
}

TEST_F(ChannelCopy, FromAndIntoStoredScenes)
{
  CChCopy* copy = root.GetChCopy();
  setFader(4, 111);
  store(5);
  setFader(4, 222);
  store(6);
  // kMemSceneNow 5 differs from kMemSceneLast 6: the copy reads stored scene 5.
  setState(Param::kBackupMemoryScene::kMemSceneNow, 5);
  ASSERT_EQ(copy->SourceIsScene(), 1);
  ASSERT_EQ(copy->ChannelCopy(4, copy->SourceIsScene()), kMemNoError);
  ASSERT_EQ(copy->ChannelPaste(7, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(7), 111);
  EXPECT_EQ(root.GetElmCurSceneBaseAddress(), root.GetElmSceneBaseAddress());
  // Pasted into scene 6 (the current values stay).
  setState(Param::kBackupMemoryScene::kMemSceneNow, 6);
  ASSERT_EQ(copy->ChannelPaste(8, 1, 4095), kMemNoError);
  EXPECT_NE(fader(8), 111);
  qint32 v = 0;
  ASSERT_EQ(scenes->ExtractIndParam(6, SceneElem::kInputFader, 0, 8, &v), kMemNoError);
  EXPECT_EQ(v, 111);
  // Refusals of the scene side; an earlier copy stays pasteable.
  ASSERT_EQ(scenes->SetProtect(6, 1, 0), kMemNoError);
  EXPECT_EQ(copy->ChannelPaste(9, 1, 4095), kMemProtected);
  setState(Param::kBackupMemoryScene::kMemSceneNow, 1);
  EXPECT_EQ(copy->ChannelPaste(9, 1, 4095), kMemNotAvailable);  // scene 1 holds no data
  scenes->ForceWriteEnable(1);
  ASSERT_EQ(scenes->SetDefault(1), kMemNoError);
  scenes->ForceWriteEnable(0);
  EXPECT_EQ(copy->ChannelPaste(9, 1, 4095), kMemReadOnly);  // the initial-data scene
  setState(Param::kBackupMemoryScene::kMemSceneNow, 30);
  EXPECT_EQ(copy->ChannelCopy(4, 1), kMemNotAvailable);
  EXPECT_EQ(copy->HasValidData(), 1);
  ASSERT_EQ(copy->ChannelPaste(10, 0, 4095), kMemNoError);
  EXPECT_EQ(fader(10), 111);
}
