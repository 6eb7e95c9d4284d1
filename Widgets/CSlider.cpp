/*
 * Turns mouse, wheel and key input into a range value and keeps the thumb in step with it. A drag
 * goes through moveSlider(), which turns pixels into a value and, with tracking on, calls
 * setValue(); paging, wheel and keys step the value, and valueChange() then places the thumb.
 * m_sliderPos holds the thumb's pixel and m_sliderVal the value it stands for, which runs ahead of
 * value() in a drag without tracking. m_state tells what a held press is doing until resetState()
 * ends it.
 */
#include "Widgets/CSlider.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/KeySteps.h"
#include "Widgets/base/WheelSteps.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include <climits>
#include <cstdlib>

namespace {

constexpr int kHintLength = 84;
constexpr int kTickSpace = 5;

// One wheel offset for all sliders; it starts again whenever another slider takes the wheel. The
// owner is compared only, never followed.
float s_wheelOffset = 0.0f;
const CSlider* s_wheelOwner = nullptr;

}  // namespace

CSlider::CSlider(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  m_orientation = Qt::Vertical;
  init();
}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  m_orientation = orientation;
  init();
}

CSlider::CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation, QWidget* parent,
                 const char* name)
    : TPaintedWidget<QWidget>(parent), TRangeControl(minValue, maxValue, 1, pageStep, value)
{
  setObjectName(QString::fromLatin1(name));
  m_orientation = orientation;
  init();
  // init() has just zeroed m_sliderVal, so it is taken from the range again; the thumb itself is
  // placed by the first resize.
  m_sliderVal = this->value();
}

CSlider::~CSlider()
{
  // Without this, a slider later created at the same address would pass for the wheel's owner and
  // take over a leftover offset.
  if (s_wheelOwner == this)
    s_wheelOwner = nullptr;
  delete d;
}

void CSlider::init()
{
  d = new CSliderPrivate;
  m_timer = nullptr;
  m_sliderPos = 0;
  m_sliderVal = 0;
  m_clickOffset = 0;
  m_state = Idle;
  m_tracking = true;
  m_ticks = NoMarks;
  m_tickInterval = 0;
  setFocusPolicy(Qt::ClickFocus);
  initTicks();
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (m_orientation == Qt::Vertical)
    policy.transpose();
  setSizePolicy(policy);
  // A later orientation change may transpose the policy again.
  setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

void CSlider::resetWheelOffset()
{
  s_wheelOffset = 0.0f;
  s_wheelOwner = nullptr;
}

// A subclass may inherit TMemProxy beside CSlider, so this is a cross-cast that looks at the
// complete object.
bool CSlider::isBound() const
{
  return dynamic_cast<const TMemProxy*>(this) != nullptr;
}

bool CSlider::mirrored() const
{
  return m_orientation == Qt::Horizontal && QApplication::isRightToLeft();
}

void CSlider::initStyleOption(QStyleOptionSlider& option) const
{
  option.initFrom(this);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = m_orientation;
  option.minimum = 0;
  option.maximum = qMax(0, styleAvailable());
  option.tickPosition = QSlider::TickPosition(int(m_ticks));
  option.tickInterval = m_tickInterval;
  option.upsideDown = false;
  // positionFromValue() has mirrored the position already. initFrom() copies the widget's own
  // direction, and with right-to-left the style would flip the thumb a second time.
  option.direction = Qt::LeftToRight;
  option.sliderPosition = qBound(0, m_sliderPos, option.maximum);
  option.sliderValue = option.sliderPosition;
  option.singleStep = 1;
  option.pageStep = 1;
}

int CSlider::getSlideLength() const
{
  QStyleOptionSlider option;
  initStyleOption(option);
  return style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
}

int CSlider::getSlideThickness() const
{
  QStyleOptionSlider option;
  initStyleOption(option);
  return style()->pixelMetric(QStyle::PM_SliderThickness, &option, this);
}

int CSlider::available() const
{
  return styleAvailable();
}

int CSlider::styleAvailable() const
{
  // The option is filled by hand because initStyleOption() calls this method for its maximum;
  // using it here would recurse without end.
  QStyleOptionSlider option;
  option.initFrom(this);
  option.orientation = m_orientation;
  return style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, this);
}

