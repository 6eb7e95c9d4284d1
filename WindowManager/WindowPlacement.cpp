#include "WindowManager/WindowPlacement.h"

#include <QDockWidget>
#include <QEvent>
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
// The workspace property that keeps the last place of each kind of window it had open (a map from
// the window's kind to its frame's rectangle).
constexpr const char* kLastPlacesProperty = "tovraLastPlaces";

// The kind of window in a frame, by which its last place is kept: the window's name (the model
// name and its editor identifier) and, for a window of one effect unit, the unit.
QString windowKind(const QMdiSubWindow& frame)
{
  const QWidget* window = frame.widget();
  if (!window || window->objectName().isEmpty())
    return {};
  const QVariant unit = window->property("effectUnitId");
  return unit.isValid() ? window->objectName() + QLatin1Char('/') + QString::number(unit.toInt())
                        : window->objectName();
}

// Keeps the frame's place in its workspace each time it is hidden (a close hides it before it is
// deleted), unless it was maximised or minimised then.
class TLastPlaceKeeper final : public QObject {
public:
  explicit TLastPlaceKeeper(QMdiSubWindow& frame) : QObject(&frame), m_frame(&frame) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == m_frame && event->type() == QEvent::Hide && !m_frame->isMaximized() && !m_frame->isMinimized())
      if (QMdiArea* workspace = m_frame->mdiArea())
        if (const QString kind = windowKind(*m_frame); !kind.isEmpty()) {
          QVariantMap places = workspace->property(kLastPlacesProperty).toMap();
          places.insert(kind, m_frame->geometry());
          workspace->setProperty(kLastPlacesProperty, places);
        }
    return QObject::eventFilter(watched, event);
  }

private:
  QMdiSubWindow* m_frame;
};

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
  frame.setProperty(kPlacedProperty, true);
  frame.installEventFilter(new TLastPlaceKeeper(frame));
  const QVariant last = workspace->property(kLastPlacesProperty).toMap().value(windowKind(frame));
  if (last.typeId() == QMetaType::QRect)
    frame.move(placeRemembered(visible, QRect(last.toRect().topLeft(), frame.size()), open));
  else
    frame.move(placeBeside(visible, frame.size(), open));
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
