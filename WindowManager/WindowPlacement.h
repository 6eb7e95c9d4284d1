// Where an editor window opens in the workspace: wholly inside the visible part of the workspace,
// next to the windows already open and not over them, as far as the room allows.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;

namespace NS_WindowPlacement {

// The top-left corner for a window of the size in the visible area, beside the open windows: the
// first free place (top to bottom, then left to right) among the area's corner and the places right
// of and below each open window; with no free place, the place that covers the least of the open
// windows; a window larger than the area keeps to its top-left corner.
QPoint placeBeside(const QRect& visible, const QSize& size, const QList<QRect>& open);

// The rectangle moved (not resized) the least so that it lies wholly inside the visible area; its
// top-left corner stays inside when the rectangle is larger than the area.
QRect keepInside(const QRect& visible, const QRect& rect);

// The visible part of the workspace, in the coordinates of its windows.
QRect visibleArea(const QMdiArea& workspace);

// A frame about to be shown: a first showing is placed beside the other visible frames, a later
// one (a hidden window shown again, a saved window restored) is kept inside the visible area.
void placeFrame(QMdiSubWindow& frame);

}  // namespace NS_WindowPlacement
