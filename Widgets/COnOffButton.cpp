/*
 * Binds a checkable picture button to a device parameter, or in select mode to the choice of the
 * current channel. Device changes enter through process(), which sets the checked state; clicks
 * change the same state, and both reach handleStateChanged() through the toggled signal, with the
 * silent count marking changes that are not the user's. A tracking mark shows the pressed picture
 * during a click and for a short delay after it. A select button also blinks on the server's
 * shared clock while the other channel of its pair is selected.
 */
#include "Widgets/COnOffButton.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/base/LegendClearFocus.h"
#include "Widgets/data/OnOffButtonData.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QTimer>

namespace {
using namespace OnOffButtonData;
}  // namespace

const char* const TRACKING_STATE_CACHE_KEY = "COnOffButton/trackingStateCache/";
const char* const ON_STATE_CACHE_KEY = "COnOffButton/onStateCache/";

bool isPaired(int channel)
{
  // The list ends at its first negative entry.
  for (const int* c = s_pairedChannels; *c >= 0; ++c) {
    if (*c == channel)
      return true;
  }
  return false;
}

int getCurrentChannel(TServerValues& server)
{
  const long layer = server.getIndParam(kSelectionElement, kSelectedLayer, 0);
  if (layer <= 2 || server.getIndParam(kLayerKindElement, Param::kSetupRemote::kSetupRemoteTarget, int(layer - 3)) ==
                        kLayerKindDirect)
    return int(server.getIndParam(kSelectionElement, kSelectedChannel, 0));
  // On the other layers the stored value is a strip within the layer: layer 3 with strip 2 gives 2
  // + 16 * 3 + 10 = 60.
  return int(server.getIndParam(kSelectionElement, (unsigned long)(layer + kLayerStripBase), 0) + 16 * layer + 10);
}

COnOffButton::COnOffButton(QWidget* parent, const char* name)
    : TPaintedWidget<QToolButton>(parent), m_clickDelayTimer(this, [this] { clickDelayDone(); })
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setCheckable(true);
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    handleStateChanged(on ? On : Off);
    // Bound or not, the button shows its new state.
    useLookPixmap();
  });
  setNumDefaultKind(0);
}

COnOffButton::~COnOffButton()
{
  // Nothing reaches the button once its own part is being destroyed.
  unbindFromServer();
}

void COnOffButton::process_bridge()
{
  SYS_ASSERT(false, "false");
}

QPixmap COnOffButton::staticPixmap() const
{
  // Tracking wins over blinking, and blinking over the checked state: a blinking button follows
  // the clock's phase.
  if (m_blinkingTimerConnected && !tracking())
    return m_memapi && m_memapi->blinkingTimerOnOff() ? m_on : m_off;
  if (tracking())
    return m_tracking;
  return isChecked() ? m_on : m_off;
}

void COnOffButton::setOffState(const QPixmap& picture)
{
  m_off = picture;
  reAdjust();
}

void COnOffButton::setTrackingState(const QPixmap& picture)
{
  m_tracking = picture;
  reAdjust();
}

void COnOffButton::setOnState(const QPixmap& picture)
{
  m_on = picture;
  reAdjust();
}

void COnOffButton::reAdjust()
{
  if (!m_off.isNull()) {
    setFixedSize(m_off.size());
    updateGeometry();
  }
  // The other two pictures are converted against the off picture, so they stay as set until there
  // is one. Each picture setter ends here, which lets the pictures arrive in any order.
  if (!m_tracking.isNull() && !m_off.isNull())
    NS_Utilities::convertOnFly(m_tracking, m_off, m_tracking,
                               QString::fromLatin1(TRACKING_STATE_CACHE_KEY) + objectName());
  if (!m_on.isNull() && !m_off.isNull())
    NS_Utilities::convertOnFly(m_on, m_off, m_on, QString::fromLatin1(ON_STATE_CACHE_KEY) + objectName());
  useLookPixmap();
}

int COnOffButton::channelBit() const
{
  // A shift by 32 or more is no bit of a 32-bit value.
  return m_channel >= 0 && m_channel < 32 ? int(1u << m_channel) : 0;
}

void COnOffButton::connectMemAPI()
{
  if (!memAPIReady() || !m_memapi)
    return;
  // What follows sets up the display and must not select a channel; decSilent() at the end has to
  // match.
  incSilent();
  if (connected()) {
    if (m_selectMode) {
      m_ownChannel = TServerValues::consoleChannelOfBinding(mem_absCh());
      m_channel = 0;
      // The left stereo key also listens to the right channel's key. The flag keeps it from
      // registering twice and tells disconnectMemAPI() to undo it.
      if (m_ownChannel == kStereoLeft && !m_channel57Registered) {
        m_memapi->registerObserver(this, TServerValues::buildUniqueKey(elementNumber(), mem_index(), kStereoRight));
        m_channel57Registered = true;
      }
      // One pair notifier: a new binding replaces the one of the last.
      delete m_pairNotifier;
      m_pairNotifier = CSimpleNotifier::Create(*m_memapi, this, QString::fromLatin1(kPairNotifierAddress), m_ownChannel,
                                               SLOT(pairModeChanged(int)));
      // Takes the present pair mode at once, as the notifier may not report until it changes.
      if (m_pairNotifier)
        pairModeChanged(m_pairNotifier->getValue());
      connect(m_memapi, &TServerValues::channelChanged, this, &COnOffButton::channelChanged, Qt::UniqueConnection);
    }
    m_memapi->registerObserver(this, uniqueKey());
  }
  if (!hasErasePixmap())
    handleStateChanged(state());
  decSilent();
}

