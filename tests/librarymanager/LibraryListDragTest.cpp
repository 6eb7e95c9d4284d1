// Drag and drop between the Library window's lists: the drag start, what a list accepts, the
// tracking ticks with their drop marks and auto-scroll, and drops under the busy guard.
#include "LibraryWindowFixture.h"

#include "KernelLayer/support/PanelLook.h"
#include "Widgets/CLibraryList/CLibListItem.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The drop mark is lit in the panel look's accent.
const QColor kMarkColour = QColor::fromRgb(NS_PanelLook::colours().accent);

struct LibraryListDrag : LibraryWindow {
  LibraryListDrag()
  {
    for (int i = 0; i < 4; ++i)
      setFileEntry(i, effectRecord(i, QStringLiteral("ROW %1").arg(i).toLatin1().constData()));
    setPreference(kPref_ConfirmLibraryStore, 0);
  }
  ~LibraryListDrag() override { CLibraryList::dragging = false; }
  // The global position at y inside a row of the list (from the row's top).
  static QPoint rowGlobal(CLibraryList* list, int row, int y, int x = 60)
  {
    const QRect r = list->visualItemRect(list->item(row));
    return list->viewport()->mapToGlobal(QPoint(x, r.top() + y));
  }
  static int rowHeight(CLibraryList* list) { return list->visualItemRect(list->item(0)).height(); }
};

TEST_F(LibraryListDrag, ARowsDragCarriesTextAndIsAcceptedOnlyByTheListsOfItsWindow)
{
  std::unique_ptr<QMimeData> data(CLibraryList::createDragData());
  EXPECT_TRUE(data->hasText());
  EXPECT_TRUE(data->text().isEmpty());
  EXPECT_TRUE(data->hasFormat(QString::fromLatin1(CLibraryList::kDragMimeType)));

  const QPoint inside(40, 20);
  EXPECT_TRUE(internalList()->acceptsDrag(fileList(), inside, data.get()));
  EXPECT_TRUE(fileList()->acceptsDrag(fileList(), inside, data.get()));
  EXPECT_FALSE(fileList()->acceptsDrag(fileList(), QPoint(40, -5), data.get())) << "outside the contents";

  QMimeData plain;
  plain.setText(QStringLiteral("text"));
  EXPECT_FALSE(fileList()->acceptsDrag(internalList(), inside, &plain)) << "not a rows drag";

  LibraryHelper other(nullptr, "Library", WFlags());
  CLibraryList* foreign = other.librarypanel_left->libList();
  EXPECT_FALSE(fileList()->acceptsDrag(foreign, inside, data.get())) << "a list of another window";
  EXPECT_FALSE(foreign->acceptsDrag(internalList(), inside, data.get()));
}

TEST_F(LibraryListDrag, ADragStartsThreePixelsFromThePressAndEndsTheTrackingState)
{
  CLibraryList* list = fileList();
  EXPECT_TRUE(list->trackingTimerActive());
  const QPoint press = list->visualItemRect(list->item(2)).center();
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, press);
  ASSERT_TRUE(list->mousePressed());
  QTest::mouseMove(list->viewport(), press + QPoint(2, 2));
  EXPECT_TRUE(list->mousePressed()) << "less than 3 pixels either way starts nothing";

  // The drag runs its own loop until it ends: Escape, waiting for it there, cancels it.
  QWindow* handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
  QTest::mouseMove(list->viewport(), press + QPoint(0, 3));
  EXPECT_FALSE(list->mousePressed());
  EXPECT_FALSE(CLibraryList::dragging);
  EXPECT_EQ(list->numSelected(), 1) << "no selection by dragging";
}

