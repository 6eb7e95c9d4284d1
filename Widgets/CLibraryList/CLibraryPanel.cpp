/*
 * Draws the framed panel around one library list, keeps the list sized inside it, and runs the
 * Store, Recall, Clear, Undo and protect commands on that list. Signals from the list come back
 * through slots here, which reread the list's protect state and colour and pass them on as the
 * panel's own signals. A command first announces itself with panelBtnClick, then goes on only if
 * the list has the keyboard focus and its other conditions hold. The list does the library work
 * itself, while the questions and warnings are put to the user from here.
 */
#include "Widgets/CLibraryList/CLibraryPanel.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CLibraryList/CLibOperatorBasic.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Takes a pointer to a colour member and reads the table at each call, so a repaint uses the
// colours as they are at that moment.
QColor lookColour(QRgb NS_PanelLook::TPanelColours::*which)
{
  return QColor::fromRgb(NS_PanelLook::colours().*which);
}

// The 3 x 12 recess beside a small button: the panel face, so that the key's own rim is its one
// edge (a line of its own there reads as a bar standing beside the key).
QPixmap buttonFrame()
{
  QImage image(3, 12, QImage::Format_RGB32);
  // Format_RGB32 expects the top byte to be 0xFF, so it is set here whatever the table's colour
  // holds there.
  image.fill(0xFF000000u | NS_PanelLook::colours().panel);
  return QPixmap::fromImage(image);
}

}  // namespace

bool TLibPnlEater::eventFilter(QObject*, QEvent* event)
{
  // The parent already has its new size when its resize event is delivered, so resizeToAncher()
  // can measure it here.
  if (event->type() == QEvent::Resize && m_panel->anchor())
    m_panel->resizeToAncher();
  return false;
}

CLibraryPanel::CLibraryPanel(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  // Qt no longer erases the background before painting, so repaintScreenPrimitive() has to cover
  // the whole rectangle, corners included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_eater = new TLibPnlEater(this);
  if (parent)
    parent->installEventFilter(m_eater);
  m_list = new CLibraryList(this, "libList");
  // Moves the list, so the list must exist by now.
  setListY(80);
  setLibTitleString(QStringLiteral("FILE"));
  connect(m_list, &CLibraryList::getFocus, this, &CLibraryPanel::getFocusProxy);
  connect(m_list, &CLibraryList::selectionChangedSignal, this, &CLibraryPanel::newItemSelect);
  connect(m_list, &CLibraryList::titleChange, this, &CLibraryPanel::changeFileNamae);
  connect(m_list, &CLibraryList::protectChanged, this, &CLibraryPanel::reloadProtectStatus);
  connect(m_list, &CLibraryList::colorChanged, this, &CLibraryPanel::reloadLcdBackColorStatus);
}

// The event filter is created without a QObject parent, so it has to be deleted here; its
// destruction also removes it from the watched parent widget.
CLibraryPanel::~CLibraryPanel()
{
  delete m_list;
  delete m_eater;
}

void CLibraryPanel::setFileInfoShow(bool show)
{
  m_fileInfoShow = show;
  redraw();
}
void CLibraryPanel::setProtectShow(bool show)
{
  m_protectShow = show;
  redraw();
}

void CLibraryPanel::setPatchLinkShow(bool show)
{
  m_patchLinkShow = show;
  m_list->setPatchLinkShow(show);
  redraw();
}

// Moves the list without resizing it: the height is worked out from the new top when
// setLibTitleHeight() or resizeEvent() next runs.
void CLibraryPanel::setListY(int y)
{
  m_listY = y;
  m_list->move(3, y);
  redraw();
}

void CLibraryPanel::setLibTitleHeight(int height)
{
  m_titleHeight = height;
  // The list keeps 3 pixels free on each side and leaves the title strip below it. A panel 400
  // high with the list at 80 and a title height of 24 gives a list 296 high.
  m_list->resize(width() - 6, this->height() - m_list->y() - m_titleHeight);
  redraw();
}

void CLibraryPanel::setLibTitleString(QString title)
{
  m_title = title;
  redraw();
}

// Anchoring fits the panel to its parent at once; releasing it leaves the present size as it is.
void CLibraryPanel::setAnchor(bool anchor)
{
  m_anchor = anchor;
  if (anchor)
    resizeToAncher();
}

void CLibraryPanel::setAnchorMarginRight(int margin)
{
  m_marginRight = margin;
  if (m_anchor)
    resizeToAncher();
}

