// The scene operators: patch links, renumbering swaps and inserts through the scene index table,
// the compressed current data, and stored scene images in a file.
#include "LibraryManagerFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorFileScene.h"
#include "Widgets/CLibraryList/CLibOperatorIntScene.h"
#include "Widgets/CLibraryList/CurrentDataUndoObjects.h"
#include "Widgets/CLibraryList/LibAttributeUndoObjects.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

#include <QSignalSpy>

namespace {

// Runs an internal scene operator and a file scene operator on one server and one shared disk data
// object. A test stores scenes through the internal operator, changes titles, links or order, then
// reads the values back and steps through the undo entries that both operators leave in the disk
// data. A stored scene can also be read out as bytes and planted in a file row. Tests flush the
// undo entries after their set-up, so that the newest entry belongs to the change under test.
struct SceneOperators : LibServerFixture {
  SceneOperators()
  {
    disks->setCurrentDisk(0);
    for (CLibOperatorBasic* op : {static_cast<CLibOperatorBasic*>(&scenes), static_cast<CLibOperatorBasic*>(&files)}) {
      op->setFileData(disks.get());
      op->assignServer(server.get());
    }
    fileRows.partner = &scenes;
  }
  // Stores the current scene under a title.
  void storeScene(int number, const QString& title)
  {
    // A failed ASSERT leaves only this helper; the calling test still runs on.
    ASSERT_EQ(scenes.storeLibrary(quint16(number)), 0);
    ASSERT_EQ(scenes.setTitle(quint16(number), title), 0);
  }
  QByteArray image(int number)
  {
    QByteArray bytes(qsizetype(scenes.getDataSize(quint16(number))), 0);
    // An empty result stands for both a zero size and a failed read, so callers check isEmpty()
    // before using the bytes.
    if (bytes.isEmpty() || scenes.getLibData(quint16(number), bytes.data(), quint32(bytes.size())) != 0)
      return {};
    return bytes;
  }
  static bool checksumHolds(const QByteArray& r)
  {
    const auto* p = reinterpret_cast<const quint8*>(r.constData());
    // The checksum is read from the last whole 16-bit word: a record of 10 bytes has it at byte 8.
    // The record must hold at least two bytes.
    return RecordReadU16(p + (r.size() / 2 - 1) * 2) == mem_CalcCheckSum(p, quint32(r.size()));
  }

  // The rows are declared before the operators that take their addresses, so they are also
  // destroyed after them.
  TestRows sceneRows{100};
  TestRows fileRows{99};
  CLibOperatorIntScene scenes{&sceneRows, 0};
  CLibOperatorFileScene files{&fileRows, 0};
};

}  // namespace

TEST_F(SceneOperators, PatchLinksWithTheirRequestAndUndo)
{
  storeScene(5, QStringLiteral("Linked scene    "));
  disks->flushUndos();
  server->clearRecords();
  ASSERT_EQ(scenes.setPatchLinkIn(5, 3), 0);
  ASSERT_EQ(scenes.setPatchLinkOut(5, 2), 0);
  EXPECT_EQ(scenes.getPatchLinkIn(5), 3);
  EXPECT_EQ(scenes.getPatchLinkOut(5), 2);
  // Both setters send the same request, so this list shows one request per change but not which
  // link changed.
  EXPECT_EQ(server->requests, (QList<FunctionRequest>{{0, 0, 0, 5, 0x1420}, {0, 0, 0, 5, 0x1420}}));
  ASSERT_NE(dynamic_cast<LibLinkUndoObject*>(disks->popUndo()), nullptr);
  // The entry popUndo returned is still there to undo: only the newer output link goes back, the
  // input link stays 3.
  disks->UndoCurrentDisk();
  EXPECT_EQ(scenes.getPatchLinkOut(5), 0);
  EXPECT_EQ(scenes.getPatchLinkIn(5), 3);
}

