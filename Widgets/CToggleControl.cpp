/*
 * Shows one image category as a run of frames, the first for off and the last for on, and writes
 * the bound parameter when the state changes. For a switch, the press picks a region, a drag shows
 * its frame, and the release may start a timer that steps m_currentFrame to the opposite end. Push
 * changes state at once, while Simple2 uses a second timer to reach a held frame during the press.
 * Animations, drags and incoming values meet in setState(), except that a push button linked to
 * out states keeps its parameter in setCurrentOutState().
 */
#include "Widgets/CToggleControl.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
// The lines the timer checks report, as the control's assertion output has always named them.
constexpr int kTimerCheckLine = 467;
constexpr int kTimer2CheckLine = 505;
}  // namespace

CToggleControl::CToggleControl(QWidget* parent, const char* name) : TPaintedWidget<QLabel>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setScaledContents(false);
  // A toggle has no default of its own: a form that wants the Control-click reset asks for it.
  setNumDefaultKind(0);
}

CToggleControl::~CToggleControl()
{
  unbindFromServer();
}

int CToggleControl::framesPerCategory() const
{
  // No category, or fewer frames than categories, leaves no frame to show.
  if (m_nImageCategories < 1)
    return 0;
  // Left-over frames are ignored: 10 frames in 3 categories give 3 each, and the tenth is not
  // used.
  return int(m_frames.size()) / m_nImageCategories;
}

bool CToggleControl::animationRunning() const
{
  return m_timer && m_timer->isActive();
}

bool CToggleControl::pressAnimationRunning() const
{
  return m_timer2 && m_timer2->isActive();
}

void CToggleControl::setImageList(const QString& text)
{
  // Setting the same list again would reload every picture for nothing.
  if (text == imageList())
    return;
  m_imageNames = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  adjustParams();
}

void CToggleControl::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  adjustParams();
}

void CToggleControl::adjustParams()
{
  m_frames.clear();
  // Each name adds one entry even when its pixmap is null, so frame indexes keep matching name
  // positions; showFrame() refuses the null ones.
  for (QString name : std::as_const(m_imageNames))
    m_frames.append(NS_Utilities::loadPixmap(name, &m_pathPrefix));
  updateInternal();
}

void CToggleControl::setCurrentImage(int image)
{
  m_currentImage = image;
  updateInternal();
}

bool CToggleControl::showFrame(int index, bool takeSize)
{
  if (index < 0 || index >= m_frames.size() || m_frames[index].isNull())
    return false;
  showPicture(m_frames[index]);
  // Only a resting picture sets the widget's size. Animation and drag frames pass false, so the
  // layout does not move while they play.
  if (takeSize) {
    setFixedWidth(m_frames[index].width());
    setFixedHeight(m_frames[index].height());
  }
  return true;
}

void CToggleControl::showPicture(const QPixmap& picture)
{
  m_shown = picture;
  QLabel::setPixmap(picture);
  updateErasePixmap(nullptr);
}

void CToggleControl::updateInternal()
{
  const int n = framesPerCategory();
  if (n < 1)
    return;
  // With 4 frames per category, image 1 rests at index 4 when off and at 4 + 3 = 7 when on.
  const int index = m_currentImage * n + (m_state ? n - 1 : 0);
  if (index < 0 || index >= m_frames.size() || m_frames[index].isNull())
    return;
  // Brings the frame counter in line with the resting picture, since the next animation steps on
  // from it.
  m_currentFrame = index % n;
  showFrame(index, true);
}

void CToggleControl::setState(bool on)
{
  // A state that is already set is not shown, signalled or written again.
  if (int(on) == m_state)
    return;
  m_state = on ? 1 : 0;
  updateInternal();
  if (m_operation != Push)
    emit stateChanged(on);
  // With out states the parameter holds the counter, so the button's own 1 and 0 must not
  // overwrite it.
  if (!(m_operation == Push && m_memLinkMode == OutState))
    writeMemAPIValue(m_state);
}

void CToggleControl::setCurrentOutState(int state)
{
  const int last = std::max(m_outStateNum - 1, 0);
  // Holds the counter in 0 .. count - 1: with 2 states, 5 becomes 1 and -1 becomes 0. A count
  // below 1 leaves only state 0.
  m_outState = state > last ? last : (state < 0 ? 0 : state);
  writeMemAPIValue(m_outState);
}

void CToggleControl::toggleOutState()
{
  int next = m_outState + 1;
  if (next > m_outStateNum - 1)
    next = 0;
  setCurrentOutState(next);
}

int CToggleControl::clickedRegion(const QPoint& point) const
{
  const int n = framesPerCategory();
  if (n < 1)
    return 0;
  const bool vertical = m_operation == VerticalSwitch;
  const int coordinate = vertical ? point.y() : point.x();
  const int extent = vertical ? height() : width();
  int region = n - 1;
  for (int i = 0; i < n; ++i) {
    // Finds the first region whose far edge lies beyond the point. With width 100 and 4 frames, x
    // = 30 fails 30 < 25 and passes 30 < 50, giving region 1. A drag past the far edge keeps the
    // preset last region, and a negative coordinate gives region 0.
    if (coordinate < (i + 1) * extent / n) {
      region = i;
      break;
    }
  }
  // Widget y grows downwards, so the order is turned round to make the top the on end.
  return vertical ? n - 1 - region : region;
}

// Only the two end regions change the state; a region between them just shows its frame, so
// dragging through the middle writes nothing.
void CToggleControl::updateState(int region)
{
  const int n = framesPerCategory();
  if (region <= 0) {
    setState(false);
  } else if (region >= n - 1) {
    setState(true);
  } else if (showFrame(m_currentImage * n + region, false)) {
    m_currentFrame = region;
  }
}

