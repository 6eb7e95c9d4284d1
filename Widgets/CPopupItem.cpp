/*
 * Builds and runs the grid window of a choice popup. The constructor makes one cell per text,
 * popup() places and shows the window, and the mouse or the arrow keys move a highlight between
 * the cells. A choice arrives through a cell's customPressed, which calls back customClose or
 * cancelClose; customClose can apply the entry to the popup first, and both close the window and
 * schedule its deletion. m_selectedItem is the entry in force, while m_highlightedItem is the cell
 * last highlighted, -1 until there is one.
 */
#include "Widgets/CPopupItem.h"

#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/PanelLook.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupLabel.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

CPopupItem::CPopupItem(CPopup* popup, const QStringList& texts, QWidget* parent)
    : QLabel(parent, Qt::Popup | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_selectedItem(popup ? popup->currentSelection() : -1), m_texts(texts), m_popupParent(popup)
{
  // The constructor still copes with a null popup after this check: no entry is selected, and the
  // grid has one column of 37 by 16 cells.
  SYS_ASSERT(m_popupParent, "m_popupParent");
  // The grid is a list that pops up as the menus do, in the panel's colours whatever the colours
  // of the button it opens from; the cells take the popup's font.
  setPalette(NS_PanelLook::popupPalette());
  setAutoFillBackground(true);
  setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  setAlignment(Qt::AlignCenter);
  setMouseTracking(true);

  const int n = int(m_texts.size());
  // A grid without columns would divide by zero: it has one at least.
  m_columns = popup ? std::max(1, popup->columnsCount()) : 1;
  const QSize cellSize = popup ? popup->labelSize() : QSize(37, 16);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(QMargins() + (popup ? popup->cellMargin() : 3));
  grid->setSpacing(popup ? popup->cellSpacing() : 1);
  for (int i = 0; i < n; ++i) {
    auto* cell = new CPopupLabel(this);
    // Must come before any palette switch: it takes the cell's palette as the normal one and makes
    // the hover and selected palettes from it. The grid's own palette is therefore set before the
    // cells are made.
    cell->polishBridge();
    cell->setFixedSize(cellSize);
    // Entries fill the grid row by row: with 4 columns, entry 6 goes to row 1, column 2.
    grid->addWidget(cell, i / m_columns, i % m_columns);
    if (popup)
      cell->setFont(popup->font());
    cell->setText(m_texts.at(i));
    connect(cell, &QAbstractButton::clicked, cell, &CPopupLabel::customPressed);
    m_cells.append(cell);
    cell->show();
    // This takes the same path as a real choice, so opening the grid also hands the current entry
    // to the popup again, or its channel to the hardware widget.
    if (i == m_selectedItem)
      applyPopupItemLabel(cell);
  }
}

CPopupItem::~CPopupItem() = default;

int CPopupItem::textToNo(const QString& t) const
{
  const qsizetype i = m_texts.indexOf(t);
  return int(i < 0 ? m_texts.size() : i);
}

// The window is moved to the button's bottom left corner, in global coordinates, before it is
// shown. The fit to the screen comes last because it needs the size the layout gives the window on
// showing.
void CPopupItem::popup()
{
  NS_Utilities::detachFromEmbeddedFrame(this);
  if (m_popupParent)
    move(m_popupParent->mapToGlobal(m_popupParent->rect().bottomLeft()));
  // The palettes are set again here because setSelectedItem may have changed the index since
  // construction without touching any cell.
  for (int i = 0; i < m_cells.size(); ++i) {
    if (i == m_selectedItem)
      m_cells.at(i)->setSelectedPalette();
    else
      m_cells.at(i)->setNormalPalette();
  }
  show();
  adjustPositionToRect();
}

// Shifts by the overhang on each side. With an area 1920 wide from x 0, a window at x 1900 and 200
// wide has its right edge at 2099; dx is 1919 - 2099 = -180 and the window lands at 1720. A window
// that only touches an edge fails the strict contains test, but its shift is zero.
QPoint CPopupItem::adjustedPosition(const QRect& g, const QPoint& pos, const QRect& a)
{
  if (a.contains(g, true))
    return pos;
  int dx = 0;
  int dy = 0;
  if (g.left() < a.left())
    dx = a.left() - g.left();
  if (g.right() > a.right())
    dx = a.right() - g.right();
  if (g.top() < a.top())
    dy = a.top() - g.top();
  if (g.bottom() > a.bottom())
    dy = a.bottom() - g.bottom();
  // A window wider than the area cannot fit both edges, and the left one wins: at x 1900 and 2000
  // wide, dx is first -1980, which would give x -80, so it becomes -1900 and the window starts at
  // 0. The vertical test below keeps the top edge in the same way.
  if (pos.x() + dx < a.left())
    dx = a.left() - g.left();
  if (pos.x() + dx > a.right())
    dx = a.right() - g.right();
  if (pos.y() + dy < a.top())
    dy = a.top() - g.top();
  if (pos.y() + dy > a.bottom())
    dy = a.bottom() - g.bottom();
  return pos + QPoint(dx, dy);
}

void CPopupItem::adjustPositionToRect()
{
  SYS_ASSERT(m_popupParent != nullptr, "m_popupParent != NULL");
  const QRect g = geometry();
  // The top left corner decides which screen counts; when it lies on none, the primary screen is
  // used.
  QScreen* screen = QGuiApplication::screenAt(g.topLeft());
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  if (!SYS_ASSERT(screen, "dt"))
    return;
  const QPoint to = adjustedPosition(g, pos(), screen->availableGeometry());
  if (to != pos())
    move(to);
}

void CPopupItem::setHighlightedItem(QWidget* cell)
{
  if (!cell || m_cells.isEmpty())
    return;
  // The old cell gets its palette back before the new one is highlighted. When both are the same
  // cell, the other order would save the hover palette as the one to return to.
  if (CPopupLabel* old = cellAt(m_highlightedItem))
    old->popPalette();
  // The cast serves only a pointer comparison. A widget that is not a cell of this grid gives -1,
  // and the highlighted index stays as it was.
  const int found = int(m_cells.indexOf(static_cast<CPopupLabel*>(cell)));
  if (found >= 0) {
    m_cells.at(found)->setHoverPalette();
    m_highlightedItem = found;
  }
}

int CPopupItem::navigate(int key, int k, int n, int c)
{
  c = std::max(1, c);
  // A partly filled last row counts: 10 cells in 4 columns make 3 rows.
  const int rows = n / c + (n % c != 0 ? 1 : 0);
  switch (key) {
  case Qt::Key_Left:
    return k - 1 < 0 ? n - 1 : k - 1;
  case Qt::Key_Right:
    return k + 1 > n - 1 ? 0 : k + 1;
  case Qt::Key_Up: {
    if (k - c >= 0)
      return k - c;
    // From the top row, Up goes to the bottom of the column to the left. m is 2 when this column
    // does not reach the last row. With 10 cells in 4 columns, cell 1 leads to 8 + 1 - 1 = 8, and
    // cell 3 (3 + 8 > 10, so m is 2) to 4 + 3 - 1 = 6.
    const int m = (k % c) + (rows - 1) * c > n ? 2 : 1;
    return (rows - m) * c + k - 1;
  }
  case Qt::Key_Down: {
    if (k + c <= n - 1)
      return k + c;
    // The reverse of Up: from the bottom of a column, Down goes to the top of the next one. With
    // 10 cells in 4 columns, cell 8 is in the last row and leads to 8 - 8 + 1 = 1; cell 6 is one
    // row higher, so m is 2 and it leads to 6 - 4 + 1 = 3.
    const int m = k > (rows - 1) * c - 1 ? 1 : 2;
    return k - (rows - m) * c + 1;
  }
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return k;
  default:
    return -1;
  }
}

void CPopupItem::keyPressEvent(QKeyEvent* event)
{
  // Escape closes the grid with nothing chosen, as it closes a menu.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    cancelClose();
    return;
  }
  const int key = event->key();
  const bool activates = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool moves =
      activates || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (!moves) {
    QLabel::keyPressEvent(event);
    return;
  }
  const int n = int(m_cells.size());
  // Until a cell has been highlighted, the keys start from the selected entry.
  const int from = m_highlightedItem >= 0 ? m_highlightedItem : m_selectedItem;
  const int k = navigate(key, from, n, m_columns);
  CPopupLabel* chosen = nullptr;
  // A target outside the grid leaves the highlight alone and chosen null, so Space or Return with
  // neither a highlighted nor a selected cell chooses nothing.
  if (k >= 0 && k < n) {
    const int previous = m_highlightedItem;
    m_highlightedItem = k;
    chosen = m_cells.at(k);
    // Highlighting the same cell twice would save its hover palette over the one popPalette has to
    // restore.
    if (previous != k) {
      chosen->setHoverPalette();
      if (CPopupLabel* old = cellAt(previous))
        old->popPalette();
    }
  }
  if (activates && chosen)
    chosen->customPressed();
  QLabel::keyPressEvent(event);
}

