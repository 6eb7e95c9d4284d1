// Where a message box stands and how wide it is: wide enough for its caption to show whole in the
// window's title bar, and clear of a window that stays open behind it, whose words it must not hide.
#pragma once

class QWidget;

namespace NS_BoxPlacement {

// The box (laid out on a grid, as a message box is) at least as wide as its caption with the title bar's buttons beside
// it.
void fitCaption(QWidget& box);
// The box moved below the other window (above it where the screen ends first, else beside it),
// its left edge at the window's; nothing without a shown window.
void placeClearOf(QWidget& box, QWidget* other);

}  // namespace NS_BoxPlacement
