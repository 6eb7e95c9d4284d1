/*
 * Shows a bound parameter as a knob picture and changes it by dragging round the centre, by keys
 * or by the wheel. A value from the model comes in through process(), which sets range and table
 * and calls setValue(); user input calls setValue() too. Both pass sliderChange() and
 * valueChange() to emitValueChanges(), which writes to the model only while m_silent is 0 and then
 * sends out the text or picture. A second address can swap the parameter, and a notifier on a
 * third one works as a switch toggled by a click.
 */
#include "Widgets/CDial.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/base/KeySteps.h"
#include "Widgets/base/WheelSteps.h"
#include "Widgets/data/EqKnobTables.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A pointer jump of more than this about the centre turns nothing.
constexpr double kMaxTurn = 2.356194490192345;
// Length in pixels of the guard ray that mousePressMoveTrace() draws from the centre; a crossing
// farther out is not noticed.
constexpr double kGuardLength = 999.9;
// Closer than this to the centre (pixels), on the centre's own pixel, the pointer gives no
// direction about it: the knob does not turn, and the next point off the centre is the reference.
constexpr double kNoDirection = 0.5;

double radian(double degrees)
{
  return std::numbers::pi * degrees / 180.0;
}
double degree(double radians)
{
  return radians * 180.0 / std::numbers::pi;
}

// The unsigned angle between two directions, at most pi.
double calcVectorAngle(const QPointF& a, const QPointF& b)
{
  double d = std::fabs(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()));
  // Angles jump at pi: directions of 170 and -170 degrees differ by 340 here, which becomes the
  // true 20.
  if (d >= std::numbers::pi)
    d = 2.0 * std::numbers::pi - d;
  return d;
}

// True when the segments P1-P2 and P3-P4 cross; the crossing point goes to at.
bool calcIntersection(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4, QPointF& at)
{
  // d1 and d2 tell on which side of the line P1-P2 the points P3 and P4 lie, e1 and e2 the same
  // for P1 and P2 about P3-P4. Two equal signs mean no crossing; the small tolerance lets a mere
  // touch count as one.
  const double d1 = (p3.x() - p1.x()) * (p1.y() - p2.y()) + (p3.y() - p1.y()) * (p2.x() - p1.x());
  const double d2 = (p4.x() - p1.x()) * (p1.y() - p2.y()) + (p4.y() - p1.y()) * (p2.x() - p1.x());
  const double e1 = (p1.x() - p3.x()) * (p3.y() - p4.y()) + (p1.y() - p3.y()) * (p4.x() - p3.x());
  const double e2 = (p2.x() - p3.x()) * (p3.y() - p4.y()) + (p2.y() - p3.y()) * (p4.x() - p3.x());
  if (d1 * d2 > 1e-6 || e1 * e2 > 1e-6)
    return false;
  // With e1 equal to e2 there is no single crossing point: at stays as it was though the result is
  // true. Otherwise the point divides P1-P2 by the two distances: from (0,0) to (2,0) against x =
  // 1, e1 = 2 and e2 = -2 give (1,0).
  if (e1 != e2)
    at = p1 + (p2 - p1) * (e1 / (e1 - e2));
  return true;
}

// Negative when M lies clockwise of the direction A -> M seen about C (screen coordinates).
double cross(const QPointF& c, const QPointF& a, const QPointF& m)
{
  // From straight up (0,-1) to the right (1,0) about (0,0) this gives -1, a clockwise move,
  // because y grows downwards.
  return (c.x() - a.x()) * (m.y() - a.y()) - (m.x() - a.x()) * (c.y() - a.y());
}

}  // namespace

CDial::CDial(QWidget* parent, const char* name) : TPaintedWidget<QDial>(parent), m_nImageCategories(1)
{
  setObjectName(QString::fromLatin1(name));
  // Stands in until process() takes over the range of the bound parameter.
  setRange(kPlaceholderMin, kPlaceholderMax);
  setPageStep(10);
  setValue(kPlaceholderMin);
  setWrapping(false);
  setFocusPolicy(Qt::ClickFocus);
}