void CLibraryPanel::setAnchorMarginBottom(int margin)
{
  m_marginBottom = margin;
  if (m_anchor)
    resizeToAncher();
}

void CLibraryPanel::setRowNumber(int rows)
{
  m_list->setRowNumber(rows);
}
void CLibraryPanel::setIndexWidth(int width)
{
  m_list->setIndexWidth(width);
}
void CLibraryPanel::setTriMarkImg(const QPixmap& picture)
{
  m_list->setTriMarkImg(picture);
}
void CLibraryPanel::setCrossMarkImg(const QPixmap& picture)
{
  m_list->setCrossMarkImg(picture);
}
void CLibraryPanel::setIndexOrigin(int origin)
{
  m_list->setIndexOrigin(origin);
}
int CLibraryPanel::rowNumber() const
{
  return m_list->rowNumber();
}
int CLibraryPanel::indexOrigin() const
{
  return m_list->indexOrigin();
}

// Panel and list must work on the same server, so it is set in both. The destructor does not
// delete it.
void CLibraryPanel::assignServer(TMemAPIBasic* server)
{
  m_server = server;
  m_list->assignServer(server);
}

// The top left corner stays and only the size follows the parent: in a parent 600 wide, a panel at
// x = 10 with a right margin of 10 becomes 580 wide.
void CLibraryPanel::resizeToAncher()
{
  if (QWidget* p = parentWidget())
    resize(p->width() - x() - m_marginRight, p->height() - y() - m_marginBottom);
}

void CLibraryPanel::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  m_list->resize(width() - 6, height() - m_list->y() - m_titleHeight);
  redraw();
}

// The base handler is not called, so the press counts as handled and does not travel on to the
// parent widget.
void CLibraryPanel::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    emit mousePressed();
}

// The rectangles are measured upwards from the list's top, so they move with setListY(). PATCH
// LINK stands one line above INPUT and OUTPUT and spans both: 50 + 1 + 50 = 101 pixels from x =
// 193.
QList<CLibraryPanel::THeading> CLibraryPanel::headings() const
{
  const int Y = m_listY;
  QList<THeading> h{{"No.", QRect(5, Y - 16, 18, 14)}, {"TITLE", QRect(25, Y - 14, 75, 14)}};
  if (m_protectShow)
    h << THeading{"PROTECT", QRect(137, Y - 14, 55, 14)};
  if (m_patchLinkShow)
    h << THeading{"INPUT", QRect(193, Y - 14, 50, 14)} << THeading{"OUTPUT", QRect(244, Y - 14, 50, 14)}
      << THeading{"PATCH LINK", QRect(193, Y - 28, 101, 14)};
  return h;
}

void CLibraryPanel::repaintScreenPrimitive(QPainter& p, const QRect*)
{
  const int W = width();
  const int H = height();
  const QColor edge = lookColour(&NS_PanelLook::TPanelColours::edge);
  const QColor text = lookColour(&NS_PanelLook::TPanelColours::text);
  p.setPen(edge);
  p.drawRect(0, 0, W - 1, H - 1);
  // The four corner pixels take the parent's window colour, which makes the frame look slightly
  // rounded.
  p.setPen(parentWidget() ? parentWidget()->palette().color(QPalette::Window) : Qt::black);
  p.drawPoint(0, 0);
  p.drawPoint(W - 1, 0);
  p.drawPoint(0, H - 1);
  p.drawPoint(W - 1, H - 1);
  p.fillRect(1, 1, W - 2, H - 2, lookColour(&NS_PanelLook::TPanelColours::panel));
  p.setFont(font());
  p.setPen(text);
  for (const THeading& h : headings())
    p.drawText(h.rect, Qt::AlignCenter, QString::fromLatin1(h.text));
  // Built at the first paint and kept, so it holds the panel colour of that moment.
  if (m_buttonFrame.isNull())
    m_buttonFrame = buttonFrame();
  if (m_fileInfoShow) {
    p.setPen(edge);
    p.drawRect(4, 4, 201, 41);
    p.fillRect(8, 9, 193, 14, lookColour(&NS_PanelLook::TPanelColours::well));
    // The frames stand in pairs with 40 pixels between them for a button: the one at 8 ends at 10,
    // and its partner starts at 51.
    for (int x : {8, 51, 57, 100, 106, 149, 155, 198})
      p.drawPixmap(x, 28, m_buttonFrame);
  } else {
    for (int y : {10, 28, 46})
      for (int x : {144, 187})
        p.drawPixmap(x, y, m_buttonFrame);
  }
  p.setPen(text);
  // The title is centred in whatever height remains below the list, so it follows the list's real
  // geometry and not m_titleHeight.
  const int bottom = m_list->y() + m_list->height();
  p.drawText(QRect(2, bottom, W, H - bottom), Qt::AlignCenter, m_title);
}

