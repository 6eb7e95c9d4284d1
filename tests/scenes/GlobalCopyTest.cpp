// The global copy into scenes: what it answers without a paste selection, its destination range,
// the backups of stored scenes and their undo, and the discarding of the backups when stored scenes
// change.

#include "SceneFixture.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/copy/CGlobalCopy.h"

using GlobalCopy = SceneModel;

TEST_F(GlobalCopy, ReachableAnswers)
{
  CGlobalCopy* copy = root.GetGlobalCopy();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetBuffer(), nullptr);
  EXPECT_EQ(copy->Paste(), kMemNotAvailable);
  EXPECT_EQ(copy->SourceIsScene(), 0);
  EXPECT_EQ(copy->DstIsScene(), 1);
  quint16 module = 9;
  EXPECT_EQ(copy->IsEmpty(&module), 1);
  EXPECT_EQ(module, 0);
  // The device model selects no parameter class for the paste.
  EXPECT_EQ(copy->ExecCopyPaste(), kMemNotAvailable);
  EXPECT_EQ(copy->Paste(5), kMemNotAvailable);  // nothing copied
  ASSERT_EQ(copy->Copy(), kMemNoError);
  EXPECT_EQ(copy->IsEmpty(&module), 0);
  EXPECT_EQ(copy->Paste(5), CGlobalCopy::kMemSceneNotValid);
  store(5);
  ASSERT_EQ(scenes->SetProtect(5, 1, 0), kMemNoError);
  EXPECT_EQ(copy->Paste(5), kMemProtected);
  ASSERT_EQ(scenes->SetProtect(5, 0, 0), kMemNoError);
  EXPECT_EQ(copy->Paste(5), kMemNoError);  // pastes what the selection allows: nothing here
}

TEST_F(GlobalCopy, BackupsAndUndo)
{
  CGlobalCopy* copy = root.GetGlobalCopy();
  setFader(1, 100);
  store(5);
  autoMode(true);
  store(6);
  ASSERT_EQ(copy->BackupToUndoCore(5, 0), kMemNoError);
  ASSERT_EQ(copy->BackupToUndoCore(106, 1), kMemNoError);
  EXPECT_EQ(copy->BackupToUndoCore(7, 2), CGlobalCopy::kMemSceneNotValid);
  EXPECT_EQ(copy->BackupToUndoCore(6, 20), kMemOutOfRange);
  EXPECT_EQ(copy->HasValidUndo(), 1);
  EXPECT_EQ(copy->UndoInfo(0).scene, 5);
  EXPECT_EQ(copy->UndoInfo(0).size, fileLength(5));
  // The shadow records go, the scene records stay.
  ASSERT_EQ(copy->ClearShodowUndo(), kMemNoError);
  EXPECT_EQ(copy->UndoInfo(1).size, 0u);
  EXPECT_NE(copy->UndoInfo(0).size, 0u);
  // Scene 5 changes behind the backup's back through the library: the backup is discarded.
  autoMode(false);
  setFader(1, 200);
  store(5);
  EXPECT_EQ(copy->HasValidUndo(), 0);
  // A fresh backup and its undo.
  ASSERT_EQ(copy->BackupToUndoCore(5, 0), kMemNoError);
  std::vector<quint8> image = fileBytes(5);
  image[0] = 'X';
  RecordWriteU16(image.data() + image.size() - 2, mem_CalcCheckSum(image.data(), quint32(image.size())));
  quint32 length = quint32(image.size());
  ASSERT_EQ(scenes->WriteIfSpaceAvailable(5, &length, image.data()), 0);
  EXPECT_EQ(title(5)[0], 'X');
  ASSERT_EQ(copy->Undo(), kMemNoError);
  EXPECT_NE(title(5)[0], 'X');
  EXPECT_EQ(copy->HasValidUndo(), 0);
  EXPECT_EQ(copy->Undo(), kMemNotAvailable);
}

TEST_F(GlobalCopy, ChannelPasteIntoASceneDiscardsTheBackups)
{
  CGlobalCopy* copy = root.GetGlobalCopy();
  store(5);
  store(6);
  ASSERT_EQ(copy->BackupToUndoCore(5, 0), kMemNoError);
  ASSERT_EQ(root.GetChCopy()->ChannelCopy(2, 0), kMemNoError);
  setState(Param::kBackupMemoryScene::kMemSceneNow, 5);
  ASSERT_EQ(root.GetChCopy()->ChannelPaste(3, 1, 4095), kMemNoError);
  EXPECT_EQ(copy->HasValidUndo(), 0);
}

TEST_F(GlobalCopy, TheDestinationRangeIsReadPastThePasteElementsChannels)
{
  // The paste element has no channels: its bounds read as their defaults, scenes 2 to 2, and scene
  // 0, the undo memory, is no destination even when it holds a scene.
  CGlobalCopy* copy = root.GetGlobalCopy();
  CElement* paste = el(Elem::kGlobalPasteEnable);
  ASSERT_EQ(paste->GetNumChannels(), 0u);
  ASSERT_EQ(paste->GetIndParam(0, 2), 2);
  ASSERT_EQ(paste->GetIndParam(0, 3), 2);
  std::vector<quint8> record = currentRecord();
  ASSERT_EQ(scenes->CopyToUndoMemory(record.data()), kMemNoError);
  ASSERT_TRUE(scenes->HasValidData(0));
  EXPECT_EQ(copy->CheckDstSceneStatus(), kMemNotAvailable) << "scene 2 holds nothing";
  store(2);
  EXPECT_EQ(copy->CheckDstSceneStatus(), kMemNoError);
  ASSERT_EQ(scenes->SetProtect(2, 1, 0), kMemNoError);
  EXPECT_EQ(copy->CheckDstSceneStatus(), kMemNotAvailable) << "scene 2 is protected";
}