CDial::~CDial()
{
  unbindFromServer();
}

// The offset chooses the part of the table: 0 turns a parameter into a knob position,
// kEqKnobReverseOffset a position into a parameter. A value outside the table comes back unchanged
// instead of reading past its end.
int CDial::translateValue(int value, const int* table, int offset)
{
  if (!table)
    return value;
  SYS_ASSERT(value >= 0 && value <= kEqKnobLastIndex, "tbl == NULL || ( val >= 0 && val <= 45 )");
  if (value < 0 || value > kEqKnobLastIndex)
    return value;
  return table[offset + value];
}

// Spreads an attenuation over pictures 0 to 30 in three runs of different steepness: up to -300
// pictures 0 to 15, up to 0 pictures 15 to 24, above that 24 to 30. With a minimum of -960, the
// value -630 gives 330 / 41.25 = 8.
int CDial::getAttKnobIndex(int v) const
{
  const int min = minimum();
  const int max = maximum();
  float index;
  if (v < -300) {
    // A minimum of -300 or above leaves no run below -300: the first picture.
    const float span = float(-300 - (long long)min) / 16.0f;
    index = span > 0.0f ? float((long long)v - min) / span : 0.0f;
  } else if (v == -300) {
    index = 15.0f;
  } else if (v < 0) {
    // 660 is the distance from a minimum of -960 to -300. With that minimum, -150 gives 150 / 30 +
    // 15 = 20.
    index = float((long long)v - min - 660) / 30.0f + 15.0f;
  } else if (v == 0) {
    index = 24.0f;
  } else if (v < max) {
    // A maximum below 6 would make the step 0 and the division fail, hence the last picture then.
    // With a maximum of 60, the value 30 gives 30 / 10 + 24 = 27.
    const int sixth = max / 6;
    index = sixth > 0 ? float(v) / float(sixth) + 24.0f : 30.0f;
  } else {
    index = 30.0f;
  }
  return int(std::clamp(index, -1.0f, 30.0f));
}

// Divides the range evenly among the n pictures: with 0 to 127 and 32 pictures, 64 gives 16. The
// maximum itself would give 32 and is cut to 31 at the end. Without pictures the result is -1,
// which painting takes as nothing to draw.
int CDial::currentIndex() const
{
  const int n = m_imageLookup ? m_nSubImages : int(m_images.size());
  int i = 0;
  if (m_tblLookup == 4) {
    i = getAttKnobIndex(value());
  } else {
    const long long span = (long long)maximum() - minimum();
    if (span <= 0 || n <= 0)
      i = 0;  // an empty range shows the first picture
    else
      i = int(float((long long)value() - minimum()) / (float(span) / float(n)));
  }
  return std::min(i, n - 1);
}

void CDial::setImageList(const QString& text)
{
  if (text == imageList())
    return;
  m_imageNames = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  adjustParams();
}

void CDial::setPathPrefix(const QString& prefix)
{
  if (prefix == m_pathPrefix)
    return;
  m_pathPrefix = prefix;
  adjustParams();
}

void CDial::setImageLookup(bool on)
{
  m_imageLookup = on;
  adjustParams();
}

void CDial::setnSubImages(int n)
{
  m_nSubImages = n;
  adjustParams();
}

void CDial::setnImageCategories(int n)
{
  // Keeps the three low bits, so 8 becomes 0; with 0 categories the strip is neither measured nor
  // drawn.
  m_nImageCategories = unsigned(n) & 7u;
  adjustParams();
}

void CDial::setCurrentImage(int category)
{
  if (category < 0 || category >= int(m_nImageCategories))
    return;
  m_imageCategory = category;
  updateErasePixmap(nullptr);
}

