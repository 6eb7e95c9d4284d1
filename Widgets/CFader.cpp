/*
 * A fader that shows a parameter by the place of a thumb picture and writes it back when moved. A
 * model change enters through process, which sets the range and then the slider value; valueChange
 * sends the value out and announces its text. Between value and pixels stand two conversions that
 * undo each other, each going through the server's fader law. When the flip is on, the slider
 * holds the mirrored parameter, so applyFlipedTransformation is applied wherever a number crosses
 * between the two.
 */
#include "Widgets/CFader.h"

#include "KernelLayer/values/ServerValues.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include <cstdlib>

namespace {

// Absolute channels 58 to 73 show their value in plain decimal digits.
bool showsDecimal(int absoluteChannel)
{
  return absoluteChannel >= ConsoleChannel::kFirstRemote && absoluteChannel <= ConsoleChannel::kLastRemote;
}

}  // namespace

// The range is only a placeholder here; process calls applyParamRange before it sets a value.
CFader::CFader(QWidget* parent, const char* name)
    : CSlider(kPlaceholderMin, kPlaceholderMax, 10, kPlaceholderMin, Qt::Vertical, parent, name)
{
  setFocusPolicy(Qt::ClickFocus);
}

CFader::~CFader()
{
  unbindFromServer();
}

// Mirrors a value by where the range lies: in -100..0, -30 becomes -70; in 0..100, 30 becomes 70;
// in -50..50, 30 becomes -30. Applied twice it gives the value back, so one function serves both
// directions. The sums are done in long long because the ends of the range can overflow an int.
int CFader::applyFlipedTransformation(int value) const
{
  if (!m_flip)
    return value;
  const long long min = minValue();
  const long long max = maxValue();
  long long flipped;
  if (max <= 0)
    flipped = -(long long)value - std::llabs(max - min);
  else if (min >= 0)
    flipped = max - value;
  else
    flipped = -(long long)value;
  return int(std::clamp<long long>(flipped, INT_MIN, INT_MAX));
}

void CFader::setFlipValues(bool flip)
{
  if (flip == m_flip)
    return;
  m_flip = flip;
  updateErasePixmap(nullptr);
}

QRect CFader::sliderRect() const
{
  if (m_thumb.isNull() || m_thumb.width() == 0)
    return CSlider::sliderRect();
  const QPoint at = orientation() == Qt::Vertical ? QPoint(0, sliderStart()) : QPoint(sliderStart(), 0);
  return QRect(at, m_thumb.size());
}

int CFader::getSlideLength() const
{
  const QRect r = sliderRect();
  return orientation() == Qt::Vertical ? r.height() : r.width();
}

int CFader::getSlideThickness() const
{
  const QRect r = sliderRect();
  return orientation() == Qt::Vertical ? r.width() : r.height();
}

// In a vertical fader 200 high, a thumb 30 high leaves 170 pixels of travel.
int CFader::available() const
{
  // A thumb as long as the fader or longer leaves no travel: the thumb stays at 0.
  const int a = (orientation() == Qt::Vertical ? height() : width()) - getSlideLength();
  return qMax(0, a);
}

// The server's law works on the parameter, so the value is unflipped before the call and flipped
// again after it. A mirrored fader counts from the other end: with 170 of travel, 50 becomes 120.
int CFader::positionFromValue(int value) const
{
  TServerValues* s = server();
  int linear = value;
  if (serverValid(s))
    linear = applyFlipedTransformation(int(
        s->FaderConvertNonLinearToLinear(short(mem_element()), short(mem_index()), applyFlipedTransformation(value))));
  const int a = available();
  const int p = TRangeControl::positionFromValue(linear, a);
  return mirrored() ? a - p : p;
}

