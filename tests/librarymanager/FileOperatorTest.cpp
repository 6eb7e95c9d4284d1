// The file operator: buffer operations on stored images with their checksum renewed, store and
// recall through the internal partner, and rows without data.
#include "LibraryManagerFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorFileGen.h"
#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CurrentDataUndoObjects.h"
#include "Widgets/CLibraryList/ExternalUndoObject.h"
#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/UndoMacro.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

namespace {

// Pairs a file list of 99 rows with an internal list of 221 as partners of each other, which is
// the path that store and recall of a file row take. The row objects are declared before the
// operators because the operators take their addresses, and so they are also destroyed after them.
struct FileOperator : LibServerFixture {
  FileOperator()
  {
    // The casts give both elements one pointer type, without which the braced list could not be
    // deduced.
    for (CLibOperatorBasic* op : {static_cast<CLibOperatorBasic*>(&fileOp), static_cast<CLibOperatorBasic*>(&intOp)}) {
      op->setFileData(disks.get());
      op->assignServer(server.get());
    }
    fileRows.partner = &intOp;
    intRows.partner = &fileOp;
  }
  static bool checksumHolds(const QByteArray& r)
  {
    // The stored checksum is the record's last two bytes, while the calculation is handed the full
    // record size.
    const auto* p = reinterpret_cast<const quint8*>(r.constData());
    return RecordReadU16(p + r.size() - 2) == mem_CalcCheckSum(p, quint32(r.size()));
  }

  TestRows fileRows{99};
  TestRows intRows{221};
  CLibOperatorFileGen fileOp{&fileRows, kEffectKind};
  CLibOperatorIntGen intOp{&intRows, kEffectKind};
};

}  // namespace

TEST_F(FileOperator, TitleProtectAndColourRenewTheChecksum)
{
  setDisk(2, effectRecord(1, "Row two"));
  EXPECT_EQ(fileOp.setTitle(2, QStringLiteral("Renamed row     ")), 0);
  EXPECT_EQ(fileOp.getTitle(2), QStringLiteral("Renamed row     "));
  EXPECT_EQ(fileOp.setProtect(2, true), 0);
  EXPECT_TRUE(fileOp.getProtect(2));
  EXPECT_EQ(fileOp.setLCDBackColor(2, 1), 0);
  EXPECT_EQ(fileOp.getLCDBackColor(2), 1);
  EXPECT_TRUE(checksumHolds(disk(2)));
  // The two variables start at different values, so the comparison below can't succeed when
  // neither call writes a result.
  long type = -1;
  EXPECT_EQ(fileOp.extractIndParam(&type, 2, 87, 49, 0), 0);
  long presetType = -2;
  intOp.extractIndParam(&presetType, 1, 87, 49, 0);
  EXPECT_EQ(type, presetType);
}

TEST_F(FileOperator, RowsWithoutData)
{
  EXPECT_EQ(fileOp.getTitle(4), QStringLiteral("[   No Data!   ]"));
  EXPECT_EQ(fileOp.getLCDBackColor(4), 4);
  EXPECT_FALSE(fileOp.getProtect(4));
  EXPECT_EQ(fileOp.getDataSize(4), 0u);
  // The calls in the braced list run from left to right before the loop starts. Each is refused
  // for lack of data, and the check of the undo stack further down shows that none left an entry
  // behind.
  for (qint16 r : {fileOp.setTitle(4, QStringLiteral("x")), fileOp.setProtect(4, true), fileOp.setLCDBackColor(4, 1),
                   fileOp.clearLibrary(4, false), fileOp.recallLibraryToModule({}, 4, 0)})
    EXPECT_EQ(r, -17);
  char buffer[8] = {};
  EXPECT_EQ(fileOp.getLibData(4, buffer, sizeof(buffer)), -17);
  EXPECT_FALSE(disks->hasUndo());
  // These two commands answer -3, not the -17 that the calls above give for an empty row.
  EXPECT_EQ(fileOp.setPatchLinkIn(4, 1), -3);
  EXPECT_EQ(fileOp.executeMemAPIUndo({}, 0), -3);
  // A stored image shorter than a record is read no further than it goes.
  setDisk(5, QByteArray("short"));
  char big[64];
  // The filler shows where copying stops: five bytes of "short" arrive, the sixth is still 'z',
  // and the call nevertheless reports success.
  std::memset(big, 'z', sizeof(big));
  EXPECT_EQ(fileOp.getLibData(5, big, sizeof(big)), 0);
  EXPECT_EQ(QByteArray(big, 6), QByteArray("shortz"));
  // A row that has data but too little for a record fails with -6, unlike the -17 of an empty row,
  // though its title reads as if it were empty.
  EXPECT_EQ(fileOp.setTitle(5, QStringLiteral("x")), -6);
  EXPECT_EQ(fileOp.getTitle(5), QStringLiteral("[   No Data!   ]"));
}