TEST_F(SceneOperators, SwapAndInsertRenumberThroughTheIndexTable)
{
  // Titles are padded to sixteen characters because getTitle returns them so.
  storeScene(5, QStringLiteral("Scene five      "));
  storeScene(6, QStringLiteral("Scene six       "));
  storeScene(7, QStringLiteral("Scene seven     "));
  disks->flushUndos();
  ASSERT_EQ(scenes.swapLibrary(&scenes, 5, 6), 0);
  EXPECT_EQ(scenes.getTitle(5), QStringLiteral("Scene six       "));
  EXPECT_EQ(scenes.getTitle(6), QStringLiteral("Scene five      "));
  ASSERT_NE(dynamic_cast<InternalLibTableUndoObject*>(disks->popUndo()), nullptr);
  disks->UndoCurrentDisk();
  EXPECT_EQ(scenes.getTitle(5), QStringLiteral("Scene five      "));
  // Undoing again redoes the swap; the third call restores the order 5, 6, 7 that the insert below
  // starts from.
  disks->UndoCurrentDisk();
  EXPECT_EQ(scenes.getTitle(5), QStringLiteral("Scene six       "));
  disks->UndoCurrentDisk();

  // One scene moves from 7 to before 5, so the old scene 5 shifts to 6.
  ASSERT_EQ(scenes.insertLibrary(7, 5, 1), 0);
  EXPECT_EQ(scenes.getTitle(5), QStringLiteral("Scene seven     "));
  EXPECT_EQ(scenes.getTitle(6), QStringLiteral("Scene five      "));
  disks->UndoCurrentDisk();
  EXPECT_EQ(scenes.getTitle(7), QStringLiteral("Scene seven     "));
}

TEST_F(SceneOperators, CompressedCurrentDataAndItsUndo)
{
  const unsigned long size = scenes.getCurrentSize();
  ASSERT_GT(size, 0u);
  QByteArray current(qsizetype(size), 0);
  unsigned long length = 0;
  ASSERT_EQ(scenes.getCurrentData({}, current.data(), size, &length), 0);
  ASSERT_GT(length, 0u);
  EXPECT_LE(length, size);
  // Only the length bytes actually written go back, not the whole buffer.
  EXPECT_EQ(scenes.setCurrentData({}, current.constData(), length, TServerValues::dirtyAllWOsmFlags(), false), 0);
  EXPECT_NE(dynamic_cast<CurrentDataUndoObject*>(disks->popUndo()), nullptr);
}

TEST_F(SceneOperators, StoredSceneImagesInAFile)
{
  storeScene(5, QStringLiteral("Into the file   "));
  const QByteArray stored = image(5);
  ASSERT_FALSE(stored.isEmpty());
  setDisk(2, stored);
  disks->flushUndos();
  EXPECT_EQ(files.getTitle(2), QStringLiteral("Into the file   "));
  ASSERT_EQ(files.setPatchLinkIn(2, 4), 0);
  EXPECT_EQ(files.getPatchLinkIn(2), 4);
  // The link is part of the record, so changing it must renew the checksum too.
  EXPECT_TRUE(checksumHolds(disk(2)));

  // A title change of a scene image is undone through its title entry; the row is not reported.
  QSignalSpy changed(disks.get(), &LibraryDiskData::dataChanged);
  ASSERT_EQ(files.setTitle(2, QStringLiteral("Renamed")), 0);
  EXPECT_EQ(files.getTitle(2), QStringLiteral("Renamed         "));
  EXPECT_TRUE(checksumHolds(disk(2)));
  EXPECT_EQ(changed.size(), 0);
  ASSERT_NE(dynamic_cast<LibTitleUndoObject*>(disks->popUndo()), nullptr);
  disks->UndoCurrentDisk();
  EXPECT_EQ(files.getTitle(2), QStringLiteral("Into the file   "));
  // Row 9 was never filled: setting a link is refused and reading one gives 0.
  EXPECT_EQ(files.setPatchLinkOut(9, 1), -17);
  EXPECT_EQ(files.getPatchLinkOut(9), 0);
}
