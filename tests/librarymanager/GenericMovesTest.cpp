// The commands of the operator base over the file list and the internal list: insert, copy,
// swap and duplicate with their checks, the current-data target and the grouping into undo steps.
#include "LibraryManagerFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorFileGen.h"
#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/InternalUndoObject.h"
#include "Widgets/CLibraryList/InternalUndoProcObjects.h"
#include "Widgets/CLibraryList/UndoMacro.h"

#include <QStringList>

namespace {

// The partner link is set in one direction only, from the file list to the internal one, which the
// last test relies on. Signals are collected from the file operator alone, in the order they are
// emitted, so `events` can be compared as a sequence.
struct GenericMoves : LibServerFixture {
  GenericMoves()
  {
    fileOp.setFileData(disks.get());
    fileOp.assignServer(server.get());
    intOp.setFileData(disks.get());
    intOp.assignServer(server.get());
    fileRows.partner = &intOp;
    QObject::connect(&fileOp, &CLibOperatorBasic::libraryMoved,
                     [this](int row, int count) { events << QStringLiteral("moved %1 %2").arg(row).arg(count); });
    QObject::connect(&fileOp, &CLibOperatorBasic::libraryChanged,
                     [this](int row) { events << QStringLiteral("changed %1").arg(row); });
  }
  // File rows 0..9 hold "r0".."r9".
  void fillRows()
  {
    for (int i = 0; i < 10; ++i)
      setDisk(i, QByteArray("r") + QByteArray::number(i));
    // Filling the rows may leave undo entries and signals behind; both are dropped so that each
    // test sees only its own.
    disks->flushUndos();
    events.clear();
  }
  QByteArray row(int i) const { return disk(i); }

  TestRows fileRows{99};
  TestRows internalRows{221};
  CLibOperatorFileGen fileOp{&fileRows, kEffectKind};
  CLibOperatorIntGen intOp{&internalRows, kEffectKind};
  QStringList events;
};

}  // namespace

