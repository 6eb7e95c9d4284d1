// A send-level bar of the composite aux strip.
#include "Widgets/CAuxChild.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CCompositeAux.h"
#include "Widgets/base/ObserverKeys.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// A send's on/off and pre/post parameters lie two and one places before its level.
constexpr int kOnOffset = Param::kInputAUX::kAUX1Level - Param::kInputAUX::kAUX1On;
constexpr int kPreOffset = Param::kInputAUX::kAUX1Level - Param::kInputAUX::kAUX1Pre;
}  // namespace

// The strip as parent both owns the bar and makes it findable, since the strip collects its bars
// from its children.
CAuxChild::CAuxChild(CCompositeAux* strip) : QObject(strip)
{
  m_AuxOnProxy = new CSimpleNotifier(this);
  SYS_ASSERT(m_AuxOnProxy, "m_AuxOnProxy");
  m_AuxOnProxy->setNumDefaultKind(0);
  setNumDefaultKind(2);
}

CAuxChild::~CAuxChild()
{
  // Done here because in a base destructor virtual calls such as disconnectMemAPI() no longer
  // reach this class.
  unbindFromServer();
  delete m_AuxOnProxy;
}

CCompositeAux* CAuxChild::composite() const
{
  // Null while Qt deletes the children of a dying strip, as the parent is then only a plain
  // widget; callers therefore test it.
  return qobject_cast<CCompositeAux*>(parent());
}

void CAuxChild::keys(quint32 out[3]) const
{
  const quint32 e = quint32(elementNumber());
  const quint32 c = quint32(mem_channel());
  // For a level at index 12 these are 12, then 10 for on/off, then 11 for pre/post.
  out[0] = TServerValues::buildUniqueKey(e, mem_index(), c);
  out[1] = TServerValues::buildUniqueKey(e, mem_index() - kOnOffset, c);
  out[2] = TServerValues::buildUniqueKey(e, mem_index() - kPreOffset, c);
}

void CAuxChild::connectMemAPI()
{
  // Set before the checks, so a return without a model leaves the reload pending.
  m_reload = true;
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  const quint32 e = quint32(elementNumber());
  m_minValue = int(s->getIndParamMin(e, quint32(mem_index()), mem_channel()));
  m_maxValue = int(s->getIndParamMax(e, quint32(mem_index()), mem_channel()));
  quint32 k[3];
  keys(k);
  observeKeys(*this, *s, k);
}

void CAuxChild::disconnectMemAPI()
{
  unobserveKeys<3>(*this, [this](quint32* out) { keys(out); });
}

int CAuxChild::stateSelector() const
{
  TServerValues* s = server();
  // The send's own element holds its switches; a level without two parameters before it has none.
  if (!memAPIReady() || !serverValid(s) || mem_index() < kOnOffset)
    return 2;
  const quint32 e = quint32(elementNumber());
  const long on = s->getIndParam(e, quint32(mem_index() - kOnOffset), mem_channel(), 0);
  const long pre = s->getIndParam(e, quint32(mem_index() - kPreOffset), mem_channel(), 0);
  // The masks keep the result within 0 to 3, the range thumbImage() accepts; on = 1 with pre = 0
  // gives 2.
  return int(2 * (on & 1) + (pre & 1));
}

void CAuxChild::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  // The alternative default falls back to the plain default where the parameter has none.
  const long v = operationValue(TMemOperation(data, operation), TAltDefault::OrDefault);
  clrReloadRequested();
  TMemSilentHelper silent(m_silent, operation);
  const int selector = stateSelector();
  // A switch can change while the level stays the same, and SetValue() then returns early, so the
  // strip is told here. m_state starts at -1, which no selector equals, so the first pass counts
  // as a change.
  if (selector != m_state) {
    m_state = selector;
    if (CCompositeAux* strip = composite())
      strip->valueChange(int(v));
  }
  SetValue(int(v));
}

void CAuxChild::SetValue(int v)
{
  if (v == m_value)
    return;
  m_value = v;
  writeMemAPIValue(v);
  if (CCompositeAux* strip = composite())
    strip->valueChange(v);
}

int CAuxChild::PositionFromValue(int v) const
{
  const CCompositeAux* strip = composite();
  const int w = strip ? strip->thumbImage().width() : 0;
  const float range = float(m_maxValue - m_minValue);
  // An empty range has no position but the start.
  if (range == 0.0f || w == 0)
    return 0;
  // Levels 0 to 1000 over a thumb 50 wide put 500 at 25; the fraction is cut off.
  return int(float(v - m_minValue) / range * float(w));
}

int CAuxChild::ValueFromPosition(int x) const
{
  const CCompositeAux* strip = composite();
  const int w = strip ? strip->thumbImage().width() : 0;
  // Without a thumb every position is the minimum.
  if (w == 0)
    return m_minValue;
  // With the bar's left edge at 10, a thumb 50 wide and levels 0 to 1000, x = 35 gives 500, while
  // x = 5 gives -100 and is clipped to 0.
  const float dx = float(x - m_rect.left());
  const int v = m_minValue + int(dx / float(w) * float(m_maxValue - m_minValue));
  return NS_Utilities::clip(v, m_minValue, m_maxValue);
}

void CAuxChild::paintEventPrimitive(QPainter& painter)
{
  CCompositeAux* strip = composite();
  if (!strip)
    return;
  const QPixmap picture = strip->thumbImage(stateSelector());
  SYS_ASSERT(!picture.isNull(), "!thumbImg->isNull()");
  const int w = PositionFromValue(m_value);
  if (w < 1)
    return;
  // The whole picture is drawn and the clip shows only its first w pixels; the clip stays set
  // afterwards and the strip removes it after its last bar.
  painter.setClipRect(QRect(m_rect.x(), m_rect.y(), w, picture.height()));
  painter.drawPixmap(m_rect.topLeft(), picture);
}

void CAuxChild::repaintStrip()
{
  if (CCompositeAux* strip = composite())
    strip->updateErasePixmap(nullptr);
}

void CAuxChild::mousePressEvent(QMouseEvent* event)
{
  // With Shift or Control held m_pressed stays 0, so the following move and release are ignored
  // too.
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
    return;
  SetValue(ValueFromPosition(event->position().toPoint().x()));
  m_pressed = 1;
  repaintStrip();
}

void CAuxChild::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_pressed)
    return;
  SetValue(ValueFromPosition(event->position().toPoint().x()));
  repaintStrip();
}

void CAuxChild::mouseReleaseEvent(QMouseEvent* event)
{
  if (!m_pressed)
    return;
  SetValue(ValueFromPosition(event->position().toPoint().x()));
  repaintStrip();
  m_pressed = 0;
}
