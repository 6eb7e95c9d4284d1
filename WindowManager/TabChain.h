// The Tab key's way round an editor window, in the order of its controls on screen: from the top
// down and, along a row, from the left, each part of a window (a section, a channel strip, a group
// of keys) walked whole before the next. A window's controls come from its form in the order they
// were made, which is not where they stand; the window manager puts the chain of every workspace
// window and of the master dock in screen order when the window is shown and when its layout
// changes, and the dock keeps the Tab key within itself, as a workspace frame does.
#pragma once

#include <QList>

class QWidget;

namespace NS_TabChain {

// The window's controls that take the focus by the Tab key, shown or hidden, in screen order: the
// children of each widget in reading order (rows from the top, a row from the left; two widgets
// stand in one row when each reaches the other's middle height), each child before its own
// children. A widget that hands its focus on (a focus proxy) is left out; windows inside the window
// are not walked.
QList<QWidget*> screenOrder(const QWidget* window);

// Puts the toolkit's focus chain of the window's controls in screen order.
void followScreen(QWidget* window);

// From the control that holds the focus to the next (or previous) control of the window that the
// Tab key reaches (shown, enabled), round from the last to the first; false when the focus is not
// in the window or no control there takes it.
bool moveFocus(QWidget* window, bool next);

// Keeps the window's chain in screen order: now, whenever the window is shown and after its
// layout changes.
void keepInScreenOrder(QWidget& window);

}  // namespace NS_TabChain
