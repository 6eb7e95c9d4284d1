/*
 * Shows a pad on which a puck is dragged over two axes, each from -63 to 63, and binds the pair to
 * two server parameters. A drag turns the pointer into a logical position, stores it in
 * m_positions[0] and writes it through emitValueChanged(); in the other direction process() reads
 * both parameters back into the same slot. Slots 1 to m_ghostCount hold the trail, oldest first,
 * which trailStep() fills and timerEvent() empties. While the silent count is raised, positions
 * are announced but not written to the server.
 */
#include "Widgets/CSurround.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace {
constexpr int kHoldTicks = 4;
constexpr int kLimit = 63;
}  // namespace

const QSize CSurround::s_defaultSize(16, 16);
const char* const CSurround::s_lr[3] = {"L", "C", "R"};
const char* const CSurround::s_fb[3] = {"F", "C", "R"};

CSurround::CSurround(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  m_positions = new QPoint[1];
  m_positions[0] = QPoint(0, 0);
  // Qt no longer clears the widget before a paint, so repaintScreenPrimitive() has to cover all of
  // it, which its buffer of the widget's size does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  reAdjust();
  setFocusPolicy(Qt::ClickFocus);
}

CSurround::~CSurround()
{
  unbindFromServer();
  delete[] m_positions;
}

void CSurround::reAdjust()
{
  QSize background = m_imageBgnd.isNull() ? s_defaultSize : m_imageBgnd.size();
  const QSize puck = m_imageMain.isNull() ? QSize(1, 1) : m_imageMain.size();
  m_halfMain[0] = puck.width() / 2;
  m_halfMain[1] = puck.height() / 2;
  if (background.width() <= 0 || background.height() <= 0)
    background = s_defaultSize;
  // A background not larger than its puck leaves no travel; it counts as one pixel, so that the
  // scales stay finite and the puck stays on the pad.
  m_travel = QSize(std::max(background.width() - puck.width(), 1), std::max(background.height() - puck.height(), 1));
  setFixedSize(background);
  // A background 100 wide with a puck 20 wide leaves a travel of 80 and a scale of 127 / 80 =
  // 1.5875 logical units per pixel.
  m_scaleX = 127.0f / float(m_travel.width());
  m_scaleY = 127.0f / float(m_travel.height());
  redraw();
  updateGeometry();
}

void CSurround::setPixmapBgnd(const QPixmap& picture)
{
  m_imageBgnd = picture;
  reAdjust();
}

void CSurround::setPixmapMain(const QPixmap& picture)
{
  m_imageMain = picture;
  reAdjust();
}

void CSurround::setPixmapGhst(const QPixmap& picture)
{
  m_imageGhst = picture;
  reAdjust();
}

// Takes 1 to 31 and ignores other counts. Slot 0 is the puck, hence one slot more than count; a
// new array puts all positions, the puck's included, at the centre.
void CSurround::setGhosts(int count)
{
  if (count == m_maxGhosts || count < 1 || count > 31)
    return;
  delete[] m_positions;
  m_maxGhosts = count;
  m_positions = new QPoint[count + 1];
  for (int i = 0; i <= count; ++i)
    m_positions[i] = QPoint(0, 0);
  m_ghostCount = 0;
}

void CSurround::setInterval(int milliseconds)
{
  SYS_ASSERT(milliseconds > 0 && milliseconds < 1000, "value > 0 && value < 1000");
  if (milliseconds != m_interval)
    m_interval = milliseconds;
}

// For example, (-20, 5) gives "L20 R5" and the centre gives "C C".
QString CSurround::positionText(const QPoint& p)
{
  // A zero magnitude prints no digits: the letter stands alone.
  auto part = [](const char* const* letters, int v) {
    QString text = QString::fromLatin1(letters[v < 0 ? 0 : (v == 0 ? 1 : 2)]);
    if (v != 0)
      text += QString::number(std::abs(v));
    return text;
  };
  return part(s_lr, p.x()) + QLatin1Char(' ') + part(s_fb, p.y());
}

QPoint CSurround::translateToUIspace(const QPoint& p) const
{
  return QPoint(int(float(p.x()) / m_scaleX), int(float(p.y()) / m_scaleY));
}

QPoint CSurround::translateFromUIspace(const float& x, const float& y) const
{
  return QPoint(NS_Utilities::clip(int(x * m_scaleX), -kLimit, kLimit),
                NS_Utilities::clip(int(y * m_scaleY), -kLimit, kLimit));
}