bool CLibraryPanel::hasListFocus() const
{
  return m_list->hasFocus();
}

void CLibraryPanel::getFocusProxy(bool gained)
{
  reloadProtectStatus();
  reloadLcdBackColorStatus();
  emit getFocus(gained);
}

void CLibraryPanel::newItemSelect()
{
  reloadProtectStatus();
  reloadLcdBackColorStatus();
}

// Without the focus nothing is sent, so a panel whose list is not in use does not change the
// protect control.
void CLibraryPanel::reloadProtectStatus()
{
  if (hasListFocus())
    emit updateProtectControl(m_list->getProtectState());
}

void CLibraryPanel::reloadLcdBackColorStatus()
{
  if (hasListFocus() && m_list->internalMode()) {
    int colour = 0;
    // A failed read is shown as colour 0.
    if (!m_list->getLcdBackColor(&colour))
      colour = 0;
    emit updateLcdBackColorControl(colour);
  }
}

// Unlike reloadLcdBackColorStatus(), this does not ask for the focus: the caller supplies the
// colour, and only the internal mode is required.
void CLibraryPanel::emitUpdateLcdBackColorControl(int colour)
{
  if (m_list->internalMode())
    emit updateLcdBackColorControl(colour);
}

void CLibraryPanel::btnOpenClick()
{
  m_list->openBtnClick();
}
void CLibraryPanel::btnCloseClick()
{
  m_list->closeBtnClick();
}
void CLibraryPanel::btnSaveClick()
{
  m_list->saveBtnClick();
}
void CLibraryPanel::btnSaveAsClick()
{
  m_list->saveasBtnClick();
}

void CLibraryPanel::changeFileNamae(QString name)
{
  // The signal passes a reference to this slot's own copy, so a change made by a receiver does not
  // get back to the list.
  emit titleChange(name);
}

// Closes the title editor and writes the title if it was changed, whereas editFocusOut() closes it
// and writes nothing.
void CLibraryPanel::fixTitle()
{
  m_list->editCREnter();
}

void CLibraryPanel::libPanel_CompareModeChanged(int value)
{
  if (value != 0)
    m_list->editFocusOut();
}

void CLibraryPanel::scrollToRow(int row)
{
  // A row beyond the end is ignored: the jump to row 122 does nothing in a list of 100 rows.
  if (row < m_list->count())
    m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtTop);
}

// Asking has a visible effect, the warning, so callers should test it only once the command would
// otherwise go ahead. Without a valid server the answer is false.
bool CLibraryPanel::checkNowComparing()
{
  if (m_server && m_server->valid() && m_server->isNowComparing()) {
    NS_Utilities::userDialogs().warning(this, m_server->componentName(),
                                        QStringLiteral("Not Available in Compare Mode!"));
    return true;
  }
  return false;
}

bool CLibraryPanel::showEffSacrificeConfirmation(unsigned short row)
{
  auto* server = dynamic_cast<TMemAPI*>(m_server);
  CLibOperatorBasic* op = m_list->libOperator();
  // Every case in which there is nothing to ask, including a type that cannot be read, returns
  // true and lets the recall proceed; only the user's answer can return false.
  if (!server || !op || !server->valid())
    return true;
  long type = 0;
  if (op->extractIndParam(&type, op->convertID(row), Elem::kEffect, Param::kEffect::kEffectType, 0) != 0)
    return true;
  const int unit = server->selectedEffectUnit();
  if (server->chkHugeFxType(quint8(unit), quint8(type)) != 2)
    return true;
  const long type0 = server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, 0);
  const long type1 = server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, 1);
  signed char name[16] = {};
  if (server->getFxConfirm(unit, int(type), int(type0), int(type1), name) != 2)
    return true;
  // The length is capped at 15, so the name is read within its 16 bytes even if no terminator was
  // written.
  const QString text = QStringLiteral("Sacrifice %1?")
                           .arg(QString::fromLatin1(reinterpret_cast<const char*>(name),
                                                    int(qstrnlen(reinterpret_cast<const char*>(name), 15))));
  using NS_Utilities::TUserDialogs;
  return NS_Utilities::userDialogs().ask(this, server->componentName(), text, TUserDialogs::No, TUserDialogs::No) ==
         TUserDialogs::Yes;
}

