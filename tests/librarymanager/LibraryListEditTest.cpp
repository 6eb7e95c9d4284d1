// The library list's pointer editing in the Library window: the title editor opened by a second
// single click and how it ends, and the patch popup of the link columns.
#include "LibraryWindowFixture.h"

#include "Widgets/CLibraryList/CLibListItem.h"
#include "Widgets/CLibraryList/CLibOperatorBasic.h"
#include "Widgets/CLibraryList/CLibTitleEdit.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kTitleX = 60;  // inside the title cell
constexpr int kLinkInX = 200;  // inside the input-link column

struct LibraryListEdit : LibraryWindow {
  LibraryListEdit()
  {
    // Wide enough for the link columns.
    for (CLibraryList* list : {fileList(), internalList()})
      list->resize(300, list->height());
    setFileEntry(1, effectRecord(1, "FIRST"));
    setFileEntry(3, effectRecord(3, "THIRD"));
    setFileEntry(4, effectRecord(4, "FOURTH"));
    window->diskData()->flushUndos();
  }
  static QPoint rowPoint(CLibraryList* list, int row, int x = kTitleX)
  {
    return QPoint(x, list->visualItemRect(list->item(row)).center().y());
  }
  static void click(CLibraryList* list, int row, Qt::KeyboardModifiers modifiers = {}, int x = kTitleX)
  {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rowPoint(list, row, x));
  }
  // Two single clicks on a row, the second with the modifiers and at x; whether the editor opened.
  bool opensAfterTwoClicks(CLibraryList* list, int row, Qt::KeyboardModifiers second = {}, int x = kTitleX)
  {
    click(list, row);
    click(list, row, second, x);
    const bool open = !list->titleEditor()->isHidden();
    list->editFocusOut();
    closePopup(list);
    return open;
  }
  static void closePopup(CLibraryList* list)
  {
    if (CPopupItem* grid = list->patchPopup()->PopupItem())
      grid->close();
    list->closedPatchPopup();
  }
  // Opens the editor on a row of the file list.
  void openEditor(int row)
  {
    click(fileList(), row);
    if (fileList()->titleEditor()->isHidden())
      click(fileList(), row);
    ASSERT_FALSE(fileList()->titleEditor()->isHidden());
  }
  CLibTitleEdit* editor() const { return fileList()->titleEditor(); }
};