// Runs after each change of a picture property, so these may be set in any order. Everything is
// loaded again, since the prefix applies to all the names.
void CDial::adjustParams()
{
  m_images.clear();
  for (const QString& name : m_imageNames) {
    QString n = name;
    m_images.append(NS_Utilities::loadPixmap(n, &m_pathPrefix));
  }
  if (!m_images.isEmpty() && m_imageLookup && m_nSubImages != 0 && m_nImageCategories >= 1) {
    // One picture holds the whole strip, categories side by side and positions from top to bottom.
    // A strip of 120 x 960 with 3 categories and 32 positions makes a knob of 40 x 30.
    const QPixmap& strip = m_images.first();
    if (!strip.isNull())
      setFixedSize(strip.width() / int(m_nImageCategories), strip.height() / m_nSubImages);
    if (m_nImageCategories == 1)
      m_imageCategory = 0;
  }
  updateErasePixmap(nullptr);
}

QSize CDial::sizeHint() const
{
  if (!m_images.isEmpty() && !m_images.first().size().isEmpty())
    return m_images.first().size();
  return QSize(40, 30);
}

void CDial::setAltNamedAddress(const QString& text)
{
  m_altNamedAddress = text;
  // The notifier is tied to the old address; connectMemAPI() makes one for the new address at the
  // next binding.
  delete m_altNotifier;
  m_altNotifier = nullptr;
}

// Chooses the parameter index by the mode, registers the knob for it and, where there is one, for
// a second index, then connects the switch. m_silent stays raised meanwhile, so that values
// arriving during the binding are not written back.
void CDial::connectMemAPI()
{
  m_reload = true;
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  incSilent();
  // The address's own index: a binding that did not resolve the address again still holds the
  // alternative index put in by the last one.
  if (!(m_indexSwapped && m_paramIndex == m_altAddress))
    m_primaryIndex = m_paramIndex;
  m_indexSwapped = false;
  if (m_altAddress >= 0) {
    // The swap is recorded so the next binding can tell whose index it finds. With an own index of
    // 12 and an alternative of 20, a second binding in alternative mode finds 20 and keeps 12 as
    // the primary one.
    m_indexSwapped = m_altMode;
    m_paramIndex = qint16(m_altMode ? m_altAddress : m_primaryIndex);
    m_secondIndex = -1;
  } else {
    m_paramIndex = qint16(m_primaryIndex);
    // A knob without an alternative address may also observe a parameter at a fixed distance from
    // its own; -1 stands for none.
    m_secondIndex = m_subAddressOffset != 0 ? m_paramIndex + m_subAddressOffset : -1;
  }
  const int element = elementNumber();
  s->registerObserver(this, uniqueKey(), nullptr, false);
  if (m_secondIndex >= 0)
    s->registerObserver(this, TServerValues::buildUniqueKey(quint32(element), m_secondIndex, quint32(m_channel)),
                        nullptr, false);
  if (!m_altNamedAddress.isEmpty() && !m_altNotifier) {
    m_altNotifier = new CSimpleNotifier(this);
    m_altNotifier->setNamedAddress(m_altNamedAddress);
    connect(m_altNotifier, &CSimpleNotifier::valueChanged, this, &CDial::handle_changeAltNamedValue);
    s->assignServerChannel(m_altNotifier, s->currentChannel());
  } else if (m_altNamedAddress.isEmpty()) {
    delete m_altNotifier;
    m_altNotifier = nullptr;
  }
  decSilent();
  // Set once more, because a value handled during the binding may have run valueChange(), which
  // clears it.
  m_reload = true;
}

void CDial::disconnectMemAPI()
{
  // Every key of the knob (the second index's too) goes with the base's unbinding.
  TMemProxy::disconnectMemAPI();
}

void CDial::changeAltAddressMode(bool on)
{
  if (on == m_altMode)
    return;
  // The new parameter may have the very value the knob shows; setValue() would then do nothing and
  // the text of the former mode would stay. process() uses this flag to announce it all the same.
  m_refreshPending = true;
  m_altMode = on;
  TServerValues* s = server();
  // The mode has to be set before this, as the binding reads it to choose the index.
  if (memAPIReady() && serverValid(s) && m_altAddress >= 0)
    s->assignServerChannel(this, mem_absCh());
}