void CPopupItem::mousePressEvent(QMouseEvent* event)
{
  // A press outside the grid (on its button, another window, the desktop) closes it with nothing
  // chosen; a press on the grid between the cells does nothing.
  event->accept();
  if (!rect().contains(event->position().toPoint()))
    cancelClose();
}

void CPopupItem::applyPopupItemLabel(CPopupLabel* cell)
{
  if (!cell)
    return;
  cell->setSelectedPalette();
  // The entry is found by its text, so among equal texts the first is chosen: in A, B, A the third
  // cell selects entry 0.
  const qsizetype i = m_texts.indexOf(cell->text());
  if (i < 0)
    return;
  m_selectedItem = int(i);
  if (!m_popupParent)
    return;
  // With identifier 2000 the entry stands for a channel: its value goes to changeChannel, and the
  // popup's selection is not set here.
  if (m_popupParent->ConfirmId() != 2000) {
    m_popupParent->setSelection(int(i));
    return;
  }
  CHardwareWidget* hw = TMemAPIBasic::Server(m_popupParent->parentWidget());
  if (SYS_ASSERT(hw, "hw"))
    hw->changeChannel(m_popupParent->calculateValueFromIndex(int(i)));
}

// The entry is applied before the window closes, so the popup already has its new selection when
// closeEvent sends it the button release.
void CPopupItem::customClose(CPopupLabel* cell, bool accept)
{
  if (accept)
    applyPopupItemLabel(cell);
  close();
  // Deletion waits for the event loop because the call usually comes from a cell's own slot, and
  // the cell is a child of this grid.
  deleteLater();
}

void CPopupItem::cancelClose()
{
  close();
  deleteLater();
}

// The old cell is reset first, so passing the index already selected still ends with that cell
// shown as selected. An index without a cell is stored and no cell is marked.
void CPopupItem::updateSelected(int i)
{
  if (CPopupLabel* old = cellAt(m_selectedItem))
    old->setNormalPalette();
  if (CPopupLabel* cell = cellAt(i))
    cell->setSelectedPalette();
  m_selectedItem = i;
}

void CPopupItem::closeEvent(QCloseEvent* event)
{
  event->accept();
  if (m_popupParent) {
    // The button was left pressed when the grid opened: it returns to its released state.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so an event on the stack is enough.
    QCoreApplication::sendEvent(m_popupParent, &release);
  }
}