void CLibraryPanel::wakeTask()
{
  if (m_server && m_server->memApiTaskObject())
    m_server->memApiTaskObject()->alert();
}

// The panel's own command slots (the Library window wires its buttons to its own slots instead).

void CLibraryPanel::btnStoreClick()
{
  // Sent before any check, so receivers hear of the click even when the command is then refused.
  emit panelBtnClick(1);
  if (!hasListFocus())
    return;
  m_list->editFocusOut();
  // Comparing stops only a list that is not in internal mode; an internal list goes on without the
  // warning.
  if (!m_list->internalMode() && checkNowComparing())
    return;
  if (!m_server || !m_server->valid())
    return;
  if (m_list->allOverwritableLibrary()) {
    const bool ask = m_server->prefs().getProperty(kPref_ConfirmLibraryStore).toInt() != 0;
    using NS_Utilities::TUserDialogs;
    if (!ask ||
        NS_Utilities::userDialogs().ask(this, m_server->componentName(), QStringLiteral("Storing. - Are you sure ?"),
                                        TUserDialogs::Yes, TUserDialogs::No) == TUserDialogs::Yes)
      m_list->lib_Store(TServerValues::dirtyAllFlags());
  }
  // Also reached when the user declines or the rows cannot be overwritten; only the early returns
  // above skip it.
  wakeTask();
}

QString CLibraryPanel::recallQuestion() const
{
  // The number is followed by the title of the panel the row is in, so that the question says
  // which list it recalls from.
  const int row = m_list->currentRow();
  // Outside internal mode the number is the row plus the origin: row 4 with origin 1 in the panel
  // FILE asks "Recalling No. 5 (FILE) - Are you sure ?".
  const QString number = m_list->internalMode()
                             ? m_list->lib_GetEffectIndexStr(quint16(row), quint16(m_list->indexOrigin()))
                             : QString::number(row + m_list->indexOrigin());
  return QStringLiteral("Recalling No. %1 - Are you sure ?")
      .arg(number + QStringLiteral(" (") + m_title + QLatin1Char(')'));
}

void CLibraryPanel::btnRecallClick()
{
  emit panelBtnClick(2);
  if (!hasListFocus() || !m_server || !m_server->valid())
    return;
  m_list->editFocusOut();
  if (m_list->ensureSingleSelect() && m_list->containsReadableLibrary()) {
    const int row = m_list->currentRow();
    bool proceed = true;
    if (m_server->prefs().getProperty(kPref_ConfirmLibraryRecall).toInt() != 0) {
      using NS_Utilities::TUserDialogs;
      proceed = NS_Utilities::userDialogs().ask(this, m_server->componentName(), recallQuestion(), TUserDialogs::No,
                                                TUserDialogs::No) == TUserDialogs::Yes;
    }
    // The second question comes only for an effect library, and only if the first was not
    // declined.
    if (proceed && m_list->CurrentLibKind() == kLibEffect)
      proceed = showEffSacrificeConfirmation(quint16(row));
    if (proceed)
      m_list->lib_Recall(quint16(row), TServerValues::dirtyAllFlags());
  }
  wakeTask();
}

void CLibraryPanel::btnClearClick()
{
  emit panelBtnClick(3);
  if (!hasListFocus() || checkNowComparing())
    return;
  if (m_server) {
    // The checks and the clearing run under one lock. A return added between lock() and unlock()
    // would leave the server locked.
    m_server->lock();
    if (m_list->allOverwritableLibrary() && m_list->containsReadableLibrary())
      m_list->lib_Clear();
    m_server->unlock();
  }
  wakeTask();
}

void CLibraryPanel::btnUndoClick()
{
  emit panelBtnClick(4);
  if (!hasListFocus() || checkNowComparing())
    return;
  m_list->lib_Undo();
  m_list->viewport()->update();
  // Undo may bring back another protect state, so the control is read again after the rows are
  // repainted.
  reloadProtectStatus();
}

void CLibraryPanel::clickedProtect()
{
  emit panelBtnClick(5);
  // Ending the edit comes before the focus test on purpose of order: an editor that had the focus
  // hands it back to the list, so a click made during a title edit can still pass.
  m_list->editFocusOut();
  if (!hasListFocus() || checkNowComparing())
    return;
  // One read-only entry blocks the whole change. Otherwise the entries get the opposite of the
  // state the list now reports.
  if (m_list->containsReadableLibrary() && !m_list->containsReadOnlyLibrary())
    m_list->lib_SetProtect(!m_list->getProtectState());
}
