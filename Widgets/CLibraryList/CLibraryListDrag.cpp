// Drag and drop between the two lists of one Library window: the drag carries no data of its
// own (the rows are the source list's selection); a timer follows the pointer to draw the drop
// mark and scroll, and the drop runs the insert, copy or swap under the list's busy guard.
#include "Widgets/CLibraryList/CLibraryList.h"

#include "KernelLayer/support/Utilities.h"
#include "Widgets/CLibraryList/CLibListItem.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/CLibraryList/TSemaphoreHelper.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTimerEvent>

namespace {

// A row's drop band: a pointer less than this far inside a row's top or bottom means "between rows".
constexpr int kInsertBand = 3;

// Both lists lie in panels of one parent: the same window.
bool sameWindow(const CLibraryList* a, const CLibraryList* b)
{
  return a && b && a->parentWidget() && b->parentWidget() &&
         a->parentWidget()->parentWidget() == b->parentWidget()->parentWidget();
}

}  // namespace

QMimeData* CLibraryList::createDragData()
{
  auto* data = new QMimeData;
  data->setText(QString());
  data->setData(QString::fromLatin1(kDragMimeType), QByteArray());
  return data;
}

bool CLibraryList::acceptsDrag(QObject* source, const QPoint& pos, const QMimeData* data) const
{
  auto* list = qobject_cast<CLibraryList*>(source);
  if (!sameWindow(list, this) || !data || !data->hasText() || !data->hasFormat(QString::fromLatin1(kDragMimeType)))
    return false;
  // The contents: the rows there are, as far as the viewport shows them.
  if (!viewport()->rect().contains(pos) || count() == 0)
    return false;
  return pos.y() <= visualItemRect(item(count() - 1)).bottom();
}

void CLibraryList::dragEnterEvent(QDragEnterEvent* event)
{
  if (!acceptsDrag(event->source(), event->position().toPoint(), event->mimeData())) {
    event->ignore();
    return;
  }
  m_dragFromSelf = event->source() == this;
  dragging = true;
  event->acceptProposedAction();
}

void CLibraryList::dragMoveEvent(QDragMoveEvent* event)
{
  if (!acceptsDrag(event->source(), event->position().toPoint(), event->mimeData())) {
    event->ignore();
    eraseMark();
    return;
  }
  m_dragFromSelf = event->source() == this;
  m_swapMode = (NS_Utilities::modifierStateFrom(event->modifiers(), Qt::NoButton) & NS_Utilities::kShiftState) != 0;
  if (m_dropRow >= 0 && m_dropRow < count())
    viewport()->update(visualItemRect(item(m_dropRow)));
  event->acceptProposedAction();
}

void CLibraryList::dragLeaveEvent(QDragLeaveEvent*)
{
  eraseInsMark();
}

void CLibraryList::dropEvent(QDropEvent* event)
{
  auto* source = qobject_cast<CLibraryList*>(event->source());
  m_dragFromSelf = source == this;
  eraseInsMark();
  dragging = false;
  if (!sameWindow(source, this))
    return;
  CLibListItem* target = libItemAt(event->position().toPoint());
  if (!target)
    return;
  event->acceptProposedAction();
  performDrop(source, row(target));
}

void CLibraryList::performDrop(CLibraryList* source, int rowAtDrop)
{
  if (!source || rowAtDrop < 0 || rowAtDrop >= count())
    return;
  auto* panel = qobject_cast<CLibraryPanel*>(parentWidget());
  if (panel && panel->checkNowComparing())
    return;
  TSemaphoreHelper guard(m_busy);
  if (guard.isBusy())
    return;
  editFocusOut();
  if (m_insertMode)
    dropInsert(source, m_dropRow);
  else
    dropSwapCopy(source, rowAtDrop, m_swapMode);
}

// ---- Tracking ----

void CLibraryList::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_trackingTimer.timerId()) {
    QListWidget::timerEvent(event);
    return;
  }
  if (dragging || m_markShown)
    trackingTick(QCursor::pos());
}

void CLibraryList::repaintMarkRows(bool insert, int r)
{
  for (int i : {insert ? r - 1 : r, r})
    if (i >= 0 && i < count())
      viewport()->update(visualItemRect(item(i)));
}

void CLibraryList::eraseMark()
{
  if (!m_markShown)
    return;
  m_markShown = false;
  repaintMarkRows(m_prevInsertMode, m_prevMarkRow);
}

void CLibraryList::eraseInsMark()
{
  m_mousePressed = false;
  m_markShown = false;
  viewport()->update();
  m_prevMarkRow = -1;
}

void CLibraryList::trackingTick(const QPoint& global)
{
  if (!dragging) {
    eraseMark();
    return;
  }
  const QPoint pos = viewport()->mapFromGlobal(global);
  CLibListItem* under = libItemAt(pos);
  if (under) {
    const QRect r = visualItemRect(under);
    const int top = r.top() + kInsertBand;
    const int bottom = r.top() + r.height() - kInsertBand;
    m_dropRow = row(under);
    bool visible = false;
    bool insert = false;
    QWidget* at = QApplication::widgetAt(global);
    if (at && (at == this || isAncestorOf(at)) && viewport()->rect().contains(pos)) {
      const int type = getItemType(m_dropRow);
      visible = type != kRowReadOnly;
      // Rows are inserted only within one list.
      if (m_dragFromSelf) {
        if (pos.y() < top) {
          insert = true;
        } else if (pos.y() >= bottom) {
          insert = true;
          ++m_dropRow;
        }
      }
      if (!insert && type == kRowProtected)
        visible = false;
    }
    m_insertMode = insert;
    if (insert != m_prevInsertMode || m_dropRow != m_prevMarkRow) {
      m_markShown = false;
      repaintMarkRows(m_prevInsertMode, m_prevMarkRow);
      if (visible) {
        m_markShown = true;
        repaintMarkRows(insert, m_dropRow);
      }
      m_prevInsertMode = insert;
      m_prevMarkRow = m_dropRow;
    }
  } else if (m_markShown) {
    m_markShown = false;
    repaintMarkRows(true, m_prevMarkRow);
    m_prevMarkRow = -1;
  }
  // Auto-scroll while the pointer is above or below the list.
  QScrollBar* bar = verticalScrollBar();
  const QPoint local = mapFromGlobal(global);
  if (bar->isVisible() && local.x() > 0 && local.x() < width()) {
    if (local.y() < 0)
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (local.y() >= height())
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
}