QPoint CSurround::calcOrigin(int i) const
{
  return translateToUIspace(m_positions[i]) + QPoint(m_travel.width() / 2, m_travel.height() / 2);
}

QPoint CSurround::scrnPos2LogicalPos(const QPoint& pointer) const
{
  if (m_imageBgnd.isNull())
    return QPoint(0, 0);
  // From the pointer to the puck's top left corner, so that the puck's centre follows the pointer;
  // the clip holds it at the edge of the pad. With a travel of 80 the far right lies 80 - 40 = 40
  // pixels from the centre, and 40 * 1.5875 = 63.5 is cut to 63.
  QPoint c = pointer - QPoint(m_halfMain[0], m_halfMain[1]);
  c.setX(NS_Utilities::clip(c.x(), 0, m_travel.width()));
  c.setY(NS_Utilities::clip(c.y(), 0, m_travel.height()));
  const float fx = float(double(c.x()) - m_travel.width() / 2.0);
  const float fy = float(double(c.y()) - m_travel.height() / 2.0);
  return translateFromUIspace(fx, fy);
}

int CSurround::xIndex() const
{
  return m_kind == FxSurr ? int(mem_index()) : int(kInChXIndex);
}

int CSurround::yIndex() const
{
  return m_kind == FxSurr ? mem_index() + 1 : int(kInChYIndex);
}

// With FxSurr both axes are stored shifted, 0 to 126 with 63 as the centre; otherwise they are
// signed and y changes its sign. (10, -20) is stored as 73 and 43, or as 10 and 20. fromStored()
// has to stay the inverse.
long CSurround::storedX(const QPoint& p) const
{
  return m_kind == FxSurr ? p.x() + kLimit : p.x();
}

long CSurround::storedY(const QPoint& p) const
{
  return m_kind == FxSurr ? p.y() + kLimit : -p.y();
}

QPoint CSurround::fromStored(long x, long y) const
{
  if (m_kind == FxSurr)
    return QPoint(int(x) - kLimit, int(y) - kLimit);
  return QPoint(int(x), int(-y));
}

void CSurround::emitValueChanged(bool trail)
{
  const QPoint p = m_positions[0];
  TServerValues* s = server();
  if (silentCount() == 0 && memAPIReady() && serverValid(s)) {
    // Both axes are written under one lock with notifications held back, and the alerts follow
    // only after the second write, so that the pair changes as one.
    s->lock();
    s->prohibitNotifications();
    s->setIndParam(mem_library(), mem_element(), xIndex(), mem_channel(), storedX(p), TServerValues::dirtyAllFlags());
    s->setIndParam(mem_library(), mem_element(), yIndex(), mem_channel(), storedY(p), TServerValues::dirtyAllFlags());
    s->permitNotifications();
    MemAPITask* task = s->memApiTaskObject();
    if (task && !s->blocked()) {
      const int element = elementNumber();
      task->alertProxy(element, xIndex(), mem_channel());
      task->alertProxy(element, yIndex(), mem_channel());
      task->alert();
    }
    s->unlock();
  }
  if (isVisible()) {
    emit textualPositionChange(positionText(p));
    emit positionChange(p);
  }
  if (trail)
    trailStep();
}

void CSurround::trailStep()
{
  // The hold counts down from 4, so without a timer tick in between every fourth step leaves a
  // ghost and the others only redraw.
  if (--m_ghostHold > 0) {
    redraw();
    return;
  }
  if (m_maxGhosts < 1) {
    redraw();
    return;
  }
  if (m_ghostCount == m_maxGhosts) {
    // The trail is full, so the oldest ghost gives way: with three, slots 2 and 3 move to 1 and 2,
    // and the new one takes slot 3.
    for (int i = 1; i < m_maxGhosts; ++i)
      m_positions[i] = m_positions[i + 1];
    --m_ghostCount;
  }
  m_positions[m_ghostCount + 1] = m_positions[0];
  m_ghostHold = kHoldTicks;
  if (++m_ghostCount == 1)
    m_timerId = startTimer(m_interval);
  redraw();
}

void CSurround::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_timerId) {
    QWidget::timerEvent(event);
    return;
  }
  // A tick that finds the hold still set only clears it; the oldest ghost goes at a later tick, if
  // no step has renewed the hold.
  if (m_ghostCount > 0 && m_ghostHold <= 0) {
    for (int i = 1; i < m_ghostCount; ++i)
      m_positions[i] = m_positions[i + 1];
    --m_ghostCount;
    redraw();
    if (m_ghostCount == 0) {
      killTimer(m_timerId);
      m_timerId = 0;
    }
  }
  m_ghostHold = 0;
}