TEST_F(GenericMoves, InsertMovesTheBlockDownWithItsSignalsInOrder)
{
  fillRows();
  ASSERT_EQ(fileOp.checkInsertLibrary(3, 8, 2), 0);
  // The second argument is the row to insert before, counted while the block is still in its old
  // place. Taking rows 3 and 4 out shifts rows 5 to 7 up by two, so the block lands at 8 - 2 = 6.
  ASSERT_EQ(fileOp.insertLibrary(3, 8, 2), 0);
  const QList<QByteArray> expected{"r0", "r1", "r2", "r5", "r6", "r7", "r3", "r4", "r8", "r9"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(row(i), expected[i]) << i;
  // After the writes (each reports its row): the moved block, then every touched row in order.
  QStringList tail{QStringLiteral("moved 6 2")};
  for (int n = 3; n <= 7; ++n)
    tail << QStringLiteral("changed %1").arg(n);
  // Six events are compared: one for the move and five for rows 3 to 7. The signals of the single
  // writes come earlier and are left out.
  EXPECT_EQ(events.mid(events.size() - 6), tail);
  // One undo step puts every row back.
  disks->UndoCurrentDisk();
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(row(i), QByteArray("r") + QByteArray::number(i)) << i;
}

TEST_F(GenericMoves, InsertMovesTheBlockUp)
{
  fillRows();
  // Moving up needs no correction for the removed block: rows 6 and 7 land at 2 and 3, and rows 2
  // to 5 shift down by two.
  ASSERT_EQ(fileOp.insertLibrary(6, 2, 2), 0);
  const QList<QByteArray> expected{"r0", "r1", "r6", "r7", "r2", "r3", "r4", "r5", "r8", "r9"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(row(i), expected[i]) << i;
  QStringList tail{QStringLiteral("moved 2 2")};
  for (int n = 2; n <= 7; ++n)
    tail << QStringLiteral("changed %1").arg(n);
  // One move signal and six changed rows, 2 to 7, make the seven events compared.
  EXPECT_EQ(events.mid(events.size() - 7), tail);
}

TEST_F(GenericMoves, InsertOverAReadOnlyEntryIsRefusedUnchanged)
{
  // Internal numbers 120..124: 120 to 122 are factory programs.
  setInternal(123, effectRecord(1, "User"));
  const QByteArray before = internal(123);
  // The block itself is writable, but moving it would shift 120 to 122, so the whole touched range
  // is checked and not just the source.
  EXPECT_EQ(intOp.checkInsertLibrary(123, 120, 2), -5);
  EXPECT_EQ(intOp.insertLibrary(123, 120, 2), -5);
  EXPECT_EQ(internal(123), before);
  EXPECT_FALSE(disks->hasUndo());
  // A protected entry in the range is moved like any other.
  setInternal(124, effectRecord(2, "Locked"));
  ASSERT_EQ(intOp.setProtect(124, true), 0);
  disks->flushUndos();
  // Entries 123 and 124 are inserted before 126 and so land at 124 and 125, while the empty 125
  // moves to 123. The protection travels with the image from 124 to 125.
  EXPECT_EQ(intOp.insertLibrary(123, 126, 2), 0);
  EXPECT_TRUE(intOp.getProtect(125));
}

TEST_F(GenericMoves, CopyPastTheEndIsRefusedThenLimited)
{
  fillRows();
  QList<int> sources{1, 2, 3};
  // Three rows from 97 would need 97 to 99, but 99 rows end at 98; the copy is refused as a whole
  // instead of writing the part that fits.
  EXPECT_EQ(fileOp.checkCopyLibrary(sources, 97), -1);
  EXPECT_EQ(fileOp.copyLibrary(&fileOp, sources, 97), -1);
  EXPECT_FALSE(disks->isValidItem(97));
  // This check looks only at read-only and protected destinations, so the overrun that
  // `checkCopyLibrary` refuses goes unnoticed here.
  EXPECT_EQ(fileOp.checkROnlyOrPro(sources, 97), 0);
  // The list is shortened in place to the 99 - 97 = 2 rows that fit, keeping the first ones.
  fileOp.limitNumCopyLibrary(sources, 97);
  EXPECT_EQ(sources, (QList<int>{1, 2}));
  EXPECT_EQ(fileOp.copyLibrary(&fileOp, sources, 97), 0);
  EXPECT_EQ(row(97), "r1");
  EXPECT_EQ(row(98), "r2");
  EXPECT_EQ(events.last(), QStringLiteral("moved 97 2"));

  // An empty source clears its destination; overlapping copies write what was read first.
  QList<int> overlap{20, 4, 5};
  // Row 20 is empty, so it clears row 4, whose old content goes to row 5 and that of row 5 to row
  // 6. Copying one row at a time without reading first would have spread the emptied row 4
  // downwards.
  EXPECT_EQ(fileOp.copyLibrary(&fileOp, overlap, 4), 0);
  EXPECT_FALSE(disks->isValidItem(4));
  EXPECT_EQ(row(5), "r4");
  EXPECT_EQ(row(6), "r5");
}

TEST_F(GenericMoves, CopyIntoReadOnlyOrProtectedEntriesIsRefused)
{
  fillRows();
  QList<int> sources{0, 1};
  EXPECT_EQ(intOp.checkCopyLibrary(sources, 121), -5);
  EXPECT_EQ(intOp.copyLibrary(&fileOp, sources, 121), -5);
  setInternal(140, effectRecord(3, "Guard"));
  ASSERT_EQ(intOp.setProtect(140, true), 0);
  // The destinations are 139 and 140. Only the second is protected, but the check covers both
  // before the first write, so 139 stays empty.
  EXPECT_EQ(intOp.copyLibrary(&fileOp, sources, 139), -11);
  EXPECT_FALSE(intOp.hasValidData(139));
}

TEST_F(GenericMoves, ProtectedSwapSucceedsWithinAListAndIsRefusedAcrossLists)
{
  const QByteArray a = effectRecord(4, "Protected");
  const QByteArray b = effectRecord(5, "Other");
  setInternal(150, a);
  setInternal(151, b);
  ASSERT_EQ(intOp.setProtect(150, true), 0);
  // Read after protecting, because the protection is part of the stored image and the swap must
  // carry it along.
  const QByteArray protectedA = internal(150);
  EXPECT_EQ(intOp.swapLibrary(&intOp, 150, 151), 0);
  EXPECT_EQ(internal(151), protectedA);
  EXPECT_EQ(internal(150), b);

  setDisk(0, effectRecord(6, "File"));
  // The row of the other operator comes first, then the own row. Entry 151 holds the protected
  // image since the swap above.
  EXPECT_EQ(intOp.checkSwapLibrary(&fileOp, 0, 151), -11);
  EXPECT_EQ(intOp.swapLibrary(&fileOp, 0, 151), -11);
  EXPECT_EQ(internal(151), protectedA);
  // Without protection a swap across lists exchanges the two images in one undo step.
  EXPECT_EQ(intOp.swapLibrary(&fileOp, 0, 150), 0);
  EXPECT_EQ(disk(0), b);
  EXPECT_EQ(internal(150).mid(0, 4), QByteArray("File"));
  auto* macro = dynamic_cast<UndoMacro*>(disks->popUndo());
  ASSERT_NE(macro, nullptr);
  ASSERT_EQ(macro->numChildren(), 6u);  // two pre-process, the two images, two post-process
  EXPECT_NE(dynamic_cast<InternalUndoPreProcObject*>(macro->child(0)), nullptr);
  EXPECT_NE(dynamic_cast<InternalUndoPostProcObject*>(macro->child(5)), nullptr);
  // Both lists share one disk undo stack, so a single step puts back the file row and the internal
  // entry together.
  disks->UndoCurrentDisk();
  EXPECT_EQ(internal(150), b);
  EXPECT_EQ(disk(0).mid(0, 4), QByteArray("File"));
}

TEST_F(GenericMoves, StoreIntoFiveRowsIsOneUndoStep)
{
  QList<int> rows{130, 131, 132, 133, 134};
  setInternal(131, effectRecord(7, "Old"));
  disks->flushUndos();
  // As the list view's store command drives it.
  intOp.startUndoMacroForReplaceRawData(nullptr);
  qint16 r = intOp.storeLibrary(quint16(rows.first()));
  if (r == 0 && rows.size() > 1)
    r = intOp.duplicateLibrary(&intOp, rows.first(), rows);
  // Closed whatever `r` says, so a failed store or duplicate can't leave the bracket and its macro
  // open.
  intOp.endUndoMacroForReplaceRawData(nullptr);
  ASSERT_EQ(r, 0);
  for (int n : rows)
    EXPECT_EQ(internal(n), internal(130)) << n;
  ASSERT_EQ(disks->numUndos(), 1u);
  auto* macro = dynamic_cast<UndoMacro*>(disks->popUndo());
  ASSERT_NE(macro, nullptr);
  // One pre-process, five images and one post-process entry. The source row 130 is also in the
  // list of destinations but is recorded once, by the store.
  EXPECT_EQ(macro->numChildren(), 7u);
  disks->UndoCurrentDisk();
  EXPECT_EQ(internal(131).mid(0, 3), QByteArray("Old"));
  // Entries that were empty before the store come back as empty, not as blank records.
  EXPECT_TRUE(internal(130).isNull());
  EXPECT_TRUE(internal(134).isNull());
}

TEST_F(GenericMoves, DuplicateRefusesOccupiedReadOnlyOrProtectedDestinationsFirst)
{
  setInternal(160, effectRecord(8, "Source"));
  setInternal(162, effectRecord(9, "Locked"));
  ASSERT_EQ(intOp.setProtect(162, true), 0);
  QList<int> rows{161, 162, 163};
  // Entry 161 is free and comes first, yet it isn't written: every destination is checked before
  // any copy is made.
  EXPECT_EQ(intOp.duplicateLibrary(&intOp, 160, rows), -11);
  EXPECT_FALSE(intOp.hasValidData(161));
  QList<int> presets{161, 5};
  EXPECT_EQ(intOp.duplicateLibrary(&intOp, 160, presets), -5);
  EXPECT_FALSE(intOp.hasValidData(161));
  QList<int> none;
  EXPECT_EQ(intOp.duplicateLibrary(&intOp, 160, none), 0);
  // The missing source operator is noticed before the destinations are checked; otherwise the
  // protected entry 162 would have given -11.
  EXPECT_EQ(intOp.duplicateLibrary(nullptr, 160, rows), -1);
}

TEST_F(GenericMoves, TargetModuleFollowsTheSelectedChannel)
{
  TestRows rows;
  // Only a server is assigned, since finding the target module needs no file data.
  CLibOperatorIntGen gate(&rows, 2);
  gate.assignServer(server.get());
  const struct {
    long channel;
    quint16 module;
    quint16 target;
  } cases[] = {{50, 1, 2}, {35, 0, 0}, {7, 0, 7}, {44, 2, 4}, {57, 4, 1}};
  for (const auto& c : cases) {
    server->setIndParam(264, 24, 0, c.channel, TServerValues::dirtyAllFlags(), kPostNone);
    // Makes sure the server took the channel as given; a clipped value would make the module
    // checks below meaningless.
    ASSERT_EQ(server->getIndParam(264, 24, 0), c.channel);
    const auto tm = gate.targetModule();
    EXPECT_EQ(tm.module, c.module) << c.channel;
    EXPECT_EQ(tm.target, c.target) << c.channel;
    // The module fills the upper 16 bits and the target the lower: channel 50 gives module 1 and
    // target 2, so the word is 0x00010002.
    EXPECT_EQ(tm.word(), (quint32(c.module) << 16) | c.target);
  }
  // The alternative selection decides the target of an effect operator until -1 withdraws it.
  server->setAlternetiveEffectUnitSelection(3);
  EXPECT_EQ(intOp.targetModule().target, 3);
  EXPECT_EQ(intOp.targetModule().module, 0);
  server->setAlternetiveEffectUnitSelection(-1);
  // Without a server there is no selection to follow, so the default target is returned.
  CLibOperatorIntGen noServer(&rows, 6);
  EXPECT_EQ(noServer.targetModule(), CLibOperatorBasic::TTargetModule());
}

TEST_F(GenericMoves, RowsAndNumbers)
{
  EXPECT_EQ(intOp.convertID(0), 1);
  EXPECT_EQ(intOp.revertID(1), 0);
  // Number 0 has no row; it is held at 0 instead of becoming -1.
  EXPECT_EQ(intOp.revertID(0), 0);
  EXPECT_EQ(fileOp.convertID(7), 7);
  QList<int> rows{0, 4};
  intOp.convertID(rows);
  EXPECT_EQ(rows, (QList<int>{1, 5}));
  // One more than the 221 rows, because internal numbers start at 1 while file rows and numbers
  // are the same.
  EXPECT_EQ(intOp.getNumLibrary(), 222);
  EXPECT_EQ(fileOp.getNumLibrary(), 99);
  EXPECT_EQ(fileOp.partner(), &intOp);
  EXPECT_EQ(intOp.partner(), nullptr);
}
