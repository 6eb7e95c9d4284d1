#include "WindowManager/WindowPlacement.h"

#include <QDockWidget>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <climits>

namespace NS_WindowPlacement {

namespace {

// The frame property that marks a frame this placement has placed once.
constexpr const char* kPlacedProperty = "tovraPlaced";
// The dock property that marks a dock whose moves this placement follows.
constexpr const char* kDockWatchedProperty = "tovraDockWatched";

qint64 coveredArea(const QRect& rect, const QList<QRect>& open)
{
  qint64 covered = 0;
  for (const QRect& other : open) {
    const QRect common = rect.intersected(other);
    if (!common.isEmpty())
      covered += qint64(common.width()) * common.height();
  }
  return covered;
}

bool readsBefore(const QPoint& a, const QPoint& b)
{
  return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

}  // namespace

QPoint placeBeside(const QRect& visible, const QSize& size, const QList<QRect>& open)
{
  if (size.width() > visible.width() || size.height() > visible.height())
    return keepInside(visible, QRect(visible.topLeft(), size)).topLeft();
  // The covered area changes its slope only where an edge of the window meets an edge of an open
  // window or of the area, so the least covered place is among these corners; the first free place
  // in reading order is too, since it slides left and up to an area edge or an open window's edge.
  QList<int> xs{visible.left(), visible.right() + 1 - size.width()};
  QList<int> ys{visible.top(), visible.bottom() + 1 - size.height()};
  for (const QRect& other : open) {
    xs << other.left() << other.right() + 1 << other.left() - size.width() << other.right() + 1 - size.width();
    ys << other.top() << other.bottom() + 1 << other.top() - size.height() << other.bottom() + 1 - size.height();
  }
  bool found = false;
  QPoint best;
  qint64 bestCovered = LLONG_MAX;
  for (int x : xs) {
    for (int y : ys) {
      const QPoint corner(x, y);
      const QRect rect(corner, size);
      if (!visible.contains(rect))
        continue;
      const qint64 covered = coveredArea(rect, open);
      if (!found || covered < bestCovered || (covered == bestCovered && readsBefore(corner, best))) {
        found = true;
        best = corner;
        bestCovered = covered;
      }
    }
  }
  return found ? best : visible.topLeft();
}

QPoint placeRemembered(const QRect& visible, const QRect& remembered, const QList<QRect>& open)
{
  const QRect inside = keepInside(visible, remembered);
  const qint64 covered = coveredArea(inside, open);
  if (covered == 0)
    return inside.topLeft();
  const QPoint beside = placeBeside(visible, remembered.size(), open);
  return coveredArea(QRect(beside, remembered.size()), open) < covered ? beside : inside.topLeft();
}

QRect keepInside(const QRect& visible, const QRect& rect)
{
  QRect moved = rect;
  if (moved.right() > visible.right())
    moved.moveRight(visible.right());
  if (moved.bottom() > visible.bottom())
    moved.moveBottom(visible.bottom());
  if (moved.left() < visible.left())
    moved.moveLeft(visible.left());
  if (moved.top() < visible.top())
    moved.moveTop(visible.top());
  return moved;
}

QPoint keepWhole(const QRect& visible, const QRect& rect, const QList<QRect>& others)
{
  if (visible.contains(rect))
    return rect.topLeft();
  const QRect inside = keepInside(visible, rect);
  const qint64 covered = coveredArea(inside, others);
  if (covered == 0 || rect.width() > visible.width() || rect.height() > visible.height())
    return inside.topLeft();
  const QPoint beside = placeBeside(visible, rect.size(), others);
  return coveredArea(QRect(beside, rect.size()), others) < covered ? beside : inside.topLeft();
}

QRect visibleArea(const QMdiArea& workspace)
{
  return QRect(QPoint(0, 0), workspace.viewport()->size());
}

void placeFrame(QMdiSubWindow& frame)
{
  QMdiArea* workspace = frame.mdiArea();
  if (!workspace || frame.isMaximized() || frame.isMinimized())
    return;
  const QRect visible = visibleArea(*workspace);
  if (!frame.testAttribute(Qt::WA_Resized))
    frame.adjustSize();
  QList<QRect> open;
  for (QMdiSubWindow* other : workspace->subWindowList())
    if (other != &frame && other->isVisible() && !other->isMinimized())
      open.append(other->geometry());
  if (frame.property(kPlacedProperty).toBool()) {
    frame.move(placeRemembered(visible, frame.geometry(), open));
    return;
  }
  frame.move(placeBeside(visible, frame.size(), open));
  frame.setProperty(kPlacedProperty, true);
}

void keepFramesWhole(QMdiArea& workspace)
{
  for (QMdiSubWindow* frame : workspace.subWindowList(QMdiArea::StackingOrder)) {
    if (!frame->isVisible() || frame->isMaximized() || frame->isMinimized())
      continue;
    const QRect visible = visibleArea(workspace);
    QList<QRect> others;
    for (QMdiSubWindow* other : workspace.subWindowList())
      if (other != frame && other->isVisible() && !other->isMinimized())
        others.append(other->geometry());
    const QPoint place = keepWhole(visible, frame->geometry(), others);
    if (place != frame->pos())
      frame->move(place);
  }
}

void makeRoomForDock(QDockWidget& dock, QMdiArea& workspace)
{
  const QPointer<QMdiArea> area(&workspace);
  // After the main window has laid out the dock beside the workspace (its layout request was
  // posted before this call).
  const auto later = [area] {
    QMetaObject::invokeMethod(
        area.data(),
        [area] {
          if (!area)
            return;
          if (QLayout* layout = area->window()->layout())
            layout->activate();
          keepFramesWhole(*area);
        },
        Qt::QueuedConnection);
  };
  if (!dock.property(kDockWatchedProperty).toBool()) {
    dock.setProperty(kDockWatchedProperty, true);
    QObject::connect(&dock, &QDockWidget::dockLocationChanged, &workspace, later);
    QObject::connect(&dock, &QDockWidget::topLevelChanged, &workspace, [later](bool floating) {
      if (!floating)
        later();
    });
  }
  if (area)
    later();
}

}  // namespace NS_WindowPlacement