void CDial::process(const UINT8* data, int operation, UInt32 flags)
{
  if (!enterProcess())
    return;
  // The parameter's range is taken anew each time and then narrowed for the tables below, so a
  // narrowing from another mode or table does not last.
  applyParamRange(*this);
  m_table = nullptr;
  if (!m_altMode) {
    switch (m_tblLookup) {
    case 1:
      setMaximum(42);
      m_table = s_LOW_EQ_Tbl;
      break;
    case 2:
      m_table = s_HIGH_EQ_Tbl;
      setMaximum(42);
      break;
    case 3:
      setMaximum(40);
      break;
    default:
      break;
    }
  }
  const long p = operationValue(TMemOperation(data, operation, flags));
  int v = int(p);
  if (m_table)
    v = translateValue(int(p - minimum()), m_table, 0);
  {
    // Has to be in place before setValue(), which runs valueChange() through sliderChange() and
    // would write the value back if m_silent were 0.
    TMemSilentHelper silent(m_silent, operation);
    if (v == value() && m_refreshPending) {
      m_refreshPending = false;
      valueChange();
    } else if (v != value()) {
      setValue(v);
    }
    if (m_altNotifier)
      m_altNotifier->process(data, operation, flags);
  }
  announceOnReload([this] { valueChange(); });
}

void CDial::sliderChange(SliderChange change)
{
  QDial::sliderChange(change);
  // Changes of range, steps or orientation come here too and announce nothing.
  if (change == SliderValueChange)
    valueChange();
}

void CDial::valueChange()
{
  // Marks the value as announced; each binding sets the flag again.
  m_reload = false;
  updateErasePixmap(nullptr);
  emitValueChanges(true);
}

void CDial::emitValueChanges(bool write)
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  long p = parameterOf(value());
  if (m_silent == 0 && write) {
    writeMemAPIValue(p);
    // Read back, since the model may keep another value than the one written; signal and text then
    // follow the stored one.
    p = s->getIndParam(quint32(elementNumber()), quint32(m_paramIndex), m_channel, 0);
  }
  emit memoryAPIValueChange(int(p));
  QString text;
  QPixmap picture;
  if (!m_altMode) {
    // With the switch at 0 the knob reads as off, whatever its own value.
    if (m_altNotifier && m_altNotifier->getValue() == 0)
      text = QString::fromLatin1(kOffText);
    else
      text = textOfParameter(p, picture);
  } else {
    text = value() == minimum() ? QStringLiteral("OFF") : QStringLiteral("ON");
  }
  // Either the text or the picture goes out, never both, so a display must take both signals.
  if (picture.isNull())
    emit textualValueChange(text);
  else
    emit pixmapValueChange(picture);
  emit altAddressMode(value() == minimum());
}

long CDial::parameterOf(int value) const
{
  return translateValue(value, m_table, kEqKnobReverseOffset);
}

QString CDial::textOfParameter(long parameter, QPixmap& picture) const
{
  QString text;
  const TServerValues* s = server();
  if (!serverValid(s))
    return text;
  long shown = parameter;
  // A range that begins below 0 is shifted to count from 0: with a minimum of -960, the parameter
  // -300 is looked up as 660.
  if (m_tableId >= 0 && minimum() < 0)
    shown = parameter - minimum();
  s->getDisplayStringForValue(mem_absCh(), m_tableId, text, picture, int(shown),
                              (m_tableId == -3 && maximum() == 5) ? 1 : 0);
  return text;
}

void CDial::step(int amount)
{
  // Ordinary values move by the amount and stop at the ends of the range; the sum is made in 64
  // bits, so it cannot overflow. Table -7 steps along a time scale that depends on the server's
  // frequency, so without a valid server it does not move.
  if (m_tableId != -7) {
    setValue(int(std::clamp<long long>((long long)value() + amount, minimum(), maximum())));
    return;
  }
  TServerValues* s = server();
  if (serverValid(s))
    setValue(CTextSlider::addTimeScaleSample(value(), amount, s->frequency()));
}

