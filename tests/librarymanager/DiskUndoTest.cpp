// The Library window's undo stack: two entries, the oldest dropped, undo toggling between the last
// two states, macros, and the emptying of the stack.
#include "Widgets/CLibraryList/CLibOperatorFileGen.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/ExternalUndoObject.h"
#include "Widgets/CLibraryList/LibraryDisk.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/UndoMacro.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Rows are written with exactly `qstrlen` bytes, so the stored image has no terminating zero and
// reads back equal to the literal. Reading an invalid row gives a null `QByteArray`, which can't
// pass for any of the texts the tests write.
struct DiskUndo : ::testing::Test {
  LibraryDiskData d{LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                    LibraryDiskTables::defaultDiskIds};
  void set(int row, const char* text) { d.setItemData(unsigned(row), text, unsigned(qstrlen(text))); }
  QByteArray at(int row) const
  {
    return d.isValidItem(unsigned(row)) ? QByteArray(d.getItemData(unsigned(row)), d.getItemSize(unsigned(row)))
                                        : QByteArray();
  }
};

// Just enough of a row list to construct a file operator; the partner is null, so nothing that
// needs the other list can be tried with it.
struct NoRows : TLibraryListRows {
  int numRows() const override { return 99; }
  CLibOperatorBasic* partnerOperator() const override { return nullptr; }
};

}  // namespace

TEST_F(DiskUndo, ThreeChangesOneUndoRevertsTheThirdAndASecondMakesItAgain)
{
  QSignalSpy changed(&d, &LibraryDiskData::dataChanged);
  set(1, "one");
  set(2, "two");
  set(3, "three");
  EXPECT_EQ(changed.size(), 3);
  // All three changes were signalled, but the entry for row 1 has already fallen off the bottom of
  // the stack.
  EXPECT_EQ(d.numUndos(), 2u);
  d.UndoCurrentDisk();
  EXPECT_FALSE(d.isValidItem(3));
  EXPECT_EQ(at(2), "two");
  // The first undo left its own inverse on top, so this one writes "three" back instead of going
  // on to row 2.
  d.UndoCurrentDisk();
  EXPECT_EQ(at(3), "three");
  d.UndoCurrentDisk();
  EXPECT_FALSE(d.isValidItem(3));
  // The first two changes can no longer be undone: both entries concern row 3.
  for (unsigned i = 0; i < d.numUndos(); ++i)
    EXPECT_EQ(static_cast<ExternalUndoObject*>(d.undoAt(i))->channel(), 3);
  EXPECT_EQ(at(1), "one");
  EXPECT_EQ(at(2), "two");
  EXPECT_EQ(changed.last().at(0).toInt(), 3);
}

TEST_F(DiskUndo, SelectingTheDiskOfThePresentKindEmptiesTheStack)
{
  set(1, "one");
  ASSERT_TRUE(d.hasUndo());
  // Choosing the disk that is already current changes no data, yet it still flushes the stack.
  d.setCurrentDisk(d.currentDisk()->libId());
  EXPECT_FALSE(d.hasUndo());
  EXPECT_EQ(d.popUndo(), nullptr);
  d.UndoCurrentDisk();  // nothing to run
  EXPECT_EQ(at(1), "one");
}

TEST_F(DiskUndo, PopLeavesTheEntryAndRawWritesAreUndoable)
{
  set(4, "abcd");
  // Despite its name, `popUndo` only looks at the top entry: asking twice gives the same pointer
  // and the entry stays on the stack.
  undoObject* top = d.popUndo();
  EXPECT_EQ(d.popUndo(), top);
  // The row's old image is pushed before the pointer is handed out, so a write straight into the
  // buffer can be undone: "Xbcd" goes back to "abcd".
  char* raw = d.getRawItemDataForWrite(4);
  ASSERT_NE(raw, nullptr);
  raw[0] = 'X';
  EXPECT_EQ(at(4), "Xbcd");
  d.UndoCurrentDisk();
  EXPECT_EQ(at(4), "abcd");
  EXPECT_EQ(d.getRawItemDataForWrite(500), nullptr);
  d.pushItemUndo(500);
  EXPECT_EQ(d.numUndos(), 2u);
}

TEST_F(DiskUndo, MacrosRunAsOneStepAndEmptyOnesAreDiscarded)
{
  set(0, "zero");
  undoObject* before = d.popUndo();
  d.startUndoMacro();
  d.endUndoMacro();
  // A macro closed without children never reaches the stack, so the entry from row 0 is still on
  // top.
  EXPECT_EQ(d.popUndo(), before);
  EXPECT_EQ(d.numUndos(), 1u);

  d.startUndoMacro();
  set(1, "one");
  set(2, "two");
  // While a macro is open, new entries become its children, and the stack doesn't grow until
  // `endUndoMacro`.
  EXPECT_EQ(d.numUndos(), 1u);
  d.endUndoMacro();
  auto* macro = dynamic_cast<UndoMacro*>(d.popUndo());
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->numChildren(), 2u);
  // An index past the last child gives null, so callers may probe beyond the end.
  EXPECT_EQ(macro->child(2), nullptr);
  d.UndoCurrentDisk();
  EXPECT_FALSE(d.isValidItem(1));
  EXPECT_FALSE(d.isValidItem(2));
  auto* inverse = dynamic_cast<UndoMacro*>(d.popUndo());
  ASSERT_NE(inverse, nullptr);
  // Running a macro builds a new macro of inverse entries in its place, so the old pointer must
  // not be used as a macro after the undo.
  EXPECT_NE(inverse, macro);
  EXPECT_EQ(inverse->numChildren(), 2u);
  d.UndoCurrentDisk();
  EXPECT_EQ(at(1), "one");
  EXPECT_EQ(at(2), "two");
  EXPECT_EQ(at(0), "zero");
}

TEST_F(DiskUndo, AMacroStartedWhileOneIsOpenReplacesIt)
{
  d.startUndoMacro();
  set(1, "lost");
  d.startUndoMacro();  // reports the failed check; the first macro and its entry are deleted
  set(2, "kept");
  d.endUndoMacro();
  auto* macro = dynamic_cast<UndoMacro*>(d.popUndo());
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->numChildren(), 1u);
  EXPECT_EQ(d.numUndos(), 1u);
  EXPECT_FALSE(d.macroInProgress());
}

TEST_F(DiskUndo, DeletingAnOperatorEmptiesTheStack)
{
  NoRows rows;
  // Held by pointer so that its destructor can run in the middle of the test, while the disk data
  // lives on.
  auto op = std::make_unique<CLibOperatorFileGen>(&rows, 6);
  op->setFileData(&d);
  op->setLibData(3, "abc", 3, false);
  ASSERT_TRUE(d.hasUndo());
  // The operator's destructor flushes the undo stack of the data it was attached to, even though
  // the change itself stays in `d`.
  op.reset();
  EXPECT_FALSE(d.hasUndo());
}