QRect CSlider::sliderRect() const
{
  QStyleOptionSlider option;
  initStyleOption(option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void CSlider::initTicks()
{
  QStyleOptionSlider option;
  initStyleOption(option);
  m_tickOffset = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
}

int CSlider::positionFromValue(int value) const
{
  const int a = available();
  const int p = TRangeControl::positionFromValue(value, a);
  // A mirrored slide counts from the other end: with 100 pixels of travel, position 30 becomes 70.
  return mirrored() ? a - p : p;
}

int CSlider::valueFromPosition(int position) const
{
  const int v = TRangeControl::valueFromPosition(position, available());
  // Reflects the value within the range: for 0 to 127, 30 becomes 97. The sum is taken in long
  // long because two large limits can overflow an int.
  return mirrored() ? int((long long)maxValue() + minValue() - v) : v;
}

void CSlider::setValue(int value)
{
  TRangeControl::setValue(value);
}

void CSlider::setOrientation(Qt::Orientation orientation)
{
  if (orientation == m_orientation)
    return;
  // setSizePolicy() sets this attribute, so a policy chosen by a caller is left alone. The mark is
  // cleared after transposing, so that the next change of orientation can turn the policy back.
  if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
    QSizePolicy policy = sizePolicy();
    policy.transpose();
    setSizePolicy(policy);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
  }
  m_orientation = orientation;
  rangeChange();
  updateErasePixmap(nullptr);
}

void CSlider::setTickmarks(TickSetting setting)
{
  m_ticks = setting;
  initTicks();
  updateErasePixmap(nullptr);
}

void CSlider::setTickInterval(int interval)
{
  m_tickInterval = qMax(0, interval);
  updateErasePixmap(nullptr);
}

// Takes the wanted start of the thumb, which may lie outside the slide. Without tracking only
// sliderMoved reports the change, and the value is set by resetState() on release.
void CSlider::moveSlider(int position)
{
  const int a = available();
  // The inner qMax keeps the bounds in order when the widget is shorter than its thumb.
  int newPosition = qBound(0, position, qMax(0, a));
  const int newValue = valueFromPosition(newPosition);
  if (style()->styleHint(QStyle::SH_Slider_SnapToValue, nullptr, this))
    newPosition = positionFromValue(newValue);
  if (newPosition != m_sliderPos)
    reallyMoveSlider(newPosition);
  // m_sliderVal is updated before setValue(), so valueChange() finds nothing to move and the thumb
  // stays on the dragged pixel instead of jumping to the value's nominal one.
  if (newValue != m_sliderVal) {
    m_sliderVal = newValue;
    emit sliderMoved(m_sliderVal);
  }
  if (m_tracking && m_sliderVal != value())
    setValue(m_sliderVal);
}

void CSlider::reallyMoveSlider(int position)
{
  m_sliderPos = position;
  updateErasePixmap(nullptr);
}

void CSlider::valueChange()
{
  if (m_sliderVal != value()) {
    const int p = positionFromValue(value());
    m_sliderVal = value();
    reallyMoveSlider(p);
  }
  emit valueChanged(value());
}

void CSlider::rangeChange()
{
  const int p = positionFromValue(value());
  if (p != m_sliderPos)
    reallyMoveSlider(p);
}

void CSlider::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  rangeChange();
  initTicks();
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
  const bool bound = isBound();
  const int length = getSlideLength();
  // Ends what an earlier press left running before startValue is taken, since finishing a drag can
  // still change m_sliderVal.
  resetState();
  d->startValue = m_sliderVal;
  const QRect r = sliderRect();
  if (event->button() == Qt::RightButton)
    return;
  enable();
  emit alternativeDisplayBegin();
  valueChange();
  const QPoint point = event->position().toPoint();
  if (r.contains(point)) {
    m_state = Dragging;
    // The distance from the thumb's start to the pointer is kept through the drag: thumb at 40 and
    // press at 45 give 5, so a move to 60 puts the start at 55.
    m_clickOffset = goodPart(point) - m_sliderPos;
    emit sliderPressed();
  } else if (event->button() == Qt::MiddleButton) {
    moveSlider(goodPart(point) - length / 2);
    m_state = Dragging;
    m_clickOffset = length / 2;
  } else if (!bound) {
    const bool before = m_orientation == Qt::Horizontal ? point.x() < r.left() : point.y() < r.top();
    const bool after = m_orientation == Qt::Horizontal ? point.x() > r.right() : point.y() > r.bottom();
    const bool rtl = QApplication::isRightToLeft();
    if (before || after) {
      if (before != rtl) {
        m_state = TimingDown;
        subtractStep();
      } else {
        m_state = TimingUp;
        addStep();
      }
      if (!m_timer)
        m_timer = new QTimer(this);
      m_timer->disconnect();
      connect(m_timer, &QTimer::timeout, this, &CSlider::repeatTimeout);
      m_timer->setSingleShot(true);
      m_timer->start(kFirstRepeatMs);
    }
  }
  update(sliderRect());
}

// The first timeout does not step; it reconnects the timer to the step chosen at the press. A held
// click therefore steps at 0 ms, then at 300 + 100 = 400 ms, then every 100 ms.
void CSlider::repeatTimeout()
{
  SYS_ASSERT(m_timer, "timer");
  if (!m_timer)
    return;
  m_timer->disconnect();
  if (m_state == TimingDown)
    connect(m_timer, &QTimer::timeout, this, &CSlider::subtractStep);
  else if (m_state == TimingUp)
    connect(m_timer, &QTimer::timeout, this, &CSlider::addStep);
  m_timer->setSingleShot(false);
  m_timer->start(kRepeatMs);
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (m_state != Dragging)
    return;
  const QPoint point = event->position().toPoint();
  if (!isBound()) {
    QRect r = rect();
    const int m = style()->pixelMetric(QStyle::PM_MaximumDragDistance, nullptr, this);
    // A negative distance means no snap back. Otherwise the allowed area grows evenly along the
    // slide and unevenly across it: for a horizontal slider, m = 30 gives 30 pixels left and
    // right, 20 above and 70 below.
    if (m >= 0) {
      if (m_orientation == Qt::Horizontal)
        r.setRect(r.x() - m, r.y() - 2 * m / 3, r.width() + 2 * m, r.height() + 3 * m);
      else
        r.setRect(r.x() - 2 * m / 3, r.y() - m, r.width() + 3 * m, r.height() + 2 * m);
      if (!r.contains(point)) {
        // The state stays Dragging, so the drag goes on when the pointer comes back inside.
        moveSlider(positionFromValue(d->startValue));
        return;
      }
    }
  }
  moveSlider(goodPart(point) - m_clickOffset);
}

