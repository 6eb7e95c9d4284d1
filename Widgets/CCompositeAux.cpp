// The composite aux strip.
#include "Widgets/CCompositeAux.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CAuxChild.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Extra room after every fourth bar.
constexpr int kGroupGap = 3;
constexpr int kGroupSize = 4;

// Plain replacement instead of arg(): a text without %1 comes back unchanged, and each %1 in it
// gets the number.
QString numbered(const QString& text, int number)
{
  QString s = text;
  return s.replace(QLatin1String("%1"), QString::number(number));
}
}  // namespace

CCompositeAux::CCompositeAux(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CCompositeAux::~CCompositeAux()
{
  unbindFromServer();
}

QPixmap CCompositeAux::thumbImage(int selector) const
{
  if (!SYS_ASSERT(selector >= 0 && selector < 4, "selector >= 0 && selector < 4"))
    return QPixmap();
  return m_thumbs[selector];
}

void CCompositeAux::setThumb(int selector, const QPixmap& picture)
{
  m_thumbs[selector] = picture;
  layout();
}

QList<CAuxChild*> CCompositeAux::bars() const
{
  // Children are kept in the order of creation, so a bar's place in this list is its place in the
  // strip.
  QList<CAuxChild*> list;
  for (QObject* child : children())
    if (auto* bar = qobject_cast<CAuxChild*>(child))
      list.append(bar);
  return list;
}

void CCompositeAux::setNumChildren(int n)
{
  SYS_ASSERT(m_numChildren == 0, "m_numChildren == 0");
  if (n == m_numChildren)
    return;
  // The bars replaced go with their bindings.
  const QList<CAuxChild*> old = bars();
  for (int k = int(old.size()) - 1; k >= 0; --k) {
    // A press on a bar about to be deleted would leave m_pressedChild pointing at freed memory for
    // the next mouse event.
    if (m_pressedChild == old[k])
      m_pressedChild = nullptr;
    delete old[k];
  }
  m_numChildren = n;
  for (int k = 0; k < n; ++k)
    new CAuxChild(this);
  layout();
}

void CCompositeAux::setHeaderSpace(int v)
{
  if (v == m_headerSpace)
    return;
  m_headerSpace = v;
  layout();
}

void CCompositeAux::setSeparation(int v)
{
  if (v == m_separation || v < 0)
    return;
  m_separation = v;
  layout();
}

void CCompositeAux::setChildIndexStart(int v)
{
  // setNamedAddress() numbers the sends from this; bars already addressed keep their numbers.
  if (v != m_childIndexStart && v >= 1)
    m_childIndexStart = v;
}

void CCompositeAux::setNamedAddress(const QString& text)
{
  if (text == m_namedAddress)
    return;
  m_namedAddress = text;
  SYS_ASSERT(m_numChildren > 0, "m_numChildren > 0");
  const QObjectList list = children();
  for (int k = int(list.size()) - 1; k >= 0; --k) {
    auto* bar = qobject_cast<CAuxChild*>(list[k]);
    if (!SYS_ASSERT(bar, "aux"))
      continue;
    // The place among all children gives the send, so the strip should have no children but bars:
    // from a start of 9 the third bar gets 11.
    const int send = m_childIndexStart + k;
    bar->setNamedAddress(numbered(text, send));
    if (CSimpleNotifier* on = bar->AuxOnProxy())
      on->setNamedAddress(numbered(m_altNamedAddress, send));
  }
  TMemProxy::setNamedAddress(numbered(text, 1));
  // Stored again after the base call, so that the text with its %1 remains for the comparison at
  // the top.
  m_namedAddress = text;
  parseSymbolicAddress();
}

void CCompositeAux::parseSymbolicAddress()
{
  // The strip's own address binds nothing: the binding only shows or hides the strip.
  m_channel = -2;
}

void CCompositeAux::applyConnection(int)
{
  const QList<CAuxChild*> list = bars();
  // The last bar stands for all of them; a strip without bars goes by its own binding.
  TMemProxy* watched = list.isEmpty() ? static_cast<TMemProxy*>(this) : list.last();
  if (!SYS_ASSERT(watched, "memProxy"))
    return;
  if (watched->connected())
    show();
  else if (!m_namedAddress.isEmpty())
    hide();
}

void CCompositeAux::layout()
{
  QPoint at(kSwitchZoneWidth, m_headerSpace);
  const QSize size = thumbImage().size();
  int k = 0;
  for (CAuxChild* bar : bars()) {
    bar->setPos(at);
    bar->setSize(size.isValid() ? size : QSize(0, 0));
    // With a header of 5 and a separation of 10 the bars start at 5, 15, 25 and 35, and the fifth
    // at 48.
    if (++k % kGroupSize == 0)
      at.ry() += kGroupGap;
    at.ry() += m_separation;
  }
  // While the form is still giving the strip its bars and pictures there is nothing to draw.
  if (!bars().isEmpty() && !thumbImage().isNull())
    updateErasePixmap(nullptr);
}

bool CCompositeAux::inZone(const CAuxChild* bar, const QPoint& at) const
{
  // The widened rectangle takes in the bar as well as the zone to its left, so findChild() has to
  // test the bar alone first.
  return bar->getRect().adjusted(-kSwitchZoneWidth, 0, 0, 0).contains(at);
}

CAuxChild* CCompositeAux::findChild(const QPoint& at, int* zoneHit) const
{
  *zoneHit = 0;
  const QObjectList list = children();
  for (int k = 0; k < int(list.size()); ++k) {
    auto* bar = qobject_cast<CAuxChild*>(list[k]);
    if (!bar)
      continue;
    if (bar->getRect().contains(at))
      return bar;
    // k + 1 keeps 0 free to mean that the bar itself, or nothing, was hit.
    if (inZone(bar, at)) {
      *zoneHit = k + 1;
      return bar;
    }
  }
  return nullptr;
}

TMemProxy* CCompositeAux::realMemoryProxy(QMouseEvent* event)
{
  int zone = 0;
  CAuxChild* bar = findChild(event->position().toPoint(), &zone);
  if (!bar)
    return nullptr;
  // The zone to the left stands for the on/off switch and the bar for the level, so the caller
  // gets the parameter the mouse would change there.
  if (zone != 0)
    return bar->AuxOnProxy();
  return bar;
}

QString CCompositeAux::textOfValue(int v) const
{
  QString text;
  QPixmap picture;
  if (const TServerValues* s = server(); serverValid(s))
    s->getDisplayStringForValue(mem_absCh(), m_tableId, text, picture, v, 0);
  return text;
}

void CCompositeAux::valueChange(int v)
{
  TServerValues* s = server();
  if (m_pressedChild && m_zoneHit == 0 && serverValid(s))
    emit textualValueChange(textOfValue(v));
  updateErasePixmap(nullptr);
}

void CCompositeAux::mousePressEvent(QMouseEvent* event)
{
  // Cleared for every button, so that after a press of another button moves and releases find no
  // bar.
  m_zoneHit = 0;
  m_pressedChild = nullptr;
  if (event->button() != Qt::LeftButton)
    return;
  m_pressedChild = findChild(event->position().toPoint(), &m_zoneHit);
  if (m_pressedChild && m_zoneHit == 0) {
    // Announced before the bar sets its level, because that change already sends a text through
    // valueChange().
    emit alternativeDisplayBegin();
    m_pressedChild->mousePressEvent(event);
  }
}

void CCompositeAux::mouseMoveEvent(QMouseEvent* event)
{
  if (m_pressedChild && m_zoneHit == 0)
    m_pressedChild->mouseMoveEvent(event);
}

void CCompositeAux::mouseReleaseEvent(QMouseEvent* event)
{
  CAuxChild* bar = m_pressedChild;
  if (bar) {
    if (m_zoneHit == 0) {
      // m_pressedChild is still set here, so the last change sends its text before the end is
      // announced.
      bar->mouseReleaseEvent(event);
      emit alternativeDisplayEnd();
    } else if (inZone(bar, event->position().toPoint())) {
      // Switched on release and only within the same bar's row, so dragging away leaves the send
      // as it was.
      if (CSimpleNotifier* on = bar->AuxOnProxy())
        on->setValue(on->getValue() == 0);
    }
  }
  m_pressedChild = nullptr;
}

void CCompositeAux::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  drawAncestorBackground(painter, this, rect());
  const QList<CAuxChild*> list = bars();
  SYS_ASSERT(!list.isEmpty(), "childList");
  for (CAuxChild* bar : list)
    bar->paintEventPrimitive(painter);
  // A painted bar leaves its clip set; without this the last one would stay on the painter.
  painter.setClipping(false);
}
