// Where a message box stands: clear of a window that stays open behind it, whose words it must not
// hide.
#pragma once

class QWidget;

namespace NS_BoxPlacement {

// The box moved below the other window (above it where the screen ends first, else beside it),
// its left edge at the window's; nothing without a shown window. The box counts as wide as its
// caption needs (captionRoom), as it shows.
void placeClearOf(QWidget& box, QWidget* other);

}  // namespace NS_BoxPlacement
