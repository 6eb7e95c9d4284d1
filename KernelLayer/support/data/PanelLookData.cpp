#include "KernelLayer/support/data/PanelLookData.h"

#include "imagelibrary/PanelColours.h"

namespace NS_PanelLook {

// The colours of the image generator's pictures: %1 panel, %2 raised, %3 edge, %4 well, %5 text,
// %6 dim text, %7 accent, %8 text on the accent.
const TPanelColours kPanelColours = {NS_PanelColours::kPanel,  NS_PanelColours::kRaised, NS_PanelColours::kEdge,
                                     NS_PanelColours::kWell,   NS_PanelColours::kText,   NS_PanelColours::kDimText,
                                     NS_PanelColours::kAccent, NS_PanelColours::kPanel};

// Only the toolkit's own classes (".Q..." leaves out the editor's widgets derived from them, which
// draw themselves through the paint base), the plain labels of dialogs and message boxes, and the
// lists and trees of every class (the file dialog's are its own classes derived from them). Push
// buttons take only the colours, and keep the toolkit's own frame and sizes: a style sheet's button
// with a border and padding of its own lays its text into a box exactly as wide as the text's
// advance, and a letter that reaches past its advance is cut. The keyboard focus lights the frame
// of a combo box, a line edit and a list, two pixels wide (the padding one pixel less, so that
// nothing in it moves); the other controls take their focus frame from PanelFocusStyle.h, and a
// check or radio button keeps room round itself for it.
// clang-format off
const char* const kWidgetSheet =
    ".QMessageBox { background: %1; }"
    "QLabel { color: %5; }"
    "QLabel:disabled { color: %6; }"
    ".QPushButton { color: %5; background-color: %2; }"
    ".QPushButton:disabled { color: %6; }"
    ".QCheckBox, .QRadioButton { color: %5; spacing: 6px; padding: 3px 5px; }"
    ".QCheckBox:disabled, .QRadioButton:disabled { color: %6; }"
    ".QCheckBox::indicator, .QRadioButton::indicator { width: 10px; height: 10px; border: 1px solid %6; background: %4; }"
    ".QRadioButton::indicator { border-radius: 6px; }"
    ".QCheckBox::indicator:checked, .QRadioButton::indicator:checked { background: %7; border-color: %7; }"
    ".QComboBox { background: %2; color: %5; border: 1px solid %3; border-radius: 2px; padding: 2px 6px;"
    " combobox-popup: 0; }"
    ".QComboBox:on { border-color: %7; }"
    ".QComboBox:focus { border: 2px solid %7; padding: 1px 5px; }"
    "QListView, QTreeView, QTableView { background: %4; color: %5; border: 1px solid %3; padding: 1px;"
    " selection-background-color: %7; selection-color: %8; }"
    "QListView:focus, QTreeView:focus, QTableView:focus { border: 2px solid %7; padding: 0; }"
    ".QComboBox QAbstractItemView { background: %2; color: %5; border: 1px solid %3;"
    " padding: 0; selection-background-color: %3; selection-color: %7; outline: 0; }"
    ".QComboBox QAbstractItemView:focus { border: 1px solid %3; }"
    ".QComboBox QAbstractItemView::item { color: %5; min-height: 20px; border: none; padding: 0 6px; }"
    ".QComboBox QAbstractItemView::item:!selected { background: %2; }"
    ".QComboBox QAbstractItemView::item:selected { background: %3; color: %7; }"
    ".QLineEdit { background: %4; color: %5; border: 1px solid %3; padding: 1px 3px;"
    " selection-background-color: %7; selection-color: %8; }"
    ".QLineEdit:focus { border: 2px solid %7; padding: 0 2px; }"
    ".QGroupBox { color: %5; border: 1px solid %3; border-radius: 2px; margin-top: 8px; padding-top: 6px; }"
    ".QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
    ".QTabWidget::pane { border: 1px solid %3; background: %1; }"
    ".QTabBar::tab { background: %2; color: %6; border: 1px solid %3; border-bottom: none; padding: 3px 10px; }"
    ".QTabBar::tab:selected { background: %1; color: %7; }"
    ".QProgressBar { background: %4; color: %5; border: 1px solid %3; border-radius: 2px; text-align: center; }"
    ".QProgressBar::chunk { background: %3; border-bottom: 2px solid %7; }"
    "QToolTip { background: %2; color: %5; border: 1px solid %3; }";
// clang-format on

// The scroll bars: a flat groove on the face, its handle an edge-coloured bar, no arrow buttons.
const char* const kScrollBarSheet =
    "QScrollBar:vertical { background: %1; width: 14px; margin: 0; border: 1px solid %3; }"
    "QScrollBar:horizontal { background: %1; height: 14px; margin: 0; border: 1px solid %3; }"
    "QScrollBar::handle:vertical { background: %3; min-height: 24px; margin: 1px; }"
    "QScrollBar::handle:horizontal { background: %3; min-width: 24px; margin: 1px; }"
    "QScrollBar::handle:hover { background: %6; }"
    "QScrollBar::handle:pressed { background: %7; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

// The menus: the face raised, a one-pixel edge, the entry under the pointer raised further and lit.
// Every entry's indicator has the same box, drawn or not, so that the legend of a checked entry
// stands where the others stand; a checkable entry shows its box unchecked too, sunk and edged in
// the dim legends' colour as a dialog's check box is, filled with the accent when checked.
// clang-format off
const char* const kMenuSheet =
    "QMenu { background: %2; color: %5; border: 1px solid %3; padding: 2px; }"
    "QMenu::item { padding: 3px 18px 3px 22px; }"
    "QMenu::item:selected { background: %3; color: %7; }"
    "QMenu::item:disabled { color: %6; }"
    "QMenu::indicator { width: 10px; height: 10px; left: 6px; border: 1px solid transparent; }"
    "QMenu::indicator:non-exclusive:unchecked { background: %4; border: 1px solid %6; }"
    "QMenu::indicator:checked { background: %7; border: 1px solid %1; }";
// clang-format on

}  // namespace NS_PanelLook
