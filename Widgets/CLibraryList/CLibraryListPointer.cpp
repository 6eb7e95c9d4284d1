// The library list's pointer and title editing: presses in the link columns open the patch
// popup, a second single click on the one selected normal row opens the title editor, a move
// of a few pixels with the button held starts a drag of the selected rows.
#include "Widgets/CLibraryList/CLibraryList.h"

#include "KernelLayer/support/Utilities.h"
#include "Widgets/CLibraryList/CLibListItem.h"
#include "Widgets/CLibraryList/CLibTitleEdit.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/CPopup.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

CLibListItem* CLibraryList::libItemAt(const QPoint& pos) const
{
  return static_cast<CLibListItem*>(itemAt(pos));
}

void CLibraryList::mousePressEvent(QMouseEvent* event)
{
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && viewport()->rect().contains(pos)) {
    m_mousePressed = true;
    m_pressPos = pos;
    if (m_patchLinkShow) {
      CLibListItem* item = libItemAt(pos);
      if (!item) {
        event->accept();
        return;
      }
      m_currentItem = item;
      if (pos.x() >= kLinkOutLeft)
        openPatchPopup(item, false);
      else if (pos.x() >= kLinkInLeft)
        openPatchPopup(item, true);
    }
  }
  QListWidget::mousePressEvent(event);
}

void CLibraryList::openPatchPopup(CLibListItem* item, bool input)
{
  const int r = row(item);
  if (!isEnableChange(r))
    return;
  m_patchEditIn = input;
  m_patchPopup->move(input ? kLinkInLeft + 1 : kLinkOutLeft + 11, visualItemRect(item).top() + 2);
  {
    // Showing the row's own link is no choice: nothing is written back.
    const QSignalBlocker block(m_patchPopup);
    m_patchPopup->setSelection(input ? getPatchLinkIn(r) : getPatchLinkOut(r));
  }
  if (m_patchPopup->isHidden())
    m_patchPopup->show();
  m_patchPopup->dynamicPopup();
}

void CLibraryList::patchSelected(int choice)
{
  if (!m_currentItem)
    return;
  const int r = row(m_currentItem);
  if (m_patchEditIn)
    setPatchLinkIn(r, choice);
  else
    setPatchLinkOut(r, choice);
  viewport()->update(visualItemRect(m_currentItem));
}

void CLibraryList::closedPatchPopup()
{
  if (!m_patchPopup->isHidden())
    m_patchPopup->hide();
}

void CLibraryList::mouseMoveEvent(QMouseEvent* event)
{
  // No selection by dragging: the toolkit's own move handling never runs.
  if (!m_mousePressed)
    return;
  const QPoint d = event->position().toPoint() - m_pressPos;
  if (qAbs(d.x()) < kDragStartDistance && qAbs(d.y()) < kDragStartDistance)
    return;
  auto* drag = new QDrag(this);
  drag->setMimeData(createDragData());
  const QPointer<CLibraryList> self(this);
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
  dragging = false;
  // The drag's own event loop may have closed the window.
  if (!self)
    return;
  m_mousePressed = false;
}

void CLibraryList::mouseReleaseEvent(QMouseEvent* event)
{
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && viewport()->rect().contains(pos) && m_mousePressed) {
    m_mousePressed = false;
    dragging = false;
    CLibListItem* item = libItemAt(pos);
    if (!item) {
      event->accept();
      return;
    }
    m_currentItem = item;
    const int modifiers = NS_Utilities::modifierStateFrom(event->modifiers(), event->buttons());
    auto* panel = qobject_cast<CLibraryPanel*>(parentWidget());
    if (numSelected() == 1 && (!m_patchLinkShow || pos.x() < kLinkInLeft) && m_lastClickedSelected == item &&
        !(modifiers & (NS_Utilities::kShiftState | NS_Utilities::kControlState)) &&
        getItemType(row(item)) == kRowNormal && !(panel && panel->checkNowComparing()))
      enterTitleEdit(item);
    m_lastClickedSelected = item->isSelected() ? item : nullptr;
  }
  QListWidget::mouseReleaseEvent(event);
}

void CLibraryList::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint())) {
    m_mousePressed = false;
    dragging = false;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

void CLibraryList::resizeEvent(QResizeEvent* event)
{
  // Also the viewport's resize: the editor follows its width.
  resizeTitleEdit();
  viewport()->update();
  QListWidget::resizeEvent(event);
}

// ---- Title editing ----

void CLibraryList::resizeTitleEdit()
{
  m_titleEditor->resize(viewport()->width() - m_indexWidth - 2, fontMetrics().height());
}

void CLibraryList::enterTitleEdit(CLibListItem* item)
{
  const QRect r = visualItemRect(item);
  resizeTitleEdit();
  m_titleEditor->move(r.x() + m_indexWidth + 2, r.top() + 2);
  m_titleEditor->show();
  m_titleEditor->setText(item->text());
  m_titleEditor->selectAll();
  m_titleEditor->setFocus();
}

void CLibraryList::focusOut(CLibListItem* item)
{
  // Hiding the focused editor reports its focus loss: that must not end the edit a second time.
  if (m_titleEditor->isHidden() || m_closingEdit)
    return;
  m_closingEdit = true;
  // A title left as it was writes nothing: written again, it would go to whatever follows the
  // entry's title (the effect unit's edit buffer recalled from that number, which a swap or move
  // may have left holding another program).
  if (currentRow() >= 0 && item && entryTitle(m_titleEditor->text()) != entryTitle(item->text()))
    item->putText(m_titleEditor->text());
  const bool hadFocus = m_titleEditor->hasFocus();
  m_titleEditor->hide();
  if (item)
    viewport()->update(visualItemRect(item));
  if (hadFocus)
    setFocus();
  m_closingEdit = false;
}

void CLibraryList::editCREnter()
{
  if (!m_titleEditor->isHidden() && m_currentItem)
    focusOut(m_currentItem);
}

void CLibraryList::editFocusOut()
{
  // The toolkit's single selected item, which the extended selection never has: nothing is written.
  focusOut(nullptr);
}
