// Where an editor window opens in the workspace: wholly inside the visible part of the workspace,
// next to the windows already open and not over them, as far as the room allows; and the windows a
// dock at the workspace's edge would cut, moved back inside.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QDockWidget;
class QMdiArea;
class QMdiSubWindow;

namespace NS_WindowPlacement {

// The top-left corner for a window of the size in the visible area, beside the open windows: the
// first free place (top to bottom, then left to right); with no free place, the place that covers
// the least of the open windows (of equal places the first in the same order); a window larger
// than the area keeps to its top-left corner.
QPoint placeBeside(const QRect& visible, const QSize& size, const QList<QRect>& open);

// The place for a window shown again at the place it had: that place moved inside the visible
// area where it covers none of the open windows; where it would cover one, the place beside them
// unless that covers no less.
QPoint placeRemembered(const QRect& visible, const QRect& remembered, const QList<QRect>& open);

// The rectangle moved (not resized) the least so that it lies wholly inside the visible area; its
// top-left corner stays inside when the rectangle is larger than the area.
QRect keepInside(const QRect& visible, const QRect& rect);

// The place for an open window that the visible area cuts: moved the least to lie inside, unless
// that covers one of the other windows and a place beside them is free; a window inside the area
// keeps its place.
QPoint keepWhole(const QRect& visible, const QRect& rect, const QList<QRect>& others);

// The visible part of the workspace, in the coordinates of its windows.
QRect visibleArea(const QMdiArea& workspace);

// A frame about to be shown: a first showing is placed beside the other visible frames, a later
// one (a hidden window shown again) takes its place again as placeRemembered says. So does the
// first showing of a window that the workspace had open before (closed and deleted: Close All, an
// extra window's close), at the last place of its kind: the window's name and effect unit.
void placeFrame(QMdiSubWindow& frame);

// Every shown frame of the workspace that its visible area cuts, moved inside as keepWhole says.
void keepFramesWhole(QMdiArea& workspace);

// A dock of the workspace's main window just shown: once the main window has made room for it, and
// again whenever it docks at another edge, the frames it would cut are moved inside the workspace.
void makeRoomForDock(QDockWidget& dock, QMdiArea& workspace);

}  // namespace NS_WindowPlacement
