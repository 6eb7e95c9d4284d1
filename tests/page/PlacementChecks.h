// What a test of the window placement checks of a workspace's windows: whether a window finds a free
// place, how much of the others it covers, and that a window stands where the placement puts it.
#pragma once

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

// Whether a window of the size finds a place in the visible area that covers none of the open
// windows. Sliding such a place left and up until it meets an edge keeps it free, so it is enough
// to try the corners whose x is the area's left or an open window's right edge and whose y is the
// area's top or an open window's lower edge.
inline bool hasFreePlace(const QRect& visible, const QSize& size, const QList<QRect>& open)
{
  QList<int> xs{visible.left()};
  QList<int> ys{visible.top()};
  for (const QRect& other : open) {
    xs.append(other.right() + 1);
    ys.append(other.bottom() + 1);
  }
  for (int x : xs)
    for (int y : ys) {
      const QRect place(QPoint(x, y), size);
      if (!visible.contains(place))
        continue;
      bool free = true;
      for (const QRect& other : open)
        free = free && !place.intersects(other);
      if (free)
        return true;
    }
  return false;
}

inline QMdiSubWindow* frameOf(QWidget* window)
{
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

inline QList<QRect> openFrames(const QMdiArea& workspace, const QMdiSubWindow* except = nullptr)
{
  QList<QRect> open;
  for (QMdiSubWindow* frame : workspace.subWindowList())
    if (frame != except && frame->isVisible())
      open.append(frame->geometry());
  return open;
}

// How much of the open windows the rectangle covers.
inline qint64 coveredBy(const QRect& rect, const QList<QRect>& open)
{
  qint64 covered = 0;
  for (const QRect& other : open) {
    const QRect common = rect.intersected(other);
    covered += qint64(common.width()) * common.height();
  }
  return covered;
}

inline QString describe(const QRect& r)
{
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window placed at `placed` beside the windows open before it: inside the visible workspace, and
// over none of them where the workspace had room for it, else over as little of them as anywhere.
inline void expectPlacedBeside(const QRect& visible, const QRect& placed, const QList<QRect>& before,
                               const QString& what)
{
  if (placed.width() <= visible.width() && placed.height() <= visible.height()) {
    EXPECT_TRUE(visible.contains(placed)) << qPrintable(what) << " at " << qPrintable(describe(placed)) << ": inside";
  } else {
    EXPECT_TRUE(visible.contains(placed.topLeft())) << qPrintable(what) << ": its corner inside";
  }
  if (!hasFreePlace(visible, placed.size(), before)) {
    // Over the least of them: no place of a fine grid over the area covers less.
    const qint64 covered = coveredBy(placed, before);
    qint64 least = covered;
    QRect leastAt = placed;
    for (int x = visible.left(); x + placed.width() <= visible.right() + 1; x += 8)
      for (int y = visible.top(); y + placed.height() <= visible.bottom() + 1; y += 8)
        if (const qint64 here = coveredBy(QRect(QPoint(x, y), placed.size()), before); here < least) {
          least = here;
          leastAt = QRect(QPoint(x, y), placed.size());
        }
    EXPECT_EQ(covered, least) << qPrintable(what) << " at " << qPrintable(describe(placed)) << " covers more than at "
                              << qPrintable(describe(leastAt));
    return;
  }
  for (const QRect& other : before)
    EXPECT_FALSE(placed.intersects(other)) << qPrintable(what) << " at " << qPrintable(describe(placed)) << " covers "
                                           << qPrintable(describe(other)) << " though there was room";
}

// The frame opened last (its events settled) beside every other shown frame of the workspace.
inline void expectPlacedBeside(const QMdiArea& workspace, const QRect& visible, QMdiSubWindow* frame, const char* what)
{
  ASSERT_NE(frame, nullptr) << what;
  expectPlacedBeside(visible, frame->geometry(), openFrames(workspace, frame), QString::fromLatin1(what));
}
