#include "WindowManager/WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <climits>

namespace NS_WindowPlacement {

namespace {

// The frame property that marks a frame this placement has placed once.
constexpr const char* kPlacedProperty = "tovraPlaced";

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
  QList<QPoint> candidates{visible.topLeft()};
  for (const QRect& other : open) {
    candidates.append(QPoint(other.right() + 1, other.top()));
    candidates.append(QPoint(other.left(), other.bottom() + 1));
    candidates.append(QPoint(other.right() + 1, visible.top()));
    candidates.append(QPoint(visible.left(), other.bottom() + 1));
  }
  bool found = false;
  QPoint best;
  qint64 bestCovered = LLONG_MAX;
  for (const QPoint& corner : candidates) {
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
  return found ? best : visible.topLeft();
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
  if (frame.property(kPlacedProperty).toBool()) {
    frame.move(keepInside(visible, frame.geometry()).topLeft());
    return;
  }
  QList<QRect> open;
  for (QMdiSubWindow* other : workspace->subWindowList())
    if (other != &frame && other->isVisible() && !other->isMinimized())
      open.append(other->geometry());
  frame.move(placeBeside(visible, frame.size(), open));
  frame.setProperty(kPlacedProperty, true);
}

}  // namespace NS_WindowPlacement
