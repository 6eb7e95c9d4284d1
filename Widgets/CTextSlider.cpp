/*
 * Turns drags, steps and parameter updates into setValue() calls and shows the outcome as text.
 * valueChange() is where they meet: it writes the value to the parameter, reads back what the
 * model holds, rebuilds m_text and emits valueChanged. Updates from the model come in through
 * process(), which holds a TMemSilentHelper on m_silent around setValue(), and valueChange()
 * writes only while m_silent is zero. Painting draws the stored m_text and asks the server for
 * nothing.
 */
#include "Widgets/CTextSlider.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/base/KeySteps.h"
#include "Widgets/base/WheelSteps.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QWheelEvent>

#include <algorithm>

CTextSlider::CTextSlider(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TPaintedWidget<QWidget>(parent, flags), d(new CTextSliderPrivate)
{
  setObjectName(QString::fromLatin1(name));
  initWidget();
}

CTextSlider::CTextSlider(int minValue, int maxValue, int pageStep, int value, QWidget* parent, const char* name)
    : TPaintedWidget<QWidget>(parent), TRangeControl(minValue, maxValue, 1, pageStep, value), d(new CTextSliderPrivate)
{
  setObjectName(QString::fromLatin1(name));
  // With both labels empty, numberFormat() falls back to "%0.1f" and adds no unit: under the
  // default divisor of 10, a value of 25 reads "2.5" instead of "2.5ms".
  m_valueLabel.clear();
  m_formatLabel.clear();
  initWidget();
}

CTextSlider::~CTextSlider()
{
  unbindFromServer();
  delete d;
}

void CTextSlider::initWidget()
{
  m_lookup = nullptr;
  setFocusPolicy(Qt::ClickFocus);
}

void CTextSlider::setRangeDiv(int divisor)
{
  if (divisor == m_rangeDiv)
    return;
  m_rangeDiv = divisor;
  updateErasePixmap(nullptr);
}

// At 48 kHz, 480 samples become 10000, rounded to 100 tenths of a millisecond; a step of 1 gives
// 101, and 101 * 48000 / 10000 truncates to 484 samples. The rounding on the way in makes up for
// that truncation: 484 samples read as 101 again, so repeated steps do not stick.
int CTextSlider::addTimeScaleSample(int value, int step, double rateKHz)
{
  const int tenthsOfKHz = int(rateKHz * 10.0);
  const int hertz = int(rateKHz * 1000.0);
  if (tenthsOfKHz <= 0)
    return value;
  // Wide enough for any 32-bit sample count; the result is clamped back into 32 bits.
  long long t = (long long)value * 10000 / tenthsOfKHz;
  t = (t + 50) / 100;
  t += step;
  return int(std::clamp<long long>(t * hertz / 10000, INT_MIN, INT_MAX));
}

// textOfValue() passes exactly one double to asprintf, so a label with no conversion, two of them
// or a "%d" or "%s" would read arguments wrongly; such a label is replaced as a whole. A unit of
// "%" is doubled, so 5.0 prints as "5.0%".
QString CTextSlider::numberFormat(const QString& formatLabel, const QString& valueLabel)
{
  // Exactly one floating conversion (flags, width, precision), "%%" allowed around it.
  static const QRegularExpression single(
      QStringLiteral("^(?:[^%]|%%)*%[-+ #0]*[0-9]*(?:\\.[0-9]*)?[fFeEgG](?:[^%]|%%)*$"));
  const QString number = single.match(formatLabel).hasMatch() ? formatLabel : QStringLiteral("%0.1f");
  QString unit = valueLabel;
  unit.replace(QLatin1Char('%'), QStringLiteral("%%"));
  return number + unit;
}

bool CTextSlider::valueLookup(QString& text, int value) const
{
  if (m_lookup) {
    m_lookup(text, value);
  } else {
    qWarning("Attempted value lookup (%d) on CTextSlider widget in non-static mode", value);
    text = QStringLiteral(" ");
  }
  return true;
}

QString CTextSlider::textOfValue(int value) const
{
  QString text;
  if (m_lookup) {
    valueLookup(text, value);
    return text;
  }
  const TServerValues* s = server();
  const bool haveServer = serverValid(s);
  if (!m_tableMode) {
    float divisor = 1.0f;
    if (m_rangeDiv >= 1)
      divisor = float(m_rangeDiv);
    else if (haveServer)
      divisor = float(s->frequency());
    // Without a fixed divisor the value counts samples and frequency() is in kHz, so 480 samples
    // at 48 give 10.0 milliseconds. With no server the divisor stays 1 and the bare sample count
    // shows.
    const QByteArray format = numberFormat(m_formatLabel, m_valueLabel).toLatin1();
    return QString::asprintf(format.constData(), double(float(value) / divisor));
  }
  if (haveServer) {
    QPixmap picture;
    s->getDisplayStringForValue(mem_absCh(), m_tableId, text, picture, value, 0);
  }
  return text;
}

void CTextSlider::valueChange()
{
  m_reload = false;
  int v = value();
  TServerValues* s = server();
  const bool haveServer = serverValid(s);
  if (haveServer && m_silent == 0 && memAPIReady()) {
    writeMemAPIValue(v);
    // The model may hold something other than what was written, so the text of a number or table
    // and the signal use the value read back.
    v = int(s->getIndParam(quint32(elementNumber()), quint32(m_paramIndex), m_channel, 0));
  }
  // A lookup function reads the slider's own value, a number or a display table the model's; a
  // table without a server keeps the text shown.
  if (m_lookup || !m_tableMode || haveServer)
    m_text = textOfValue(m_lookup ? value() : v);
  updateErasePixmap(nullptr);
  emit valueChanged(v);
}

void CTextSlider::connectMemAPI()
{
  connectObserver([this] {
    valueChange();
    // Raised after valueChange(), which clears the flag at its start; in the other order it would
    // be lost.
    m_reload = true;
    updateErasePixmap(nullptr);
  });
}

void CTextSlider::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  applyParamRange(*this);
  // The alternative default is not this widget's: operation 4 keeps the model's value.
  const long v = operationValue(TMemOperation(data, operation), TAltDefault::None);
  TMemSilentHelper silent(m_silent, operation);
  setValue(int(v));
  announceOnReload([this] { valueChange(); });
  updateErasePixmap(nullptr);
}