int CFader::valueFromPosition(int position) const
{
  const int a = available();
  int linear = TRangeControl::valueFromPosition(position, a);
  // The mirroring is undone before the server's law is applied, in the reverse order of
  // positionFromValue; in 0..100, 30 becomes 70.
  if (mirrored())
    linear = int((long long)maxValue() + minValue() - linear);
  TServerValues* s = server();
  if (!serverValid(s))
    return linear;
  return applyFlipedTransformation(int(
      s->FaderConvertLinearToNonLinear(short(mem_element()), short(mem_index()), applyFlipedTransformation(linear))));
}

// Asks for four thumb lengths along the travel: a vertical fader with a 20 x 30 thumb wants 20 x
// 120.
QSize CFader::sizeHint() const
{
  ensurePolished();
  QSize size = sliderRect().size();
  if (orientation() == Qt::Vertical)
    size.setHeight(size.height() * 4);
  else
    size.setWidth(size.width() * 4);
  return size;
}

void CFader::mouseDoubleClickEvent(QMouseEvent* event)
{
  // Neither a reset nor a click for the parent.
  event->accept();
}

void CFader::connectMemAPI()
{
  TServerValues* s = server();
  if (memAPIReady() && connected() && serverValid(s)) {
    incSilent();
    // Direct delivery: the relay calls process on the reporting thread, which posts from there.
    s->registerObserver(this, uniqueKey(), nullptr, true);
    decSilent();
  }
  // Stays set until valueChange has run, so the first value is announced even if it equals the one
  // already held.
  m_reload = true;
}

void CFader::process(const UINT8* data, int operation, UInt32)
{
  if (!connected())
    return;
  const bool ready = memAPIReady() && serverValid(server());
  SYS_ASSERT(ready, "memAPIReady() && server.valid()");
  // Off the GUI thread only a model change comes.
  SYS_ASSERT(!ready || mainThreadRunning() || operation == ERegularCase, "ERegularCase == operation");
  if (!enterProcess())
    return;
  // Has to come before setValue, since the flip reckons with the current minimum and maximum.
  applyParamRange(*this);
  const long parameter = operationValue(TMemOperation(data, operation));
  {
    TMemSilentHelper silent(m_silent, operation);
    setValue(applyFlipedTransformation(int(parameter)));
  }
  announceOnReload([this] { valueChange(); });
}

void CFader::valueChange()
{
  CSlider::valueChange();
  m_reload = false;
  const int parameter = applyFlipedTransformation(value());
  TServerValues* s = server();
  if (serverValid(s) && memAPIReady()) {
    // Written before the text is fetched below, because a level text is made from what the model
    // then holds.
    if (m_silent == 0)
      writeMemAPIValue(parameter);
    // A level text is the model's, a decimal one the fader's own.
    const bool decimal = showsDecimal(mem_absCh());
    emit textualValueChange(textOfParameter(
        decimal ? parameter : int(s->getIndParam(quint32(elementNumber()), quint32(m_paramIndex), m_channel, 0))));
  }
  useLookPixmap();
}

// Without a valid server a level channel gives an empty text. A picture returned in place of the
// text is dropped.
QString CFader::textOfParameter(int parameter) const
{
  const int channel = mem_absCh();
  if (showsDecimal(channel))
    return QString::number(parameter);
  QString text;
  QPixmap picture;
  if (const TServerValues* s = server(); serverValid(s))
    s->getDisplayStringForValue(channel, tableId(), text, picture, parameter, 0);
  return text;
}

QString CFader::classifyState() const
{
  // The look depends on the thumb's place alone, so values that land on the same pixel share one
  // key.
  return lookCacheKey(this, QString::number(sliderStart()));
}

QPixmap CFader::lookupPixmapInCache() const
{
  return cachedLook(classifyState(), TLookGround::Unfilled);
}

void CFader::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  drawAncestorBackground(painter, this, rect());
  if (m_thumb.isNull())
    return;
  // Must agree with sliderRect, which gives the thumb's place to the rest of the class.
  const QPoint at = orientation() == Qt::Vertical ? QPoint(0, sliderStart()) : QPoint(sliderStart(), 0);
  painter.drawPixmap(at, m_thumb);
}