void CDial::keyPressEvent(QKeyEvent* event)
{
  static constexpr TKeyStepRow kKeys[] = {
      {Qt::Key_Left, TKeyStep::SubtractLine}, {Qt::Key_Down, TKeyStep::SubtractLine},
      {Qt::Key_Right, TKeyStep::AddLine},     {Qt::Key_Up, TKeyStep::AddLine},
      {Qt::Key_PageUp, TKeyStep::AddPage},    {Qt::Key_PageDown, TKeyStep::SubtractPage},
  };
  if (!stepByKey(*this, event, kKeys))
    QDial::keyPressEvent(event);
}

void CDial::wheelEvent(QWheelEvent* event)
{
  takeKeys();
  stepByWheelNotches(*this, event);
}

void CDial::takeKeys()
{
  if (!hasFocus())
    setFocus(Qt::MouseFocusReason);
}

void CDial::showEvent(QShowEvent* event)
{
  QDial::showEvent(event);
  // Displays connected to the knob get its value again when it appears; the raised count and the
  // false argument both keep this from writing to the model.
  incSilent();
  emitValueChanges(false);
  decSilent();
}

// The point one pixel from the centre in the knob's direction. Angle 0 is straight up and grows
// clockwise, so 90 degrees lies to the right.
QPointF CDial::handPoint() const
{
  return m_centre + QPointF(std::sin(m_traceAngle), -std::cos(m_traceAngle));
}

// Starts a drag from the angle of the present value, not from the pointer, so a press anywhere on
// the knob makes it jump nowhere. The minimum value lies at -kTravel; with limits of -kTravel and
// kTravel the middle points straight up. An empty range counts as the minimum.
void CDial::mousePressMoveStart(const QPointF& global, double minimumDegrees, double maximumDegrees)
{
  m_centre = QPointF(mapToGlobal(QPoint(0, 0))) + QPointF(width() / 2, height() / 2);
  const double span = double(maximum()) - double(minimum());
  const double turned = span > 0.0 ? (double(value()) - minimum()) * (maximumDegrees - minimumDegrees) / span : 0.0;
  m_traceAngle = m_startAngle = radian(turned - kTravel);
  m_pressPoint = m_last = global;
  m_hand = handPoint();
  m_minAngle = radian(minimumDegrees);
  m_maxAngle = radian(maximumDegrees);
}

double CDial::mousePressMoveTrace(const QPointF& m)
{
  // A press on the centre itself, or a pointer passing over it, has no angle about it: a drag
  // pressed in the middle of the knob would otherwise turn it a quarter turn down at its first move.
  if (QLineF(m_centre, m_last).length() < kNoDirection || QLineF(m_centre, m).length() < kNoDirection) {
    m_last = m;
    return degree(m_traceAngle);
  }
  // c1 is the direction of the pointer's move, c2 the side of the hand it is on. Equal signs mean
  // it leads the hand, which follows by the angle moved: from 30 to 40 degrees with the hand at 0
  // turns it to 10. Going back to 30 has opposite signs and turns nothing until the pointer has
  // passed the hand.
  const double c1 = cross(m_centre, m_last, m);
  const double c2 = cross(m_centre, m_hand, m);
  const double d = calcVectorAngle(m_last - m_centre, m - m_centre);
  if (c1 * c2 < 0.0) {
    // Towards the hand from behind: no turn; the end stop's guard ray keeps the reference point.
    const double stop = c1 < 0.0 ? m_maxAngle : m_minAngle;
    // The ray points away from the end stop the pointer is moving towards. A move across it leaves
    // m_last where it was, so the next move is still measured from before the ray.
    const QPointF guardEnd =
        m_centre + kGuardLength * QPointF(std::sin(stop + std::numbers::pi), -std::cos(stop + std::numbers::pi));
    QPointF at;
    if (!calcIntersection(m_last, m, m_centre, guardEnd, at))
      m_last = m;
  } else {
    // The reference moves on even when the step is too large to turn the knob; otherwise each
    // following step would be measured from the old point and refused as well.
    m_last = m;
    if (d <= kMaxTurn) {
      if (c1 < 0.0)
        m_traceAngle = std::min(m_traceAngle + d, m_maxAngle);
      else
        m_traceAngle = std::max(m_traceAngle - d, m_minAngle);
      m_hand = handPoint();
    }
  }
  return degree(m_traceAngle);
}

