// Choice popups: a choice writes the bound value, the model's value is shown, entries from a string
// table and after removals, a channel selector followed instead of the parameter, the grid's
// layout, keys and screen placement, its ways out without a choice and its colours, and undo of a
// choice.
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "forms/ConsoleForms.h"

#include "BoundWidgetFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include "KernelLayer/support/PanelLook.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace TestAddress;

namespace {

const char* const kTenEntries = "0;1;2;3;4;5;6;7;8;9";

class PopupTest : public BoundWidgetTest {
protected:
  // A popup of the key-in source of the channel, with the given entries.
  CPopup* makePopup(int channel, const QString& labels = QString::fromLatin1(kTenEntries))
  {
    auto* p = new CPopup(&window, "keyIn");
    p->setGeometry(10, 10, 60, 18);
    p->setLabels(labels);
    p->setNamedAddress(kGateKeyIn);
    bind(&window, channel);
    return p;
  }
  long keyIn(int channel) { return value(Elem::kInputGate, kGateKeyInParam, channel); }
  // Opens the grid of the popup as a press of its button does.
  CPopupItem* open(CPopup* p)
  {
    p->dynamicPopup();
    return p->PopupItem();
  }
  // Lets the grid's deferred deletion run.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(PopupTest, AChoiceWritesTheEntryValueAndTellsOnce)
{
  write(Elem::kInputGate, kGateKeyInParam, 0, 2);
  CPopup* p = makePopup(0);
  EXPECT_EQ(p->currentSelection(), 2);
  EXPECT_EQ(p->text(), "2");
  EXPECT_EQ(p->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(p->isFlat());
  EXPECT_EQ(p->columnsCount(), 12);
  EXPECT_EQ(p->labelSize(), QSize(37, 16));
  EXPECT_EQ(p->buttonTextColor(), QColor(165, 207, 211));
  QSignalSpy plain(p, qOverload<int>(&CPopup::selectionChanged));
  QSignalSpy withPopup(p, qOverload<int, CPopup*>(&CPopup::selectionChanged));
  p->setSelection(7);
  EXPECT_EQ(keyIn(0), 7);
  EXPECT_EQ(p->text(), "7");
  ASSERT_EQ(plain.count(), 1);
  EXPECT_EQ(plain.at(0).at(0).toInt(), 7);
  ASSERT_EQ(withPopup.count(), 1);
  EXPECT_EQ(withPopup.at(0).at(1).value<CPopup*>(), p);
  // The model's value is shown without being written back.
  write(Elem::kInputGate, kGateKeyInParam, 0, 4);
  EXPECT_EQ(p->currentSelection(), 4);
  EXPECT_EQ(p->text(), "4");
}

TEST_F(PopupTest, SelectionsThatChangeNothingEmitNothing)
{
  write(Elem::kInputGate, kGateKeyInParam, 1, 3);
  CPopup* p = makePopup(1);
  QSignalSpy spy(p, qOverload<int>(&CPopup::selectionChanged));
  struct {
    const char* what;
    int index;
    bool disabled;
  } cases[] = {{"the current entry", 3, false},
               {"a negative index", -1, false},
               {"past the list", 10, false},
               {"on a disabled popup", 5, true}};
  for (const auto& c : cases) {
    p->setEnabled(!c.disabled);
    p->setSelection(c.index);
    EXPECT_EQ(spy.count(), 0) << c.what;
    EXPECT_EQ(keyIn(1), 3) << c.what;
    EXPECT_EQ(p->currentSelection(), 3) << c.what;
  }
  // Disabled it shows "---", enabled again the current entry.
  EXPECT_EQ(p->text(), "---");
  p->setEnabled(true);
  EXPECT_EQ(p->text(), "3");
}

TEST_F(PopupTest, SelectTextShowsWithoutWritingAndAMissingValueShowsEntryZero)
{
  CPopup* p = makePopup(2);
  write(Elem::kInputGate, kGateKeyInParam, 2, 1);
  QSignalSpy spy(p, qOverload<int>(&CPopup::selectionChanged));
  p->setSelectText(6);
  EXPECT_EQ(p->text(), "6");
  EXPECT_EQ(p->currentSelection(), 6);
  EXPECT_EQ(keyIn(2), 1);
  p->removeMenuEntry(9);
  WarningCatcher warnings;
  p->setSelectText(9);
  EXPECT_EQ(p->currentSelection(), -1);
  EXPECT_EQ(p->text(), "0");
  EXPECT_TRUE(warnings.saw("v >= 0"));
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(PopupTest, RemovedEntriesKeepTheValuesOfTheOthers)
{
  CPopup* p = makePopup(3);
  for (int i : {9, 8, 7})
    p->removeMenuEntry(i);
  EXPECT_EQ(p->labels(), "0;1;2;3;4;5;6");
  ASSERT_NE(p->valueList(), nullptr);
  EXPECT_EQ(*p->valueList(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
  p->removeMenuEntry(3);
  EXPECT_EQ(*p->valueList(), (QList<int>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(p->labels(), "0;1;2;4;5;6");
  // A model value of 5 selects position 4; choosing position 5 writes value 6.
  write(Elem::kInputGate, kGateKeyInParam, 3, 5);
  EXPECT_EQ(p->currentSelection(), 4);
  EXPECT_EQ(p->text(), "5");
  p->setSelection(5);
  EXPECT_EQ(keyIn(3), 6);
  EXPECT_EQ(p->calculateValueFromIndex(99), 0);
  // Out of the list nothing is removed.
  p->removeMenuEntry(6);
  p->removeMenuEntry(-1);
  EXPECT_EQ(p->count(), 6);
}

TEST_F(PopupTest, TextsFromAStringTableAreLoadedOnceAtTheFirstUse)
{
  CPopup* p = makePopup(4, QString());
  QSignalSpy tables(p, &CPopup::updateTableId);
  p->setTableId(37);
  EXPECT_EQ(p->count(), 0);
  p->setSelection(2);
  EXPECT_EQ(p->tableId(), -37);
  EXPECT_EQ(p->count(), 58);
  EXPECT_EQ(p->labelList().front(), "CH1");
  EXPECT_EQ(p->labelList().back(), "STEREO-R");
  EXPECT_EQ(p->text(), "CH3");
  p->setSelection(3);
  // Every use tells the stored id; only the first one found it positive.
  ASSERT_GE(tables.count(), 2);
  EXPECT_EQ(tables.at(0).at(0).toInt(), 37);
  for (qsizetype i = 1; i < tables.count(); ++i)
    EXPECT_EQ(tables.at(i).at(0).toInt(), -37);
}

TEST_F(PopupTest, APopupTiedToAChannelSelectorFollowsItAndMovesIt)
{
  auto* selector = new CHardwareWidget(&window);
  selector->setServer(&server());
  CPopup* p = makePopup(5, QString());
  p->setTableId(37);
  p->setHardwareProxy(selector);
  write(Elem::kInputGate, kGateKeyInParam, 5, 1);
  EXPECT_NE(p->currentSelection(), 1);
  emit selector->channelChanged(12);
  EXPECT_EQ(p->currentSelection(), 12);
  EXPECT_EQ(p->text(), "CH13");
  // A choice moves the selector and writes no parameter.
  p->setSelection(20);
  EXPECT_EQ(server().currentChannel(), 20);
  EXPECT_EQ(selector->currentChannel(), 20);
  EXPECT_EQ(keyIn(5), 1);
  p->setHardwareProxy(nullptr);
  emit selector->channelChanged(3);
  EXPECT_EQ(p->currentSelection(), 20);
}

TEST_F(PopupTest, TheGridHasACellPerEntryInRowsOfColumnsCount)
{
  write(Elem::kInputGate, kGateKeyInParam, 6, 4);
  CPopup* p = makePopup(6);
  p->setColumnsCount(4);
  p->setLabelSize(QSize(30, 14));
  window.show();
  CPopupItem* grid = open(p);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible());
  EXPECT_TRUE(grid->windowFlags() & Qt::Popup);
  EXPECT_TRUE(grid->windowFlags() & Qt::WindowStaysOnTopHint);
  ASSERT_EQ(grid->cells().size(), 10);
  EXPECT_EQ(grid->selectedItem(), 4);
  EXPECT_EQ(grid->cells().at(5)->size(), QSize(30, 14));
  // Rows are filled left to right.
  EXPECT_EQ(grid->cells().at(1)->y(), grid->cells().at(0)->y());
  EXPECT_GT(grid->cells().at(4)->y(), grid->cells().at(3)->y());
  EXPECT_EQ(grid->cells().at(4)->x(), grid->cells().at(0)->x());
  EXPECT_EQ(grid->cells().at(4)->currentPalette(), &grid->cells().at(4)->selectedPalette());
  EXPECT_EQ(grid->cells().at(3)->currentPalette(), &grid->cells().at(3)->normalPalette());
  // A click on a cell chooses its entry and closes the grid; the model moves the selected cell.
  write(Elem::kInputGate, kGateKeyInParam, 6, 2);
  EXPECT_EQ(grid->selectedItem(), 2);
  QTest::mouseClick(grid->cells().at(8), Qt::LeftButton);
  EXPECT_EQ(keyIn(6), 8);
  EXPECT_FALSE(grid->isVisible());
  settle();
  EXPECT_EQ(p->PopupItem(), nullptr);
  // No columns count as one.
  p->setColumnsCount(0);
  grid = open(p);
  EXPECT_EQ(grid->columns(), 1);
  EXPECT_EQ(grid->cells().at(1)->x(), grid->cells().at(0)->x());
  grid->cancelClose();
  settle();
}

TEST(PopupGrid, ArrowKeysWrapAsTheGridDoes)
{
  struct {
    int key, from, n, c, to;
  } cases[] = {
      // 30 cells in 12 columns (3 rows).
      {Qt::Key_Up, 5, 30, 12, 28},
      {Qt::Key_Up, 10, 30, 12, 21},
      {Qt::Key_Up, 17, 30, 12, 5},
      {Qt::Key_Down, 25, 30, 12, 2},
      {Qt::Key_Down, 20, 30, 12, 9},
      {Qt::Key_Down, 3, 30, 12, 15},
      {Qt::Key_Left, 0, 30, 12, 29},
      {Qt::Key_Right, 29, 30, 12, 0},
      {Qt::Key_Return, 7, 30, 12, 7},
      // One row: Up and Down are the left and right neighbours, and leave the ends.
      {Qt::Key_Up, 3, 5, 12, 2},
      {Qt::Key_Down, 3, 5, 12, 4},
      {Qt::Key_Up, 0, 5, 12, -1},
      {Qt::Key_Down, 4, 5, 12, 5},
      // No columns count as one.
      {Qt::Key_Down, 1, 3, 0, 2},
      {Qt::Key_A, 1, 3, 12, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CPopupItem::navigate(c.key, c.from, c.n, c.c), c.to) << c.key << " from " << c.from << " of " << c.n;
}

TEST_F(PopupTest, ReturnWithNothingHighlightedChoosesTheSelectedCell)
{
  write(Elem::kInputGate, kGateKeyInParam, 7, 3);
  CPopup* p = makePopup(7);
  window.show();
  CPopupItem* grid = open(p);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->highlightedItem(), -1);
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(grid->highlightedItem(), 4);
  EXPECT_EQ(grid->cells().at(4)->currentPalette(), &grid->cells().at(4)->hoverPalette());
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(grid->cells().at(4)->currentPalette(), &grid->cells().at(4)->normalPalette());
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(keyIn(7), 5);
  settle();
  // Opened again, Return activates the selected cell: the grid closes on the same entry.
  grid = open(p);
  QPointer<CPopupItem> guard(grid);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(keyIn(7), 5);
  settle();
  EXPECT_TRUE(guard.isNull());
}

TEST(PopupGrid, TheGridIsMovedInsideTheAvailableArea)
{
  const QRect area(0, 0, 1024, 740);
  struct {
    const char* what;
    QRect grid;
    QPoint to;
  } cases[] = {
      {"inside", QRect(100, 100, 200, 80), QPoint(100, 100)},
      {"past the right edge", QRect(900, 100, 200, 80), QPoint(824, 100)},
      {"past the bottom", QRect(100, 700, 200, 80), QPoint(100, 660)},
      {"past the left and top", QRect(-20, -5, 200, 80), QPoint(0, 0)},
      {"past the bottom right corner", QRect(1000, 730, 200, 80), QPoint(824, 660)},
      {"touching the edge", QRect(0, 100, 200, 80), QPoint(0, 100)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CPopupItem::adjustedPosition(c.grid, c.grid.topLeft(), area), c.to) << c.what;
}

TEST_F(PopupTest, ClosingTheGridReleasesTheButton)
{
  CPopup* p = makePopup(8);
  window.show();
  QSignalSpy closes(p, &CPopup::closePopup);
  QTest::mousePress(p, Qt::LeftButton);
  ASSERT_NE(p->PopupItem(), nullptr);
  EXPECT_TRUE(p->isDown());
  p->PopupItem()->cancelClose();
  EXPECT_FALSE(p->isDown());
  EXPECT_EQ(closes.count(), 1);
  settle();
}

TEST_F(PopupTest, AChoiceIsOneUndoStep)
{
  write(Elem::kInputGate, kGateKeyInParam, 9, 1);
  CPopup* p = makePopup(9);
  window.show();
  // The press that opens the grid records the value before the choice.
  QTest::mousePress(p, Qt::LeftButton);
  CPopupItem* grid = p->PopupItem();
  ASSERT_NE(grid, nullptr);
  QTest::mouseClick(grid->cells().at(6), Qt::LeftButton);
  settle();
  EXPECT_EQ(keyIn(9), 6);
  ASSERT_EQ(server().undoData().size(), 1);
  server().performUndoRedo(true);
  EXPECT_EQ(keyIn(9), 1);
  EXPECT_EQ(p->currentSelection(), 1);
  server().performUndoRedo(false);
  EXPECT_EQ(keyIn(9), 6);
  EXPECT_EQ(p->text(), "6");
}

// The ways out of the grid without a choice, as the user takes them: Escape, and a press outside
// it (on its own button, beside it). Each closes the grid, chooses nothing and writes nothing, and
// the button is released.
TEST_F(PopupTest, EscapeOrAPressOutsideClosesTheGridWithNothingChosen)
{
  // The press lands on the window under the pointer; the toolkit hands it to the open grid.
  const struct {
    const char* way;
    std::function<void(CPopup*, CPopupItem*)> take;
  } ways[] = {
      {"Escape", [](CPopup* p, CPopupItem*) { QTest::keyClick(p->window()->windowHandle(), Qt::Key_Escape); }},
      {"a press on the popup's button",
       [](CPopup* p, CPopupItem*) {
         QTest::mouseClick(p->window()->windowHandle(), Qt::LeftButton, {}, p->mapTo(p->window(), p->rect().center()));
       }},
      {"a press beside the grid",
       [](CPopup* p, CPopupItem*) {
         QWidget* w = p->window();
         QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(w->width() - 3, w->height() - 3));
       }},
  };
  write(Elem::kInputGate, kGateKeyInParam, 10, 3);
  CPopup* p = makePopup(10);
  window.show();
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    QSignalSpy chosen(p, qOverload<int>(&CPopup::selectionChanged));
    QSignalSpy closes(p, &CPopup::closePopup);
    QTest::mousePress(p, Qt::LeftButton);
    QPointer<CPopupItem> grid = p->PopupItem();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(QApplication::activePopupWidget(), grid.data());
    // The cell under the pointer is highlighted, as a user's pointer leaves one on the way out.
    grid->setHighlightedItem(grid->cells().at(7));
    w.take(p, grid);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(grid.isNull() || !grid->isVisible());
    EXPECT_FALSE(p->isDown());
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(keyIn(10), 3);
    EXPECT_EQ(p->text(), "3");
    settle();
    EXPECT_EQ(p->PopupItem(), nullptr);
  }
  // A press on the grid between its cells leaves it open.
  QTest::mousePress(p, Qt::LeftButton);
  CPopupItem* grid = p->PopupItem();
  ASSERT_NE(grid, nullptr);
  QTest::mouseClick(grid->windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_TRUE(grid->isVisible());
  grid->cancelClose();
  settle();
}

// The grid is a list that pops up, in the panel's colours as the menus are, whatever the colours of
// its button: its cells raised on the face with the panel's legends, the one under the pointer
// edge-coloured with its legend lit, the chosen one's legend lit.
TEST_F(PopupTest, TheGridIsInThePanelsColoursWhateverItsButtonsColours)
{
  write(Elem::kInputGate, kGateKeyInParam, 11, 2);
  CPopup* p = makePopup(11);
  QPalette indigo = p->palette();
  indigo.setColor(QPalette::Button, QColor(49, 50, 119));
  indigo.setColor(QPalette::Window, QColor(49, 50, 119));
  p->setPalette(indigo);
  window.show();
  CPopupItem* grid = open(p);
  ASSERT_NE(grid, nullptr);
  const NS_PanelLook::TPanelColours& c = NS_PanelLook::colours();
  const auto rgb = [](const QColor& colour) { return colour.rgb() & 0xFFFFFF; };
  CPopupLabel* normal = grid->cells().at(5);
  CPopupLabel* chosen = grid->cells().at(2);
  EXPECT_EQ(rgb(normal->normalPalette().color(QPalette::Active, QPalette::Button)), c.raised);
  EXPECT_EQ(rgb(normal->normalPalette().color(QPalette::Active, QPalette::ButtonText)), c.text);
  EXPECT_EQ(rgb(normal->hoverPalette().color(QPalette::Active, QPalette::Button)), c.edge);
  EXPECT_EQ(rgb(normal->hoverPalette().color(QPalette::Active, QPalette::ButtonText)), c.accent);
  EXPECT_EQ(chosen->currentPalette(), &chosen->selectedPalette());
  EXPECT_EQ(rgb(chosen->selectedPalette().color(QPalette::Active, QPalette::ButtonText)), c.accent);
  // As drawn: no cell, and nothing between the cells, in the button's indigo.
  const QImage drawn = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      ASSERT_NE(drawn.pixel(x, y) & 0xFFFFFF, 0x313277u) << x << "," << y;
  grid->cancelClose();
  settle();
}
