/*
 * Holds the entry texts, the current index and, once entries were removed, the parameter value of
 * each remaining entry. Choices and parameter updates meet in setSelection, which shows the entry
 * and passes it on to the channel selector if one is tied, else to the server. A parameter value
 * is turned into an index through m_values on the way in and back through calculateValueFromIndex
 * on the way out. Texts from a string table are fetched only when first needed, so methods that
 * use the list call loadEntryTexts beforehand.
 */
#include "Widgets/CPopup.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CPopupItem.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

CPopup::CPopup(QWidget* parent, const char* name) : TPaintedWidget<QPushButton>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setFlat(true);
  connect(this, &QAbstractButton::pressed, this, &CPopup::dynamicPopup);
  setFocusPolicy(Qt::NoFocus);
  setNumDefaultKind(0);
}

CPopup::~CPopup()
{
  unbindFromServer();
  // The grid is created with the button's parent widget, not the button, so it is deleted here.
  // The QPointer is null if it has gone already.
  delete m_popupItem.data();
}

CPopupItem* CPopup::PopupItem() const
{
  return m_popupItem.data();
}

CHardwareWidget* CPopup::hardwareProxy() const
{
  return m_hardwareProxy.data();
}

void CPopup::setLabels(const QString& labels)
{
  if (labels == this->labels())
    return;
  m_labels = labels.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void CPopup::setTableId(int id)
{
  if (id != m_tableId)
    m_tableId = id;
}

void CPopup::setButtonTextColor(const QColor& color)
{
  if (color == m_buttonTextColor)
    return;
  m_buttonTextColor = color;
  updateErasePixmap(nullptr);
}

void CPopup::updateErasePixmapBridge()
{
  updateErasePixmap(nullptr);
  update();
}

void CPopup::loadEntryTexts()
{
  // Emitted before the id is tested, so a directly connected receiver can still set another table
  // for this very load.
  emit updateTableId(m_tableId);
  TServerValues* s = server();
  if (m_tableId > 0 && serverValid(s)) {
    s->stringTable(m_tableId, m_labels);
    // The negated id marks the table as loaded: 12 becomes -12, and setting 12 again asks for a
    // new load. Without a valid server the id stays positive and the next use tries again.
    m_tableId = -m_tableId;
  }
}

int CPopup::calculateValueFromIndex(int i) const
{
  if (i < 0 || i >= count())
    i = 0;
  if (m_values && i < m_values->size())
    return m_values->at(i);
  return i;
}

QString CPopup::entryText(int i) const
{
  if (m_labels.isEmpty())
    return {};
  return m_labels.at(i >= 0 && i < count() ? i : 0);
}

void CPopup::setSelection(int i)
{
  loadEntryTexts();
  // The test for the current index also ends the echo: the selector's channelChanged calls this
  // slot again, and by then m_currentSelection already holds the new index.
  if (i < 0 || i >= count() || i == m_currentSelection || !isEnabled())
    return;
  m_currentSelection = i;
  setText(m_labels.at(i));
  updateErasePixmap(nullptr);
  if (m_hardwareProxy) {
    m_hardwareProxy->changeChannel(i);
  } else {
    TServerValues* s = server();
    // While process holds m_silent raised, the entry is shown and the signals are sent, but the
    // value is not written back to the server it came from.
    if (memAPIReady() && serverValid(s) && m_silent == 0)
      s->setIndParam(m_library, m_elementIndex, m_paramIndex, m_channel, calculateValueFromIndex(i),
                     TServerValues::dirtyAllFlags());
  }
  emit selectionChanged(m_currentSelection);
  emit selectionChanged(m_currentSelection, this);
}

void CPopup::setSelectText(int value)
{
  if (!isEnabled())
    return;
  // Once entries were removed, index and value differ, so the value has to be looked up; before
  // that the value is the index.
  if (m_values)
    value = int(m_values->indexOf(value));
  SYS_ASSERT(value >= 0, "v >= 0");
  m_currentSelection = value;
  loadEntryTexts();
  if (!m_labels.isEmpty()) {
    setText(entryText(value));
    updateErasePixmap(nullptr);
  }
}

void CPopup::removeMenuEntry(int i)
{
  loadEntryTexts();
  if (i < 0 || i >= count())
    return;
  if (!m_values) {
    // The first removal starts from values equal to the indexes. Removing entry 1 of four leaves
    // 0, 2, 3, so index 1 then stands for value 2.
    m_values = std::make_unique<QList<int>>();
    for (int v = 0; v < count(); ++v)
      m_values->append(v);
  }
  if (!m_values->contains(i) || i >= m_values->size())
    return;
  // Both lists lose the same position, which keeps each text beside its value.
  m_values->removeAt(i);
  m_labels.removeAt(i);
}

void CPopup::setHardwareProxy(CHardwareWidget* hw)
{
  SYS_ASSERT(NS_Utilities::mainThreadRunning(), "mainThreadRunning()");
  if (hw == m_hardwareProxy)
    return;
  // The former selector is disconnected first, otherwise both would move the popup. If a selector
  // is destroyed, the QPointer turns null and the popup works on its parameter again.
  if (m_hardwareProxy)
    disconnect(m_hardwareProxy, &CHardwareWidget::channelChanged, this, &CPopup::setSelection);
  m_hardwareProxy = hw;
  if (hw)
    connect(hw, &CHardwareWidget::channelChanged, this, &CPopup::setSelection);
}

void CPopup::process(const UINT8* data, int operation, UInt32)
{
  if (m_hardwareProxy || !serverValid(server()))
    return;
  if (!enterProcess())
    return;
  const long value = operationValue(TMemOperation(data, operation));
  clrReloadRequested();
  // Defaults and pastes are written by the choice below; a model update only shows.
  TMemSilentHelper silent(m_silent, operation);
  int selection = int(value);
  if (m_values) {
    // The value of a removed entry is not found and gives -1, which setSelection ignores, so the
    // former choice stays.
    selection = int(m_values->indexOf(selection));
    SYS_ASSERT(selection >= 0, "param >= 0");
  }
  setSelection(selection);
  if (m_popupItem)
    m_popupItem->updateSelected(selection);
}

void CPopup::dynamicPopup()
{
  // A grid left from an earlier press is dropped, so the popup has at most one. The texts must be
  // loaded before the new one is built from m_labels.
  delete m_popupItem.data();
  loadEntryTexts();
  m_popupItem = new CPopupItem(this, m_labels, parentWidget());
  m_popupItem->setSelectedItem(m_currentSelection);
  m_popupItem->popup();
}

void CPopup::mouseReleaseEvent(QMouseEvent* event)
{
  // Sent before the base handler runs, so closePopup comes ahead of the button's own released and
  // clicked signals.
  if (isEnabled())
    emit closePopup();
  QPushButton::mouseReleaseEvent(event);
}

void CPopup::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::EnabledChange) {
    // A disabled popup shows dashes but keeps m_currentSelection, from which the text is restored
    // when it is enabled again.
    if (!isEnabled())
      setText(QStringLiteral("---"));
    else if (!m_labels.isEmpty())
      setText(entryText(m_currentSelection));
    updateErasePixmap(nullptr);
    return;
  }
  if (!lookChangeEvent(event))
    QPushButton::changeEvent(event);
}

void CPopup::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // No bevel and no focus frame: the background shows, the text goes over it.
  painter.setFont(font());
  painter.setPen(QPen(m_buttonTextColor, 0));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