TEST_F(LibraryListEdit, TheEditorOpensOnASecondSingleClickOfTheOneSelectedNormalRow)
{
  CLibraryList* list = fileList();
  click(list, 3);
  EXPECT_TRUE(list->titleEditor()->isHidden()) << "the first click only selects";
  click(list, 3);
  ASSERT_FALSE(editor()->isHidden());
  EXPECT_EQ(editor()->text(), QStringLiteral("THIRD"));
  EXPECT_EQ(editor()->selectedText(), editor()->text());
  EXPECT_TRUE(editor()->hasFocus());
  EXPECT_EQ(editor()->maxLength(), 16);
  EXPECT_EQ(editor()->pos(), QPoint(list->indexWidth() + 2, list->visualItemRect(list->item(3)).top() + 2));
  list->editFocusOut();

  EXPECT_FALSE(opensAfterTwoClicks(list, 4, Qt::ShiftModifier));
  EXPECT_FALSE(opensAfterTwoClicks(list, 3, Qt::ControlModifier));
  EXPECT_FALSE(opensAfterTwoClicks(list, 6)) << "an empty row";
  EXPECT_FALSE(opensAfterTwoClicks(internalList(), 2)) << "a read-only row";
  list->item(4)->setSelected(true);
  list->lib_SetProtect(4, 1);
  EXPECT_FALSE(opensAfterTwoClicks(list, 4)) << "a protected row";

  // Two rows selected: the second click on one of them opens nothing.
  click(list, 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(list, 3));
  ASSERT_EQ(list->numSelected(), 3);
  click(list, 3, Qt::ShiftModifier);
  EXPECT_TRUE(editor()->isHidden());

  // In the link columns the press opens the patch popup instead.
  list->setPatchLinkShow(true);
  EXPECT_FALSE(opensAfterTwoClicks(list, 1, {}, kLinkInX));
  EXPECT_TRUE(opensAfterTwoClicks(list, 1, {}, kTitleX));
  list->setPatchLinkShow(false);

  // In compare mode the warning comes instead of the editor.
  server->setIndParam(329, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
  EXPECT_FALSE(opensAfterTwoClicks(list, 3));
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Not Available in Compare Mode!"));
}

TEST_F(LibraryListEdit, EnterAndFocusLossWriteTheTitleAtSixteenCharacters)
{
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"}, {"ABC", "ABC             "}};
  for (const auto& c : cases) {
    openEditor(3);
    QTest::keyClicks(editor(), QString::fromLatin1(c.typed));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_EQ(fileList()->lib_GetTitle(3), QString::fromLatin1(c.stored)) << c.typed;
    EXPECT_TRUE(fileList()->hasFocus()) << "the list takes the focus back";
  }

  // Leaving the editor for the other list writes the title too.
  openEditor(4);
  QTest::keyClicks(editor(), QStringLiteral("LEFT"));
  internalList()->setFocus();
  pumpUntil([&] { return editor()->isHidden(); }, 10);
  EXPECT_EQ(fileList()->lib_GetTitle(4), QStringLiteral("LEFT            "));

  // A press on the window's own surface commits through the panels.
  openEditor(1);
  QTest::keyClicks(editor(), QStringLiteral("PANEL"));
  window->mousePressed_bridge();
  EXPECT_EQ(fileList()->lib_GetTitle(1), QStringLiteral("PANEL           "));
}

TEST_F(LibraryListEdit, EscapeScrollingAnotherRowOrACommandLeaveTheTitle)
{
  const QString before = fileList()->lib_GetTitle(3);
  const struct {
    const char* how;
    std::function<void(LibraryListEdit&)> abandon;
    // clang-format off
  } cases[] = {
      {"Escape", [](LibraryListEdit& t) { QTest::keyClick(t.editor(), Qt::Key_Escape); }},
      {"scrolling", [](LibraryListEdit& t) { t.fileList()->verticalScrollBar()->setValue(4); }},
      {"another highlighted row", [](LibraryListEdit& t) { t.fileList()->setCurrentRow(7); }},
      {"a command", [](LibraryListEdit& t) { t.fileList()->lib_Undo(); }},
      {"compare mode starting", [](LibraryListEdit& t) { t.window->librarypanel_left->libPanel_CompareModeChanged(1); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    fileList()->verticalScrollBar()->setValue(0);
    openEditor(3);
    window->diskData()->flushUndos();
    QTest::keyClicks(editor(), QStringLiteral("CHANGED"));
    c.abandon(*this);
    EXPECT_TRUE(editor()->isHidden()) << c.how;
    EXPECT_EQ(fileList()->lib_GetTitle(3), before) << c.how;
    EXPECT_FALSE(window->diskData()->hasUndo()) << c.how;
  }
}

// A title edit that ends with the title as it was (typed again, or not touched) writes nothing: no
// undo entry, no change of the file, nothing that would follow the entry's title.
TEST_F(LibraryListEdit, ATitleLeftAsItWasWritesNothing)
{
  const struct {
    const char* how;
    const char* typed;  // nothing: the title as the editor opened with it
    std::function<void(LibraryListEdit&)> end;
  } cases[] = {
      {"Return", nullptr, [](LibraryListEdit& t) { QTest::keyClick(t.editor(), Qt::Key_Return); }},
      {"the focus leaving", nullptr, [](LibraryListEdit& t) { t.internalList()->setFocus(); }},
      {"typed again without its spaces", "THIRD",
       [](LibraryListEdit& t) { QTest::keyClick(t.editor(), Qt::Key_Return); }},
  };
  for (const auto& c : cases) {
    openEditor(3);
    window->diskData()->flushUndos();
    QSignalSpy changed(fileList()->libOperator(), &CLibOperatorBasic::libraryChanged);
    if (c.typed)
      QTest::keyClicks(editor(), QString::fromLatin1(c.typed));
    c.end(*this);
    pumpUntil([&] { return editor()->isHidden(); }, 10);
    EXPECT_TRUE(editor()->isHidden()) << c.how;
    EXPECT_EQ(fileList()->lib_GetTitle(3), QStringLiteral("THIRD           ")) << c.how;
    EXPECT_FALSE(window->diskData()->hasUndo()) << c.how;
    EXPECT_EQ(changed.count(), 0) << c.how;
  }
}

// While the title editor holds the focus no list has it: the commands say so, though the row stays
// selected; Return and Escape each give the list the focus back.
TEST_F(LibraryListEdit, AnOpenTitleLeavesTheCommandsWithoutAListUntilReturnOrEscape)
{
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Escape");
    dialogs.messages.clear();
    openEditor(3);
    window->btnStoreClick();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Library is not Selected.")});
    EXPECT_EQ(fileList()->numSelected(), 1) << "the row stays selected";
    QTest::keyClick(editor(), key);
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_TRUE(fileList()->hasFocus());
  }
}

TEST_F(LibraryListEdit, TheEditorReportsTabWithShift)
{
  QList<bool> tabs;
  QObject::connect(editor(), &CLibTitleEdit::tabPressed, [&](bool shift) { tabs << shift; });
  openEditor(3);
  QTest::keyClick(editor(), Qt::Key_Tab);
  openEditor(3);
  QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(tabs, (QList<bool>{false, true}));
}

TEST_F(LibraryListEdit, APressInALinkColumnOfARowThatMayNotChangeOpensNoPopup)
{
  fileList()->item(4)->setSelected(true);
  fileList()->lib_SetProtect(4, 1);
  const struct {
    CLibraryList* list;
    int row;
    const char* message;
  } cases[] = {
      {fileList(), 4, "Protected."}, {fileList(), 6, "Selected Library is empty."}, {internalList(), 0, "Read only."}};
  for (const auto& c : cases) {
    c.list->setPatchLinkShow(true);
    dialogs.messages.clear();
    QTest::mousePress(c.list->viewport(), Qt::LeftButton, {}, rowPoint(c.list, c.row, kLinkInX));
    QTest::mouseRelease(c.list->viewport(), Qt::LeftButton, {}, rowPoint(c.list, c.row, kLinkInX));
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)}) << c.row;
    EXPECT_TRUE(c.list->patchPopup()->isHidden()) << c.row;
    EXPECT_EQ(c.list->patchPopup()->PopupItem(), nullptr) << c.row;
  }
}