void CSurround::mousePressEvent(QMouseEvent* event)
{
  if (!m_dragging && event->button() == Qt::LeftButton && !m_imageMain.isNull()) {
    const QRect puck = m_imageMain.rect().translated(calcOrigin(0));
    if (puck.contains(event->position().toPoint()))
      m_dragging = true;
    m_ghostHold = kHoldTicks;
  }
}

void CSurround::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_dragging)
    return;
  const QPoint p = scrnPos2LogicalPos(event->position().toPoint());
  if (p != m_positions[0]) {
    m_positions[0] = p;
    emitValueChanged(false);
  }
}

void CSurround::mouseReleaseEvent(QMouseEvent* event)
{
  if (!m_dragging)
    return;
  // Takes the last position while m_dragging is still set; with the flag cleared first, the move
  // would return at once.
  mouseMoveEvent(event);
  m_dragging = false;
}

void CSurround::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  incSilent();
  emitValueChanged(false);
  decSilent();
}

void CSurround::connectMemAPI()
{
  m_reload = true;
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  incSilent();
  const int element = elementNumber();
  s->registerObserver(this, TServerValues::buildUniqueKey(quint32(element), xIndex(), quint32(mem_channel())), nullptr,
                      false);
  s->registerObserver(this, TServerValues::buildUniqueKey(quint32(element), yIndex(), quint32(mem_channel())), nullptr,
                      false);
  decSilent();
  redraw();
}

void CSurround::disconnectMemAPI()
{
  TServerValues* s = server();
  // The keys must equal those of connectMemAPI(), so the kind and the bound index may not change
  // in between.
  if (memAPIReady() && connected() && serverValid(s)) {
    const int element = elementNumber();
    s->unregisterObserver(this, TServerValues::buildUniqueKey(quint32(element), xIndex(), quint32(mem_channel())));
    s->unregisterObserver(this, TServerValues::buildUniqueKey(quint32(element), yIndex(), quint32(mem_channel())));
  }
  clrConnected();
}

void CSurround::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  clrReloadRequested();
  TServerValues* s = server();
  const int element = elementNumber();
  const int indices[2] = {xIndex(), yIndex()};
  QDataStream* stream = TMemOperation(data, operation).stream();
  switch (operation) {
  case EDefaultCase:
    for (int index : indices)
      s->setIndParam(mem_library(), mem_element(), index, mem_channel(),
                     s->getIndParamDefault(quint32(element), quint32(index), mem_channel()),
                     TServerValues::dirtyAllFlags());
    redraw();
    return;
  case EPasteCase:
    if (stream) {
      // Each record is consumed whether or not it applies.
      for (int index : indices) {
        TParamInfoReader record(stream);
        if (record.valid() && record.identicalElements(mem_element(), index))
          s->setIndParam(mem_library(), mem_element(), index, mem_channel(), record.value,
                         TServerValues::dirtyAllFlags());
      }
    }
    redraw();
    return;
  case ECopyCase:
    if (stream) {
      // x goes out before y, the order in which the paste case reads the records.
      for (int index : indices)
        TParamInfoWriter(*this, s->getIndParam(quint32(element), quint32(index), mem_channel(), 0), stream, index);
    }
    redraw();
    return;
  default:
    break;
  }
  const QPoint p = fromStored(s->getIndParam(quint32(element), quint32(indices[0]), mem_channel(), 0),
                              s->getIndParam(quint32(element), quint32(indices[1]), mem_channel(), 0));
  if (p != m_positions[0]) {
    m_positions[0] = p;
    // Announces the position without writing back what was just read from the server.
    incSilent();
    emitValueChanged(false);
    decSilent();
  }
  // Needed for an unchanged position too, because mouseMoveEvent() sets m_positions[0] without
  // redrawing.
  redraw();
}

void CSurround::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // The pad is composed in a back buffer: the background, then the puck and its trail ANDed onto it.
  QImage buffer(size(), QImage::Format_RGB32);
  {
    QPainter back(&buffer);
    drawAncestorBackground(back, this, rect());
    if (!m_imageBgnd.isNull())
      back.drawPixmap(0, 0, m_imageBgnd);
    // With AND, white pixels of the puck leave the background as it is and black ones turn it
    // black. The mode is set only after the background is drawn, which would otherwise be ANDed
    // with the buffer's earlier contents.
    back.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    if (!m_imageMain.isNull())
      for (int i = 0; i <= m_ghostCount; ++i)
        back.drawPixmap(calcOrigin(i), m_imageMain);
  }
  painter.drawImage(0, 0, buffer);
}