void CDial::setValueFromAngle(double degrees)
{
  const double span = double(maximum()) - double(minimum());
  // The inverse of the start angle, rounded to the nearest value: with a range of 0 to 5, straight
  // up gives 2.5 + 0.5 = 3. The ends -kTravel and kTravel give exactly the minimum and maximum.
  setValue(int(std::clamp<double>(minimum() + std::trunc((degrees + kTravel) * span / (2.0 * kTravel) + 0.5), minimum(),
                                  maximum())));
}

void CDial::mousePressEvent(QMouseEvent* event)
{
  SYS_ASSERT(!m_mouseIsDown, "!m_mouseIsDown");
  if (m_mouseIsDown)
    return;
  if (event->button() != Qt::LeftButton || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
    return;
  // Means pressed but not yet moved. The first move turns it into m_tracking; a release that still
  // finds it set was a click.
  m_mouseIsDown = true;
  takeKeys();
  mousePressMoveStart(event->globalPosition(), -kTravel, kTravel);
  emit dialPressed();
}

void CDial::mouseMoveEvent(QMouseEvent* event)
{
  const bool left = (event->buttons() & Qt::LeftButton) != 0;
  if (m_mouseIsDown) {
    m_mouseIsDown = false;
    if (left) {
      m_tracking = true;
      setValueFromAngle(mousePressMoveTrace(event->globalPosition()));
      emit dialPressed();
    }
  }
  // The first move comes through here as well with the same point: that turns nothing further but
  // sends dialMoved() with the value reached.
  if (m_tracking && left) {
    setValueFromAngle(mousePressMoveTrace(event->globalPosition()));
    emit dialMoved(value());
  }
}

void CDial::mouseReleaseEvent(QMouseEvent* event)
{
  if (m_mouseIsDown) {
    m_mouseIsDown = false;
    // A click without a move flips the switch, 0 to 1 and anything else to 0, and leaves the
    // knob's value alone.
    if (m_altNotifier)
      m_altNotifier->setValue(m_altNotifier->getValue() == 0 ? 1 : 0);
    emit dialReleased();
  } else if (event->button() == Qt::LeftButton) {
    m_tracking = false;
    emit dialReleased();
  }
}

QString CDial::classifyState() const
{
  return QStringLiteral("CFader/%1/%2").arg(objectName()).arg(currentIndex());
}

QPixmap CDial::lookupPixmapInCache() const
{
  return cachedLook(classifyState(), TLookGround::NotDrawn);
}

void CDial::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (!isEnabled()) {
    SYS_ASSERT(!m_disabledState.isNull(), "!m_disabledState.isNull()");
    if (!m_disabledState.isNull())
      painter.drawPixmap(0, 0, m_disabledState);
    return;
  }
  const int i = currentIndex();
  const int c = int(m_images.size());
  if (i < 0 || c <= 0)
    return;
  if (m_imageLookup) {
    const QPixmap& strip = m_images.first();
    SYS_ASSERT(!strip.isNull(), "bitmap.isNull() == false");
    if (strip.isNull() || m_nSubImages <= 0 || m_nImageCategories == 0)
      return;
    const int h = strip.height() / m_nSubImages;
    const int w = strip.width() / int(m_nImageCategories);
    // Cuts one cell out of the strip: with 40 x 30 cells, category 1 and position 5 start at (40,
    // 150). A negative category counts as the first.
    painter.drawPixmap(QPoint(0, 0), strip, QRect(w * std::max(0, m_imageCategory), h * i, w, h));
    return;
  }
  SYS_ASSERT(i < c, "curIndx < maxImgages");
  if (i < c)
    painter.drawPixmap(0, 0, m_images.at(i));
}
