// Where a message box stands and how wide it is: wide enough for its caption to show whole in the
// window's title bar, and clear of a window that stays open behind it, whose words it must not hide.
#pragma once

class QMessageBox;
class QWidget;

namespace NS_BoxPlacement {

// The box at least as wide as its caption with the title bar's buttons beside it.
void fitCaption(QMessageBox& box);
// The box moved below the other window (above it where the screen ends first, else beside it),
// its left edge at the window's; nothing without a shown window.
void placeClearOf(QMessageBox& box, QWidget* other);

}  // namespace NS_BoxPlacement
