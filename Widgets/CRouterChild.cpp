// A button of the composite bus-assign strip.
#include "Widgets/CRouterChild.h"

#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CCompositeRouter.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

CRouterChild::CRouterChild(CCompositeRouter* strip, int number)
    : QObject(strip), m_number(number), m_clickDelay(this, [this] { clickDelayDone(); })
{
  setNumDefaultKind(0);
}

CRouterChild::~CRouterChild()
{
  unbindFromServer();
}

// Null when the parent is not a strip, and also while QObject's own destructor deletes the
// children, because the strip is then no longer a CCompositeRouter. Callers therefore test it.
CCompositeRouter* CRouterChild::composite() const
{
  return qobject_cast<CCompositeRouter*>(parent());
}

long CRouterChild::onValue() const
{
  const CCompositeRouter* strip = composite();
  const int clip = strip ? strip->boolClipValue() : 0;
  // A clip value of 0 would make on equal to off, so 1 stands in for it.
  return clip == 0 ? 1 : clip;
}

long CRouterChild::channelBit() const
{
  // Channels outside 0 to 31 have no bit; the test also keeps the shift count valid.
  return mem_channel() >= 0 && mem_channel() < 32 ? long(1UL << mem_channel()) : 0;
}

void CRouterChild::repaintStrip()
{
  if (CCompositeRouter* strip = composite())
    strip->updateErasePixmap(nullptr);
}

void CRouterChild::connectMemAPI()
{
  // Set before the early return, so the request stays pending when the server or strip is not
  // ready.
  m_reload = true;
  TServerValues* s = server();
  const CCompositeRouter* strip = composite();
  if (!memAPIReady() || !serverValid(s) || !strip)
    return;
  // Held until decSilent so that handleStateChanged repaints without writing the button's initial
  // state to the server.
  incSilent();
  // In select mode the buttons all watch channel 0, whatever their own channel.
  const int channel = strip->selectMode() ? 0 : mem_channel();
  s->registerObserver(this, TServerValues::buildUniqueKey(quint32(elementNumber()), mem_index(), quint32(channel)),
                      nullptr, false);
  handleStateChanged(0);
  decSilent();
}

void CRouterChild::process(const UINT8* data, int operation, UInt32)
{
  const CCompositeRouter* strip = composite();
  if (!strip || !enterProcess())
    return;
  long value = operationValue(TMemOperation(data, operation), TAltDefault::None);
  clrReloadRequested();
  // A copy only records the value; the router has no alternative default.
  if (operation == ECopyCase || operation == EAltDefaultCase)
    return;
  const long mask = strip->bitMask();
  if (mask != 0)
    value = ((value & mask) != 0 || mask == channelBit()) ? 1 : 0;
  bool on = strip->selectMode() ? m_value == (mem_channel() != 0 ? 1 : 0) : value == onValue();
  if (strip->invertedLogic())
    on = !on;
  // Must precede setOn, which reaches handleStateChanged, where a silent count of 0 means a write
  // to the server.
  TMemSilentHelper silent(m_silent, operation);
  setOn(on);
}

void CRouterChild::setOn(bool on)
{
  // An unchanged state stops here, so repeated reports cause no further write or repaint.
  if (int(on) == m_on)
    return;
  m_on = on ? 1 : 0;
  handleStateChanged(0);
  if (CCompositeRouter* strip = composite())
    strip->update();
}

// Works on m_value, not m_on: the value goes out without mask or inversion, and the strip is told.
void CRouterChild::SetValue(bool v)
{
  if (int(v) == m_value)
    return;
  m_value = v ? 1 : 0;
  writeMemAPIValue(m_value);
  if (CCompositeRouter* strip = composite())
    strip->valueChange(m_value);
}

void CRouterChild::handleStateChanged(int)
{
  TServerValues* s = server();
  const CCompositeRouter* strip = composite();
  if (memAPIReady() && serverValid(s) && strip) {
    if (!strip->selectMode()) {
      if (m_silent == 0) {
        const long onV = onValue();
        long value = m_on ? onV : 0;
        // Inversion comes before the mask step, which only asks whether the value is zero.
        if (strip->invertedLogic())
          value = value == 0 ? onV : 0;
        if (const long mask = strip->bitMask()) {
          const long current = s->getIndParam(quint32(elementNumber()), quint32(mem_index()), mem_channel(), 0);
          // Replaces the mask's bits, keeps the others and sets the channel bit in both states.
          // With current 8, mask 2 and channel 0, on gives 11 and off gives 9.
          value = (current & ~mask) | (value != 0 ? mask : 0) | channelBit();
        }
        writeMemAPIValue(value);
      }
    } else if (m_on) {
      // Every object of the selection on channel 0 refreshes, then the selection moves here.
      const quint32 key = TServerValues::buildUniqueKey(quint32(elementNumber()), mem_index(), 0);
      if (TObserverProxy* relay = s->findObserver(key))
        relay->activate(nullptr);
      if (m_silent == 0) {
        s->setIndParam(mem_library(), mem_element(), mem_index(), 0, mem_channel(), TServerValues::dirtyAllFlags());
        s->setCurrentChannel(mem_channel());
      }
    }
  }
  repaintStrip();
}

void CRouterChild::clickDelayDone()
{
  // Ends the pressed look that the release left standing.
  m_clickDelay.setTracking(false);
  repaintStrip();
}

void CRouterChild::paintEventPrimitive(QPainter& painter)
{
  const CCompositeRouter* strip = composite();
  const QPixmap picture = strip ? strip->getImage(m_on != 0, tracking(), m_number) : QPixmap();
  if (!picture.isNull()) {
    painter.drawPixmap(m_rect.topLeft(), picture);
    return;
  }
  // A missing picture shows the button's outline.
  painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
  painter.setBrush(Qt::NoBrush);
  // An outline drawn with a thin pen reaches one pixel past the rectangle's width and height, so
  // it is shrunk to stay inside m_rect.
  painter.drawRect(m_rect.adjusted(0, 0, -1, -1));
}

void CRouterChild::mousePressEvent(QMouseEvent*)
{
  // A further press is ignored until tracking ends, which can be after the release because of the
  // click delay.
  if (tracking())
    return;
  // Tracking starts before the state change so that the repaint it causes picks the pressed
  // picture. The button switches on the press; the release only ends the look.
  m_clickDelay.setTracking(true);
  m_on = m_on ? 0 : 1;
  handleStateChanged(0);
  if (CCompositeRouter* strip = composite())
    strip->update();
}

void CRouterChild::mouseReleaseEvent(QMouseEvent*)
{
  const CCompositeRouter* strip = composite();
  // With a pressed picture the look lasts for the strip's click delay, so a quick click stays
  // visible; without one, tracking ends at once.
  if (strip && !strip->getImage(m_on != 0, true, m_number).isNull()) {
    m_clickDelay.start(strip->clickDelay());
    return;
  }
  m_clickDelay.setTracking(false);
}