void COnOffButton::disconnectMemAPI()
{
  if (m_memapi && connected() && memAPIReady()) {
    // The keys are rebuilt from the present binding, so this has to run before the binding
    // changes.
    m_memapi->unregisterObserver(this, uniqueKey());
    if (m_channel57Registered)
      m_memapi->unregisterObserver(this, TServerValues::buildUniqueKey(elementNumber(), mem_index(), kStereoRight));
  }
  m_channel57Registered = false;
  clrConnected();
}

void COnOffButton::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  clrReloadRequested();
  // The button has no alternative default; in select mode its value is the current channel.
  const long current = m_selectMode ? getCurrentChannel(*m_memapi) : readMemAPIValue();
  long value = operationValue(TMemOperation(data, operation), current, TAltDefault::None);
  // Operations from ECopyCase up end here, after operationValue() has had them, and leave the
  // checked state alone.
  if (operation >= ECopyCase)
    return;
  if (m_bitMask != 0) {
    SYS_ASSERT(!m_selectMode, "!selectMode()");
    // A value of 4 under mask 6 gives 1, a value of 8 gives 0. A mask equal to the button's own
    // channel bit counts as on whatever the value. The result is 0 or 1, so onValue() has to be 1
    // for a masked button.
    value = ((value & m_bitMask) != 0 || (channelBit() != 0 && m_bitMask == channelBit())) ? 1 : 0;
  }
  bool on = m_selectMode ? value == m_ownChannel : value == onValue();
  if (m_invertedLogic)
    on = !on;
  // Must stand before setChecked(): toggled runs handleStateChanged() at once, and that looks at
  // the silent count before it selects a channel.
  TMemSilentHelper silent(m_silent, operation);
  setChecked(on);
}

void COnOffButton::handleStateChangedSilent(int state)
{
  incSilent();
  handleStateChanged(state);
  decSilent();
}

void COnOffButton::handleStateChanged(int newState)
{
  if (!m_memapi)
    return;
  if (m_selectMode) {
    SYS_ASSERT(newState == state(), "value == state()");
    const bool wasTracking = m_clickDelayTimer.tracking();
    // Lowered while the selection changes, so the look taken below shows the real state, and put
    // back at the end.
    m_clickDelayTimer.setTracking(false);
    // The partner of a listed channel is the next number; -1 stands for none.
    const int partner = isPaired(m_ownChannel) ? m_ownChannel + 1 : -1;
    const bool stereo = m_ownChannel == kStereoLeft || m_ownChannel == kStereoRight;
    const int current =
        stereo ? int(m_memapi->getIndParam(kSelectionElement, kSelectedChannel, 0)) : getCurrentChannel(*m_memapi);
    if (newState == On) {
      int target = m_ownChannel;
      if (stereo) {
        // Pressing the selected stereo key selects the other half.
        const int half = int(m_memapi->getIndParam(kSelectionElement, kSelectedStereoHalf, 0));
        target = half + kStereoLeft;
        // With half 0 the target is kStereoLeft, or kStereoRight if the left is already current.
        // With half 1 it is kStereoLeft + 1, or kStereoLeft if that one is current.
        if (target == current)
          target = (half & 1) ? half + kStereoLeft - 1 : half + kStereoRight;
      }
      if (m_silent == 0)
        m_memapi->setCurrentChannel(target);
    } else if ((current == m_ownChannel || current == partner) && !isChecked()) {
      // The selected channel's key cannot be switched off.
      setChecked(true);
    }
    checkBlinkState();
    useLookPixmap();
    m_clickDelayTimer.setTracking(wasTracking);
    return;
  }
  long value = newState == On ? onValue() : 0;
  if (m_invertedLogic)
    value = value == 0 ? onValue() : 0;
  if (memAPIReady()) {
    // Replaces the masked bits, keeps the rest and adds the own channel bit. With value 1, mask 6
    // and channel 3 (bit 8), on writes 1 | 6 | 8 = 15; off then writes 9.
    if (m_bitMask != 0)
      value = (readMemAPIValue() & ~long(m_bitMask)) | (value != 0 ? m_bitMask : 0) | channelBit();
    writeMemAPIValue(value);
  }
  useLookPixmap();
}

void COnOffButton::pairModeChanged(int value)
{
  const int mode = value != 0 ? 1 : 0;
  if (mode == m_pairMode)
    return;
  m_pairMode = mode;
  checkBlinkState();
}