TEST_F(LibraryListEdit, ThePatchPopupShowsTheRowsLinkAndWritesOnlyAChoice)
{
  // Scene entries carry patch links.
  CLibraryList* list = internalList();
  list->setLibTitles(0);
  list->setPatchLinkShow(true);
  CLibOperatorBasic* op = list->libOperator();
  const int row = 4;
  ASSERT_EQ(op->storeLibrary(op->convertID(quint16(row))), 0);
  ASSERT_EQ(list->getItemType(row), CLibraryList::kRowNormal);
  list->setPatchLinkIn(row, 3);
  list->setPatchLinkOut(row, 2);
  window->diskData()->flushUndos();

  const struct {
    int x;
    bool input;
    int shown;
    QPoint at;
  } cases[] = {{kLinkInX, true, 3, QPoint(199, 0)}, {250, false, 2, QPoint(249, 0)}};
  for (const auto& c : cases) {
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row, c.x));
    CPopup* popup = list->patchPopup();
    ASSERT_FALSE(popup->isHidden());
    ASSERT_NE(popup->PopupItem(), nullptr) << "the grid opens at once";
    EXPECT_EQ(popup->currentSelection(), c.shown);
    EXPECT_EQ(popup->pos(), c.at + QPoint(0, list->visualItemRect(list->item(row)).top() + 2));
    EXPECT_EQ(list->patchEditIn(), c.input);
    EXPECT_FALSE(window->diskData()->hasUndo()) << "showing the row's own link writes nothing back";
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row, c.x));
    closePopup(list);
  }

  // A choice in the grid is written as the link being edited.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row, kLinkInX));
  list->patchPopup()->setSelection(6);
  EXPECT_EQ(list->getPatchLinkIn(row), 6);
  EXPECT_EQ(list->getPatchLinkOut(row), 2);
  EXPECT_TRUE(window->diskData()->hasUndo());
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row, kLinkInX));
  closePopup(list);
  EXPECT_TRUE(list->patchPopup()->isHidden());
}

}  // namespace