TEST_F(LibraryListDrag, TrackingTicksPlaceTheMarkOnARowOrBetweenRows)
{
  CLibraryList* list = fileList();
  const int h = rowHeight(list);
  CLibraryList::dragging = true;

  const struct {
    bool fromSelf;
    int row;
    int y;
    bool shown;
    bool insert;
    int dropRow;
    // clang-format off
  } cases[] = {
      {true, 3, h / 2, true, false, 3},   // on the row: copy or swap onto it
      {true, 3, 1, true, true, 3},        // near its top: insert before it
      {true, 3, h - 2, true, true, 4},    // near its bottom: insert after it
      {false, 3, 1, true, false, 3},      // a drag from the other list never inserts
      {false, 5, h / 2, true, false, 5},
  };
  // clang-format on
  for (const auto& c : cases) {
    list->setDragState(c.fromSelf, false);
    list->trackingTick(rowGlobal(list, c.row, c.y));
    EXPECT_EQ(list->markShown(), c.shown) << c.row << " y " << c.y;
    EXPECT_EQ(list->insertMode(), c.insert) << c.row << " y " << c.y;
    EXPECT_EQ(list->dropRow(), c.dropRow) << c.row << " y " << c.y;
  }

  // The insert line is drawn along the drop row's top.
  list->setDragState(true, false);
  list->trackingTick(rowGlobal(list, 3, 1));
  const QImage rows = list->viewport()->grab().toImage();
  EXPECT_EQ(rows.pixelColor(list->indexWidth() + 10, list->visualItemRect(list->item(3)).top()), kMarkColour);

  // Read-only rows take no mark, protected rows only an insert mark.
  CLibraryList* internal = internalList();
  internal->setDragState(false, false);
  internal->trackingTick(rowGlobal(internal, 1, h / 2));
  EXPECT_FALSE(internal->markShown());
  list->item(2)->setSelected(true);
  list->lib_SetProtect(2, 1);
  list->setDragState(false, false);
  list->trackingTick(rowGlobal(list, 2, h / 2));
  EXPECT_FALSE(list->markShown());
  list->setDragState(true, false);
  list->trackingTick(rowGlobal(list, 2, 1));
  EXPECT_TRUE(list->markShown());

  // Only the list under the pointer draws a mark.
  internal->setDragState(false, false);
  internal->trackingTick(rowGlobal(list, 3, h / 2));
  EXPECT_FALSE(internal->markShown());

  // Once the drag is over the next tick takes the mark away.
  CLibraryList::dragging = false;
  list->trackingTick(rowGlobal(list, 3, 1));
  EXPECT_FALSE(list->markShown());
}

TEST_F(LibraryListDrag, TrackingTicksScrollWhileThePointerIsAboveOrBelowTheList)
{
  CLibraryList* list = internalList();
  CLibraryList::dragging = true;
  list->setDragState(false, false);
  QScrollBar* bar = list->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  const int x = list->width() / 2;
  const QPoint below = list->mapToGlobal(QPoint(x, list->height() + 5));
  const QPoint above = list->mapToGlobal(QPoint(x, -5));
  list->trackingTick(below);
  list->trackingTick(below);
  EXPECT_EQ(bar->value(), 2 * bar->singleStep()) << "one line step a tick";
  list->trackingTick(above);
  EXPECT_EQ(bar->value(), bar->singleStep());
  list->trackingTick(list->mapToGlobal(QPoint(-3, list->height() + 5)));
  EXPECT_EQ(bar->value(), bar->singleStep()) << "not beside the list";
}

TEST_F(LibraryListDrag, ADropCopiesOrSwapsOntoTheRowAndInsertsAtTheTrackedRow)
{
  const QByteArray r0 = fileEntry(0), r1 = fileEntry(1), r2 = fileEntry(2), r3 = fileEntry(3);
  CLibraryList* list = fileList();
  CLibraryList::dragging = true;

  select(list, {0});
  list->setDragState(true, false);
  list->trackingTick(rowGlobal(list, 8, rowHeight(list) / 2));
  list->performDrop(list, 8);
  EXPECT_EQ(fileEntry(8), r0) << "copied";

  select(list, {1});
  list->setDragState(true, true);
  list->trackingTick(rowGlobal(list, 3, rowHeight(list) / 2));
  list->performDrop(list, 3);
  EXPECT_EQ(fileEntry(1), r3) << "Shift swaps";
  EXPECT_EQ(fileEntry(3), r1);

  // Rows 2 and 3 (r2, r1) dropped between rows 5 and 6 move there.
  select(list, {2, 3});
  list->setDragState(true, false);
  list->trackingTick(rowGlobal(list, 5, rowHeight(list) - 2));
  ASSERT_TRUE(list->insertMode());
  list->performDrop(list, 5);
  EXPECT_EQ(fileEntry(4), r2);
  EXPECT_EQ(fileEntry(5), r1);

  // In compare mode the drop is refused with the warning.
  select(list, {0});
  list->setDragState(true, false);
  list->trackingTick(rowGlobal(list, 9, rowHeight(list) / 2));
  server->setIndParam(329, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
  list->performDrop(list, 9);
  EXPECT_TRUE(fileEntry(9).isNull());
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Not Available in Compare Mode!"));
}

TEST_F(LibraryListDrag, ADropWhileAQuestionOfAnotherIsOpenDoesNothing)
{
  setPreference(kPref_ConfirmLibraryStore, 1);
  const QByteArray r0 = fileEntry(0);
  CLibraryList* list = fileList();
  select(list, {0});
  list->setDragState(true, false);
  dialogs.whileAsking = [&] {
    dialogs.whileAsking = nullptr;
    list->performDrop(list, 12);
  };
  list->performDrop(list, 10);
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Storing - Are you sure ?")});
  EXPECT_EQ(fileEntry(10), r0) << "Yes copies";
  EXPECT_TRUE(fileEntry(12).isNull()) << "the drop arriving meanwhile is dropped";
}

}  // namespace