TEST_F(FileOperator, ProtectTwoRowsThenUndo)
{
  setDisk(1, effectRecord(1, "One"));
  setDisk(2, effectRecord(2, "Two"));
  const QByteArray one = disk(1);
  const QByteArray two = disk(2);
  disks->flushUndos();
  // Without the macro each `setProtect` would be an entry of its own, and the single undo below
  // would restore only row 2.
  disks->startUndoMacro();
  EXPECT_EQ(fileOp.setProtect(1, true), 0);
  EXPECT_EQ(fileOp.setProtect(2, true), 0);
  disks->endUndoMacro();
  EXPECT_TRUE(fileOp.getProtect(1));
  disks->UndoCurrentDisk();
  EXPECT_EQ(disk(1), one);
  EXPECT_EQ(disk(2), two);
  // After the undo the top is the inverse macro, again with one file-row entry for each of the two
  // rows.
  auto* macro = dynamic_cast<UndoMacro*>(disks->popUndo());
  ASSERT_NE(macro, nullptr);
  ASSERT_EQ(macro->numChildren(), 2u);
  for (unsigned i = 0; i < 2; ++i)
    EXPECT_NE(dynamic_cast<ExternalUndoObject*>(macro->child(i)), nullptr);
}

TEST_F(FileOperator, StoreGivesTheColourOfTheEntryLastRecalled)
{
  // Entry 130 in colour 2 is recalled into unit 0, which makes it the entry element 332 names.
  setInternal(130, effectRecord(1, "Coloured"));
  // The colour differs from the fallback of 4, so the stored row shows which of the two was used.
  ASSERT_EQ(intOp.setLCDBackColor(130, 2), 0);
  ASSERT_EQ(intOp.recallLibraryToModule({0, 0}, 130, TServerValues::dirtyAllFlags()), 0);
  ASSERT_EQ(server->getIndParam(332, 0, 0), 130);
  ASSERT_EQ(fileOp.storeLibrary(7), 0);
  ASSERT_TRUE(disks->isValidItem(7));
  // Byte 19 of a record is where the colour is kept; the row was empty before, so the 2 can only
  // have come from entry 130.
  EXPECT_EQ(quint8(disk(7)[19]), 2);
  EXPECT_TRUE(checksumHolds(disk(7)));
  EXPECT_EQ(fileOp.getTitle(7), QStringLiteral("Coloured        "));
  // With the named entry empty, the colour is 4.
  ASSERT_EQ(intOp.clearLibrary(130, true), 0);
  ASSERT_EQ(fileOp.storeLibrary(8), 0);
  EXPECT_EQ(quint8(disk(8)[19]), 4);
}

TEST_F(FileOperator, RecallOfAFileRowThenUndoReturnsTheCurrentDataAsABulkTransfer)
{
  setDisk(3, effectRecord(2, "From file"));
  const QByteArray before = unitTitle(0);
  server->setHardOnline();
  // Cleared after going online, so the transfers counted below belong to the recall and its undos
  // alone.
  server->clearRecords();
  ASSERT_EQ(fileOp.recallLibrary(3, TServerValues::dirtyAllFlags()), 0);
  EXPECT_EQ(unitTitle(0), QByteArray("From file       "));
  // A recall from a file row is undone by an image of the current data, not by an entry of the
  // file.
  ASSERT_NE(dynamic_cast<CurrentDataUndoObject*>(disks->popUndo()), nullptr);
  EXPECT_EQ(server->syncs.size(), 1);
  // The recall of an effect transfers 'E' data only, in one synchronisation; the undo then adds
  // exactly one more.
  EXPECT_EQ(server->syncs.first().keys(), (QList<QChar>{QChar('E')}));
  disks->UndoCurrentDisk();
  EXPECT_EQ(unitTitle(0), before);
  EXPECT_EQ(server->syncs.size(), 2);
  // Undoing again puts the recalled data back, the same toggling as for changes to rows.
  disks->UndoCurrentDisk();
  EXPECT_EQ(unitTitle(0), QByteArray("From file       "));
}
