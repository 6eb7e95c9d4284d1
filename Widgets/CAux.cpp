/*
 * Turns horizontal mouse positions into a bound parameter's value and paints a picture cut off at
 * that value. Changes from the mouse and from the model both go through setValue() and are handled
 * in valueChange(), which writes to the model only when m_silent is zero; process() puts a
 * TMemSilentHelper on that counter around its own setValue(). m_down marks a drag, while
 * m_stateDisplay decides whether changes are also reported as text or picture.
 */
#include "Widgets/CAux.h"

#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>

CAux::CAux(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(2);
}

CAux::~CAux()
{
  unbindFromServer();
}

void CAux::setThumbImage(const QPixmap& picture)
{
  // available() is the width, so the picture's width also becomes the span over which positions
  // map to values.
  setFixedSize(picture.size());
  m_thumb = picture;
  updateGeometry();
  updateErasePixmap(nullptr);
}

void CAux::connectMemAPI()
{
  if (!memAPIReady() || !serverValid(server())) {
    m_reload = true;
    return;
  }
  applyParamRange(*this);
  TMemProxy::connectMemAPI();
  updateErasePixmap(nullptr);
}

void CAux::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  // The alternative default is not this widget's: operation 4 keeps the model's value.
  const long v = operationValue(TMemOperation(data, operation), TAltDefault::None);
  TMemSilentHelper silent(m_silent, operation);
  setValue(int(v));
}

QString CAux::textOfValue(int value, QPixmap& picture) const
{
  QString text;
  // The table is asked by distance from the minimum: in a range from -10 to 10 the value -7 asks
  // for 3.
  if (const TServerValues* s = server(); serverValid(s))
    s->getDisplayStringForValue(mem_absCh(), m_tableId, text, picture, int((long long)value - minValue()), 0);
  return text;
}

void CAux::valueChange()
{
  TServerValues* s = server();
  if (m_silent == 0)
    writeMemAPIValue(value());
  emit valueChanged(value());
  if (m_stateDisplay && serverValid(s)) {
    QPixmap picture;
    const QString text = textOfValue(value(), picture);
    if (!picture.isNull())
      emit pixmapValueChange(picture);
    else
      emit textualValueChange(text);
  }
  updateErasePixmap(nullptr);
}

void CAux::mousePressEvent(QMouseEvent* event)
{
  SYS_ASSERT(!m_down, "!m_down");
  if (event->button() != Qt::LeftButton)
    return;
  m_down = true;
  // Set before the first setValueFromX(), so that the press itself already reports its value.
  m_stateDisplay = true;
  emit alternativeDisplayBegin();
  setValueFromX(event->position().toPoint().x());
}

void CAux::mouseMoveEvent(QMouseEvent* event)
{
  if (m_down)
    setValueFromX(event->position().toPoint().x());
}

void CAux::mouseReleaseEvent(QMouseEvent* event)
{
  // Cleared before the last setValueFromX(), so the final position changes the value without
  // another text or picture.
  m_stateDisplay = false;
  if (!m_down)
    return;
  setValueFromX(event->position().toPoint().x());
  m_down = false;
  emit alternativeDisplayEnd();
}

QString CAux::classifyState() const
{
  SYS_ASSERT(!objectName().isEmpty(), "name()");
  return lookCacheKey(this, QString::number(filledWidth()));
}

void CAux::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  drawAncestorBackground(painter, this, rect());
  const int filled = filledWidth();
  if (filled >= 1 && !m_thumb.isNull())
    painter.drawPixmap(QPoint(0, 0), m_thumb, QRect(0, 0, filled, height()));
}