void CToggleControl::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  switch (m_operation) {
  case HorizontalSwitch:
  case VerticalSwitch:
    // The press only notes the region. Whether anything moves is decided by the drag or the
    // release.
    m_region = clickedRegion(event->position().toPoint());
    m_tracking = 1;
    break;
  case Push:
    setState(true);
    break;
  case Simple:
    if (!m_trackingState.isNull())
      showPicture(m_trackingState);
    emit pushed();
    break;
  case Simple2:
    startAnimationToTrackingState(m_frameDelay, true);
    emit pushed();
    break;
  }
  emit pressed();
}

void CToggleControl::mouseMoveEvent(QMouseEvent* event)
{
  // Set only by a press in a switch mode, so moves in the other modes leave the picture alone.
  if (m_tracking) {
    m_region = clickedRegion(event->position().toPoint());
    updateState(m_region);
  }
  QWidget::mouseMoveEvent(event);
}

void CToggleControl::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  m_tracking = 0;
  const int n = framesPerCategory();
  switch (m_operation) {
  case Push:
    // Releasing outside the button suppresses pushed(), but the state still returns to off and an
    // out-state counter still steps.
    if (rect().contains(event->position().toPoint()))
      emit pushed();
    setState(false);
    if (m_memLinkMode == OutState)
      toggleOutState();
    break;
  case HorizontalSwitch:
  case VerticalSwitch:
    // Runs when the pointer is at the end opposite to the current state or between the ends. After
    // a drag that reached an end, the state already matches the region, so no animation follows.
    if ((m_region == 0 && m_state) || (m_region == n - 1 && !m_state) || (m_region > 0 && m_region < n - 1))
      startAnimation(m_frameDelay, !m_state);
    break;
  case Simple:
  case Simple2:
    startAnimation(m_frameDelay, !m_state);
    break;
  }
  emit released();
  QWidget::mouseReleaseEvent(event);
}

void CToggleControl::startAnimation(int delay, bool towardsOn)
{
  // Created on first use as a child of the widget, which then deletes it.
  if (!m_timer) {
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CToggleControl::animProc);
  }
  if (!NS_Utilities::systemAssertInFile(m_timer != nullptr, "m_timer", __FILE__, kTimerCheckLine))
    return;
  const int n = framesPerCategory();
  // A running animation is left to finish; a second start neither restarts nor reverses it.
  if (m_timer->isActive() || n < 1)
    return;
  // The target lies one step outside the frames, so each tick has a clear direction. From frame 0
  // of 4 towards on, the ticks give 1, 2 and 3, and UpdateAnim() stops at 3 before the target 4 is
  // reached.
  m_animTarget = towardsOn ? n : -1;
  m_timer->start(delay);
}

void CToggleControl::animProc()
{
  if (!animationRunning())
    return;
  m_currentFrame += m_animTarget < m_currentFrame ? -1 : 1;
  UpdateAnim(m_currentFrame);
}

void CToggleControl::UpdateAnim(int frame)
{
  const int n = framesPerCategory();
  if (frame <= 0) {
    // Stopped before the state changes, because a slot on stateChanged() may start a new animation
    // and startAnimation() refuses while the timer is active.
    m_timer->stop();
    setState(false);
  } else if (frame >= n - 1) {
    m_timer->stop();
    setState(true);
  } else {
    showFrame(m_currentImage * n + frame, false);
  }
}

void CToggleControl::startAnimationToTrackingState(int delay, bool)
{
  if (!m_timer2) {
    m_timer2 = new QTimer(this);
    connect(m_timer2, &QTimer::timeout, this, &CToggleControl::animProcToTrackingState);
  }
  if (!NS_Utilities::systemAssertInFile(m_timer2 != nullptr, "m_timer2", __FILE__, kTimer2CheckLine))
    return;
  const int n = framesPerCategory();
  if (m_timer2->isActive() || n < 1)
    return;
  // An index outside the category would never be matched by a shown frame, so it is brought to the
  // nearest end.
  m_trackingTarget = NS_Utilities::clip(m_trackingStateIndex, 0, n - 1);
  m_timer2->start(delay);
}

void CToggleControl::animProcToTrackingState()
{
  if (!pressAnimationRunning())
    return;
  // If the frame is already the target it stays put, and this first tick ends the animation.
  if (m_currentFrame < m_trackingTarget)
    ++m_currentFrame;
  else if (m_currentFrame > m_trackingTarget)
    --m_currentFrame;
  UpdateAnimToTrackingState(m_currentFrame);
}

void CToggleControl::UpdateAnimToTrackingState(int frame)
{
  if (frame == m_trackingTarget && pressAnimationRunning()) {
    m_timer2->stop();
    setStateUnderTracking(true);
  }
  showFrame(m_currentImage * framesPerCategory() + frame, false);
}

void CToggleControl::setStateUnderTracking(bool on)
{
  if (m_operation != Simple2 || int(on) == m_state)
    return;
  if (m_state)
    m_state = on ? 1 : 0;
  writeMemAPIValue(on ? 1 : 0);
}

void CToggleControl::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  // The alternative default is not one of this control's: it takes the current value.
  const long value = operationValue(TMemOperation(data, operation), TAltDefault::None);
  clrReloadRequested();
  TMemSilentHelper silent(m_silent, operation);
  // The same incoming number is a counter position in the out-state mode, clamped by the setter,
  // and plain on or off elsewhere, where 5 counts as on.
  if (m_operation == Push && m_memLinkMode == OutState)
    setCurrentOutState(int(value));
  else
    setState(value != 0);
}

void CToggleControl::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (!m_shown.isNull())
    painter.drawPixmap(0, 0, m_shown);
}