void CSlider::mouseReleaseEvent(QMouseEvent*)
{
  resetState();
  emit alternativeDisplayEnd();
  disable();
  update(sliderRect());
}

void CSlider::resetState()
{
  if (m_timer) {
    m_timer->stop();
    m_timer->disconnect();
  }
  switch (m_state) {
  case Dragging:
    // Sets the value the thumb ended on, which is what makes a drag without tracking take effect.
    // Slots called from here still see Dragging, as m_state is cleared last.
    setValue(valueFromPosition(m_sliderPos));
    emit sliderReleased();
    break;
  case TimingUp:
  case TimingDown:
  case Idle:
    break;
  default:
    qWarning("CSlider: (%s) in wrong state", objectName().isEmpty() ? "unnamed" : qPrintable(objectName()));
  }
  m_state = Idle;
}

void CSlider::wheelEvent(QWheelEvent* event)
{
  const QPoint angle = event->angleDelta();
  const Qt::Orientation wheel = angle.y() != 0 ? Qt::Vertical : Qt::Horizontal;
  if (wheel != m_orientation && !rect().contains(event->position().toPoint())) {
    event->ignore();
    return;
  }
  if (s_wheelOwner != this) {
    s_wheelOwner = this;
    s_wheelOffset = 0.0f;
  }
  const int delta = wheelTurn(angle);
  const int step = qMax(pageStep(), lineStep());
  // The minus makes a positive delta lower the value, as the Up key does: a delta of 120 with a
  // step of 10 changes the offset by -10. The product is long long because a large step could
  // overflow an int.
  s_wheelOffset += float((-(long long)delta * step) / 120);
  if (std::abs(s_wheelOffset) < 1.0f) {
    event->ignore();
    return;
  }
  const int whole = int(s_wheelOffset);
  setValue(steppedValue(value(), whole));
  s_wheelOffset -= float(whole);
  event->accept();
}

void CSlider::keyPressEvent(QKeyEvent* event)
{
  // Up lowers the value; the arrows across the slider are taken and move it only where the
  // style's arrow keys are sloppy.
  const bool sloppy = style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, this) != 0;
  const bool horizontal = m_orientation == Qt::Horizontal;
  const auto along = [sloppy](bool alongSlider, TKeyStep step) {
    return sloppy || alongSlider ? step : TKeyStep::None;
  };
  const TKeyStepRow keys[] = {
      {Qt::Key_Home, TKeyStep::ToMinimum},
      {Qt::Key_End, TKeyStep::ToMaximum},
      {Qt::Key_Left, along(horizontal, TKeyStep::SubtractLine)},
      {Qt::Key_Right, along(horizontal, TKeyStep::AddLine)},
      {Qt::Key_Up, along(!horizontal, TKeyStep::SubtractLine)},
      {Qt::Key_Down, along(!horizontal, TKeyStep::AddLine)},
      {Qt::Key_PageUp, TKeyStep::SubtractPage},
      {Qt::Key_PageDown, TKeyStep::AddPage},
  };
  if (!stepByKey(*this, event, keys))
    event->ignore();
}

QSize CSlider::sizeHint() const
{
  ensurePolished();
  int thickness = getSlideThickness();
  // Above and Below are separate bits, so Both adds the space twice, 10 pixels in all.
  if (m_ticks & Above)
    thickness += kTickSpace;
  if (m_ticks & Below)
    thickness += kTickSpace;
  const QSize size = m_orientation == Qt::Horizontal ? QSize(kHintLength, thickness) : QSize(thickness, kHintLength);
  QStyleOptionSlider option;
  initStyleOption(option);
  return style()->sizeFromContents(QStyle::CT_Slider, &option, size, this);
}

QSize CSlider::minimumSizeHint() const
{
  // Along the slide only the thumb has to fit; the thickness stays that of sizeHint().
  QSize size = sizeHint();
  if (m_orientation == Qt::Vertical)
    size.setHeight(getSlideLength());
  else
    size.setWidth(getSlideLength());
  return size;
}

void CSlider::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  QStyleOptionSlider option;
  initStyleOption(option);
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  if (m_ticks != NoMarks)
    option.subControls |= QStyle::SC_SliderTickmarks;
  option.activeSubControls = m_state == Dragging ? QStyle::SC_SliderHandle : QStyle::SC_None;
  style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
