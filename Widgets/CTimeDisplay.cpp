/*
 * Turns time-code messages into painted text in two stages that can run on different threads.
 * process() decodes a message into shared bytes under a lock and counts a change; off the main
 * thread it then posts an observer event instead of touching the widget. updateIfNeeded() renews
 * an old device request and repaints when changes are pending, and the paint step copies the bytes
 * and clears the count. Showing the widget, or its server coming online while it is visible,
 * starts the request, and hiding it stops the request.
 */
#include "Widgets/CTimeDisplay.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMutexLocker>
#include <QPainter>
#include <QTime>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int kMargin = 5;
constexpr int kMillisecondsPerDay = 24 * 60 * 60 * 1000;
const char* const kTimeFormSample = "00:00:00.00";
const char* const kCounterFormSample = "0000.00.00";

// Milliseconds since the time of day t (across midnight); very long for a time never set.
int millisecondsSince(const QTime& t)
{
  if (!t.isValid())
    return INT_MAX;
  int elapsed = t.msecsTo(QTime::currentTime());
  // Past midnight the difference is negative: from 23:59:59.900 to 00:00:00.100 it is -86399800,
  // and adding a day of 86400000 gives 200 ms.
  if (elapsed < 0)
    elapsed += kMillisecondsPerDay;
  return elapsed;
}

}  // namespace

CTimeDisplay::CTimeDisplay(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_StaticContents, true);
  setNumDefaultKind(0);
  setUndoEnable(false);
  // Started here because elapsed() has no defined result on a timer that never ran.
  m_requestTimer.start();
}

CTimeDisplay::~CTimeDisplay()
{
  unbindFromServer();
  if (isVisible())
    request(false);
}

int CTimeDisplay::paintInterval() const
{
  // A rate below 4 would divide by zero: it counts as 4.
  const int quarter = std::max(1, updateFrequency() / 4);
  // Both divisions drop the remainder: a rate of 20 gives 5 and 200 ms, a rate of 25 gives 6 and
  // 166 ms.
  return 1000 / quarter;
}

QString CTimeDisplay::formatCounter(const quint8 bytes[kCounterBytes])
{
  if (bytes[0] == 0)
    return QString::asprintf("%02d:%02d:%02d.%02d", bytes[1], bytes[2], bytes[3], bytes[4]);
  // The count is split into a high part in units of 128 and a low part: bytes 1, 1, 0, 5, 6 give 1
  // * 128 + 0 and the text "0128.05.06".
  return QString::asprintf("%04d.%02d.%02d", bytes[1] * 128 + bytes[2], bytes[3], bytes[4]);
}

void CTimeDisplay::request(bool on)
{
  if (TServerValues* s = server())
    s->reqTimeCodeCounter(on, this);
}

void CTimeDisplay::process(const UINT8* data, int operation, UInt32)
{
  if (operation != ERegularCase)
    return;
  if (data) {
    quint8 counter[kCounterBytes];
    if (!TServerValues::readTimeCode(data, counter))
      return;
    QMutexLocker lock(&m_bytesLock);
    // A repeated message counts as no change and so causes no repaint. The count rises under the
    // same lock as the copy, so a paint cannot clear it without having taken these bytes.
    if (std::memcmp(m_bytes, counter, kCounterBytes) != 0) {
      std::memcpy(m_bytes, counter, kCounterBytes);
      m_pending.fetchAndAddOrdered(1);
    }
  }
  TServerValues* s = server();
  if (!SYS_ASSERT(serverValid(s), "server.valid()"))
    return;
  if (!mainThreadRunning()) {
    s->postObserverEvent(this);
    return;
  }
  updateIfNeeded();
  if (m_requestTimer.elapsed() > m_renewalInterval) {
    m_requestTimer.restart();
    request(true);
  }
}

void CTimeDisplay::updateIfNeeded()
{
  // While hidden, changes stay pending and the bytes stay current, so nothing is lost by leaving
  // here.
  if (!isVisible())
    return;
  TServerValues* s = server();
  if (m_requestTimer.elapsed() > m_renewalInterval) {
    m_requestTimer.restart();
    if (serverValid(s))
      request(true);
  }
  TMemAPIBasic* whole = memAPI();
  // Without a valid server the window counts as opened long ago, so the wait holds no paint back.
  const int sinceOpened = serverValid(whole) ? millisecondsSince(whole->timecodeEditorTime()) : INT_MAX;
  if (sinceOpened > paintInterval() && m_pending.loadAcquire() > 0)
    paintNow();
}

void CTimeDisplay::paintNow()
{
  updateErasePixmap(nullptr);
  repaint();
}

// Also stores the text height and counter offset that painting uses, so it has to run again
// whenever the font changes.
QSize CTimeDisplay::sizeHint() const
{
  const QFontMetrics metrics(font());
  // The text's extent from where it is drawn: its bounding box and the glyphs' bearing before it,
  // so that the last digit keeps its margin.
  const QRect time = metrics.boundingRect(QString::fromLatin1(kTimeFormSample));
  const QRect counter = metrics.boundingRect(QString::fromLatin1(kCounterFormSample));
  const int width = std::max(time.width(), time.right() + 1);
  m_textHeight = metrics.ascent() * 80 / 100;
  // Lines up the right edges of both forms: a time 70 wide and a counter 60 wide give an offset of
  // 10.
  m_counterOffset = width - std::max(counter.width(), counter.right() + 1);
  return QSize(width + 2 * kMargin, m_textHeight + 2 * kMargin);
}

void CTimeDisplay::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  quint8 bytes[kCounterBytes];
  {
    // Copying and clearing form one step under the lock; the drawing comes after it, so the
    // reading thread does not wait for the painter.
    QMutexLocker lock(&m_bytesLock);
    std::memcpy(bytes, m_bytes, kCounterBytes);
    m_pending.storeRelease(0);
  }
  if (m_textHeight == 0)
    sizeHint();
  m_text = formatCounter(bytes);
  const int x = kMargin + (bytes[0] != 0 ? m_counterOffset : 0);
  painter.drawText(x, kMargin + m_textHeight + 2, m_text);
  ++m_paints;
}

void CTimeDisplay::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::FontChange) {
    sizeHint();
    updateGeometry();
  }
  if (!lookChangeEvent(event))
    QWidget::changeEvent(event);
}

void CTimeDisplay::assignServer(TMemAPIBasic* s, int channel)
{
  TMemProxy::assignServer(s, channel);
  // The old connections go first, so a former server can no longer trigger this widget and a
  // repeated assignment does not call the slots twice.
  disconnect(m_onlineConnection);
  disconnect(m_deliveryConnection);
  if (serverValid(s)) {
    m_onlineConnection = connect(s, &TServerValues::onlineChanged, this, &CTimeDisplay::onlineChange);
    m_deliveryConnection =
        connect(s, &TServerValues::updateDelivered, this, &CTimeDisplay::updateIfNeeded, Qt::DirectConnection);
  }
}

void CTimeDisplay::onlineChange(bool online)
{
  if (!online || !isVisible() || !serverValid(server()))
    return;
  // Restarting the timer with each request gives the next renewal a full interval.
  m_requestTimer.restart();
  request(true);
}

void CTimeDisplay::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  if (!serverValid(server()))
    return;
  m_requestTimer.restart();
  request(true);
}

void CTimeDisplay::hideEvent(QHideEvent* event)
{
  QWidget::hideEvent(event);
  if (serverValid(server()))
    request(false);
}