void COnOffButton::channelChanged(int)
{
  checkBlinkState();
}

void COnOffButton::checkBlinkState()
{
  if (!m_memapi)
    return;
  const int current = m_memapi->currentChannel();
  // Clearing the lowest bit names the pair: 4 and 5 both give 4, while 6 gives 6. So the button
  // blinks when its partner, not itself, is the current channel.
  const bool shouldBlink = m_ownChannel <= ConsoleChannel::kLastAux && m_pairMode != 0 && current != m_ownChannel &&
                           (current & ~1) == (m_ownChannel & ~1);
  if (!shouldBlink) {
    stopBlinking();
    return;
  }
  if (m_blinkingTimerConnected || m_memapi->closingDown())
    return;
  QTimer* clock = m_memapi->blinkingTimer();
  if (!clock)
    return;
  SYS_ASSERT(!m_blinkingTimerConnected, "!m_blinkingTimerConnected");
  m_blinkingTimerConnected = 1;
  connect(clock, &QTimer::timeout, this, &COnOffButton::doBlink);
}

void COnOffButton::stopBlinking()
{
  if (!m_blinkingTimerConnected)
    return;
  // Cleared before doBlink(), so the last redraw shows the checked state and not the clock's
  // phase.
  m_blinkingTimerConnected = 0;
  if (m_memapi && !m_memapi->closingDown()) {
    if (QTimer* clock = m_memapi->blinkingTimer())
      disconnect(clock, &QTimer::timeout, this, &COnOffButton::doBlink);
    doBlink();
  }
}

void COnOffButton::doBlink()
{
  useLookPixmap();
  repaint();
}

bool COnOffButton::pushTriggers() const
{
  // Asks about the coming change: an unchecked button goes by the trigger of the on state, a
  // checked one by that of the off state.
  return (!isChecked() && m_onStateTrigger == buttonPush) || (isChecked() && m_offStateTrigger == buttonPush);
}

void COnOffButton::mousePressEvent(QMouseEvent* event)
{
  // A further press during the delay of the last click is dropped here.
  if (disabledUI() || tracking() || event->button() != Qt::LeftButton)
    return;
  m_clickDelayTimer.setTracking(true);
  useLookPixmap();
  if (pushTriggers()) {
    // The change is taken on the push.
    clickDelayDone();
    // Press and release in a row toggle the button now. The real release later finds it no longer
    // pressed and does not toggle it again.
    QToolButton::mousePressEvent(event);
    QToolButton::mouseReleaseEvent(event);
  } else {
    QToolButton::mousePressEvent(event);
  }
}

void COnOffButton::mouseReleaseEvent(QMouseEvent* event)
{
  // Without a tracking picture there is nothing to hold on show, so the click ends without a
  // delay.
  if (disabledUI() || m_tracking.isNull()) {
    m_clickDelayTimer.setTracking(false);
    QToolButton::mouseReleaseEvent(event);
    useLookPixmap();
    return;
  }
  if (pushTriggers()) {
    clickDelayDone();
    QToolButton::mouseReleaseEvent(event);
    return;
  }
  if (m_bitMask != 0 && rect().contains(event->position().toPoint())) {
    // Asked before the toggle, so the checked state is still the old one. On a refusal the toolkit
    // does not see the release, and setDown(false) lifts the button without toggling it.
    const QString text = isChecked() ? tr("Unlink GEQ?") : tr("Link GEQ?");
    const QString caption = m_memapi ? m_memapi->componentName() : window()->windowTitle();
    const bool yes = NS_Utilities::userDialogs().confirmChange(this, caption, text) == NS_Utilities::TUserDialogs::Yes;
    clickDelayDone();
    if (yes)
      QToolButton::mouseReleaseEvent(event);
    else
      setDown(false);
    return;
  }
  // The toggle itself happens at once in the next call; what waits for the timer is the end of the
  // tracking picture.
  m_clickDelayTimer.start(m_clickDelay);
  QToolButton::mouseReleaseEvent(event);
}

void COnOffButton::clickDelayDone()
{
  m_clickDelayTimer.stop();
  // The mark goes down before the look is taken, or the tracking picture would be chosen again;
  // repaint() then draws without waiting for the event loop.
  m_clickDelayTimer.setTracking(false);
  useLookPixmap();
  repaint();
}

void COnOffButton::paintEvent(QPaintEvent*)
{
  SYS_ASSERT(!staticPixmap().isNull(), "!staticPixmap().isNull()");
  paintLook();
  // The Tab key reaches the keys (a click does not give them the focus): the one that holds the
  // focus, which Space presses, shows it as the dialogs' controls do, its frame clear of the
  // key's legend.
  if (hasFocus()) {
    QPainter painter(this);
    NS_LegendClearFocus::drawFocusFrame(painter, rect(), staticPixmap());
  }
}

void COnOffButton::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  const QPixmap picture = staticPixmap();
  if (!picture.isNull()) {
    painter.drawPixmap(0, 0, picture);
    return;
  }
  // Without pictures the toolkit's own button face.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}