int CTextSlider::valueFromPoint(const QPoint& point) const
{
  const int h = height();
  const int w = width();
  // The offsets cancel to the press's y minus the pointer's y, so upward is positive, and the
  // division drops a lone odd pixel. With a span of 1000 or more and a width of 33, a press at x =
  // 5 and a drag 6 pixels up give 3 steps, times 100, so 300.
  int steps = ((h / 2 - point.y()) - d->baseOffset) / d->pixelsPerStep;
  const long long span = (long long)maxValue() - minValue();
  if (span > 99) {
    if (span <= 999) {
      if (d->baseX < w / 2)
        steps *= 10;
    } else if (d->baseX < w / 3) {
      steps *= 100;
    } else if (d->baseX < (w / 3) * 2) {
      steps *= 10;
    }
  }
  // Counted from the value at the press, not from the last move: a drag past a limit must come
  // back by the overshoot before the value changes again.
  return int(std::clamp<long long>((long long)d->baseValue + steps, minValue(), maxValue()));
}

void CTextSlider::mousePressEvent(QMouseEvent* event)
{
  if (d->pressed)
    return;
  const QPoint point = event->position().toPoint();
  d->pressed = 1;
  // The base has to be stored before valueFromPoint() reads it. At the press point itself the
  // distance is zero, so the press alone leaves a value within the range as it was.
  d->baseValue = value();
  d->baseX = point.x();
  d->baseOffset = height() / 2 - point.y();
  setValue(valueFromPoint(point));
  emit dialPressed();
}

void CTextSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (!d->pressed || !d->tracking || !(event->buttons() & Qt::LeftButton))
    return;
  d->moving = 1;
  setValue(valueFromPoint(event->position().toPoint()));
  d->moving = 0;
  emit dialMoved(value());
}

void CTextSlider::mouseReleaseEvent(QMouseEvent* event)
{
  if (!d->pressed)
    return;
  d->pressed = 0;
  // With tracking off the moves are ignored, and this is where the drag takes effect.
  setValue(valueFromPoint(event->position().toPoint()));
  emit dialReleased();
}

void CTextSlider::wheelEvent(QWheelEvent* event)
{
  stepByWheelNotches(*this, event);
}

void CTextSlider::keyPressEvent(QKeyEvent* event)
{
  // clang-format off
  static constexpr TKeyStepRow kKeys[] = {
      {Qt::Key_Home, TKeyStep::ToMinimum},  {Qt::Key_End, TKeyStep::ToMaximum},
      {Qt::Key_Up, TKeyStep::AddLine},      {Qt::Key_Down, TKeyStep::SubtractLine},
      {Qt::Key_PageUp, TKeyStep::AddPage},  {Qt::Key_PageDown, TKeyStep::SubtractPage},
  };
  // clang-format on
  if (!stepByKey(*this, event, kKeys))
    event->ignore();
}

void CTextSlider::step(int amount)
{
  if (m_rangeDiv >= 1) {
    setValue(int(std::clamp<long long>((long long)value() + amount, minValue(), maxValue())));
    return;
  }
  // Here the amount counts tenths of a millisecond, which only the server's rate can turn into
  // samples; without a server the step does nothing.
  TServerValues* s = server();
  if (serverValid(s))
    setValue(addTimeScaleSample(value(), amount, s->frequency()));
}

void CTextSlider::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, m_text);
}
