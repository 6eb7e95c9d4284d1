// Where the master section's dock window lies, as a session keeps it: the edge of the main window
// it docks at, whether it floats, and its frame. These are the editor's own values, read back
// checked, and the dock is laid out from them: the toolkit's reader of its own layout bytes does not
// check them (a damaged layout with a right check sum makes it write out of bounds), so it is never
// handed bytes that came from a file. The stored record is the checked layout's map
// (KernelLayer/document/CheckedLayout.h: "layout", "length", "crc32", written for the earlier
// versions of the editor, which restore that layout, and checked as a proof that the record is
// whole) with three values more:
//   "edge" (uint: 1 left, 2 right, 4 top, 8 bottom), "floating" (bool), "frame" (rect: the dock
//   window's frame, on the screen while it floats, in the main window's coordinates while docked;
//   only a floating dock window is placed by it, and its frame must hold one: not empty, no edge
//   beyond kFarthestEdge).
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QVariant>
#include <Qt>

struct TDockPlacement {
  Qt::DockWidgetArea edge = Qt::RightDockWidgetArea;
  bool floating = false;
  QRect frame;

  bool operator==(const TDockPlacement&) const = default;
};

namespace NS_DockPlacement {

// How far from the origin a kept frame's edges may lie: far beyond any screen, and near enough that
// its size and every place worked out from it are counted without overflow.
constexpr int kFarthestEdge = 1 << 20;

// What a stored record holds.
enum class EKept {
  kPlacement,  // a whole record with a placement the editor can lay the dock out from
  kLayoutOnly,  // a whole record of an earlier version, a layout alone: the dock keeps its default place
  kRefused,  // anything else: damaged, cut short, a value out of its range or of another type
};

// The record of a placement, with the toolkit's layout beside it for the earlier versions.
QVariant recordOf(const TDockPlacement& placement, const QByteArray& layout);

// The placement of a stored record (when it holds one; else the placement is left as it was).
EKept placementOf(const QVariant& record, TDockPlacement& placement);

// The frame on a screen: moved the least so that it lies wholly in the area of the screen it covers
// most (the first screen when it covers none), cut to that area's size when it is larger. Without
// screens that have room the frame stays as it is.
QRect onScreen(const QRect& frame, const QList<QRect>& screens);

}  // namespace NS_DockPlacement
