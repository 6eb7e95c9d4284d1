// The online state of the device server: the user's online switch and the device's presence, the
// broadcast of every change of the two and the parameters asked for right after going online; the
// ports the presence was heard on (a new choice is not heard from until the device answers on it);
// the shared blink clock of blinking controls; the sampling rate of an offline document.
//
// The presence replies arrive on the host's MIDI thread and are carried to the GUI thread; the
// flags' changes, the timers and the signals are handled there only.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/device/OfflineReasonText.h"
#include "KernelLayer/device/OnlineStartupRequests.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kBlinkInterval = 512;

// kBackupCurrentFs / kCurrentFs: the sampling-rate code, 0 to 3 for 44.1, 48, 88.2 and 96 kHz.
constexpr long kHighestSampleRateCode = 3;

}  // namespace

bool TServerValues::online() const
{
  return m_online.load();
}

bool TServerValues::isOnlineState() const
{
  return m_online.load() && m_hardOnline.load();
}

void TServerValues::setOnline(bool on)
{
  if (on == m_online.load())
    return;
  m_online.store(on);
  if (!closingDown())
    emit onlineChanged(on);
  broadcastOnlineStateTransition();
}

void TServerValues::toggleOnlineState()
{
  setOnline(!online());
}

bool TServerValues::onlineOfflineStatus() const
{
  return !online();
}

bool TServerValues::connectOnlineOfflineMenuItem(QObject* receiver, const char* member) const
{
  if (!receiver || !member)
    return false;
  return bool(QObject::connect(this, SIGNAL(onlineChanged(bool)), receiver, member));
}

void TServerValues::setHardOnline_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TServerValues*>(target))
    server->setHardOnline();
}

void TServerValues::setHardOffline_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TServerValues*>(target))
    server->setHardOffline();
}

void TServerValues::setHardOnline()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &TServerValues::setHardOnline_bridge));
    return;
  }
  int interval = 0;
  {
    QMutexLocker lock(&m_lock);
    // A reply on half a pair of ports: no edit could reach the device the editor hears.
    if (m_portsSeen && (m_chosenInput.isNull() || m_chosenOutput.isNull()))
      return;
    if (m_hardOnlineTimer)
      m_hardOnlineTimer->stop();
    interval = m_hardOnlineInterval;
    m_lastAnswer = QDateTime::currentDateTime();
  }
  m_otherDevice.store(-1);
  m_firstAnswerWait.store(false);
  if (closingDown())
    return;
  emit mixerOnline();
  if (QTimer* timer = hardOnlineTimer())
    timer->start(interval);
  blinkingTimer();
  if (!m_hardOnline.load()) {
    m_hardOnline.store(true);
    broadcastOnlineStateTransition();
  }
}

void TServerValues::setHardOffline()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &TServerValues::setHardOffline_bridge));
    return;
  }
  // The wait for a first answer on new ports ends here as well: the device has not answered.
  const bool waited = m_firstAnswerWait.exchange(false);
  if (m_hardOnline.load()) {
    m_hardOnline.store(false);
    broadcastOnlineStateTransition();
  } else if (waited && !closingDown()) {
    offlineReasonChanged();
  }
}

void TServerValues::notePortsChosen_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TServerValues*>(target))
    server->notePortsChosen();
}

void TServerValues::notePortsChosen()
{
  if (!mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &TServerValues::notePortsChosen_bridge));
    return;
  }
  if (closingDown())
    return;
  bool both = false;
  int interval = 0;
  {
    QMutexLocker lock(&m_lock);
    if (!m_transport)
      return;
    const QUuid input = m_transport->portIdentity(TMIDIProxyInOut::ioInp);
    const QUuid output = m_transport->portIdentity(TMIDIProxyInOut::ioOut);
    if (input == m_chosenInput && output == m_chosenOutput)
      return;
    m_chosenInput = input;
    m_chosenOutput = output;
    m_portsSeen = true;
    // Nothing has been heard on these ports yet.
    m_waitingFrom = QDateTime::currentDateTime();
    m_lastAnswer = QDateTime();
    both = !input.isNull() && !output.isNull();
    interval = m_hardOnlineInterval;
  }
  m_otherDevice.store(-1);
  m_firstAnswerWait.store(both);
  // The presence rule's wait, from the moment of the choice: a first answer that does not come
  // within it ends the wait as a silence would.
  if (QTimer* timer = hardOnlineTimer()) {
    if (both)
      timer->start(interval);
    else
      timer->stop();
  }
  if (m_hardOnline.exchange(false))
    broadcastOnlineStateTransition();
  else
    offlineReasonChanged();
}

QTimer* TServerValues::hardOnlineTimer()
{
  QMutexLocker lock(&m_lock);
  // A timer belongs to the thread that makes it: only the GUI thread makes this one.
  if (!m_hardOnlineTimer && !closingDown() && mainThreadRunning()) {
    m_hardOnlineTimer = new QTimer(this);
    if (SYS_ASSERT(m_hardOnlineTimer, "m_hardOnlineTimer")) {
      m_hardOnlineTimer->setSingleShot(true);
      // A coarse timer may fire up to 5 % early: the device would count as gone before its time.
      m_hardOnlineTimer->setTimerType(Qt::PreciseTimer);
      connect(m_hardOnlineTimer, &QTimer::timeout, this, &TServerValues::setHardOffline);
    }
  }
  return m_hardOnlineTimer;
}

void TServerValues::setHardOnlineInterval(int milliseconds)
{
  if (!SYS_ASSERT(milliseconds > 0, "milliseconds > 0"))
    return;
  QMutexLocker lock(&m_lock);
  m_hardOnlineInterval = milliseconds;
}

int TServerValues::hardOnlineInterval() const
{
  QMutexLocker lock(&m_lock);
  return m_hardOnlineInterval;
}

void TServerValues::noteOtherDevicePresence(int device)
{
  m_otherDevice.store(device & 0x0F);
}

QDateTime TServerValues::waitingSince() const
{
  QMutexLocker lock(&m_lock);
  return m_lastAnswer.isValid() && m_lastAnswer > m_waitingFrom ? m_lastAnswer : m_waitingFrom;
}

QString TServerValues::offlineReason() const
{
  NS_OfflineReason::TLink link;
  link.userOnline = online();
  link.deviceAnswers = m_hardOnline.load();
  {
    QMutexLocker lock(&m_lock);
    // A port counts as chosen once the transport names it.
    if (m_transport) {
      link.inputChosen = !m_transport->portIdentity(TMIDIProxyInOut::ioInp).isNull();
      link.outputChosen = !m_transport->portIdentity(TMIDIProxyInOut::ioOut).isNull();
    }
  }
  link.editorId = midiCommunicationChannel();
  link.otherId = m_otherDevice.load();
  link.since = waitingSince();
  link.firstAnswer = m_firstAnswerWait.load();
  return NS_OfflineReason::sentence(link);
}

void TServerValues::broadcastOnlineStateTransition()
{
  if (closingDown())
    return;
  const bool state = isOnlineState();
  emit onlineStateChanged(state);
  if (state)
    reqParamJustAfterOnline();
}

void TServerValues::reqParamJustAfterOnline()
{
  if (closingDown())
    return;
  for (int row = 0; row < kMaxStartupRequests && s_startupRequests[row].element >= 0; ++row) {
    const TStartupRequest& request = s_startupRequests[row];
    // A negative index has no device address: the row is left out.
    if (!SYS_ASSERT(0 <= request.index, "0<=getParam[itr].index && 0<=getParam[itr].index"))
      continue;
    postParamRequestMIDImsg(quint32(request.element), quint32(request.index), request.channel);
  }
}

void TServerValues::setupSampleFreq()
{
  // Online, the device's own rate comes with the start-up requests.
  if (isOnlineState())
    return;
  const long wordClock = getIndParam(Elem::kSetupDIOParam, Param::kSetupDIOParam::kDIOWcMaster, 0);
  const long code = (wordClock >= 0 && wordClock <= kHighestSampleRateCode) ? wordClock : kHighestSampleRateCode;
  setIndParam(Elem::kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0, code, dirtyAllWOkarvFlags(), kPostNone);
}

void TServerValues::blinkingTimer_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TServerValues*>(target))
    server->blinkingTimer();
}

QTimer* TServerValues::blinkingTimer() const
{
  QMutexLocker lock(&m_lock);
  if (closingDown())
    return nullptr;
  if (!m_blinkingTimer) {
    auto* self = const_cast<TServerValues*>(this);
    // Made on the GUI thread, where it runs; asked for elsewhere it is made there first.
    if (!mainThreadRunning()) {
      self->postToGuiThread(new TMarshallEvent(self, &TServerValues::blinkingTimer_bridge));
      return nullptr;
    }
    m_blinkingTimer = new QTimer(self);
    if (!SYS_ASSERT(m_blinkingTimer, "m_blinkingTimer"))
      return nullptr;
    m_blinkingTimer->setSingleShot(false);
    m_blinkingTimer->setTimerType(Qt::PreciseTimer);
    m_blinkingTimer->setInterval(kBlinkInterval);
    connect(m_blinkingTimer, &QTimer::timeout, self, &TServerValues::toggleBlinkOnOffState);
    m_blinkingTimer->start();
  }
  return m_blinkingTimer;
}

bool TServerValues::blinkingTimerOnOff() const
{
  return m_blinkOn.load();
}

void TServerValues::toggleBlinkOnOffState()
{
  m_blinkOn.store(!m_blinkOn.load());
}

void TServerValues::terminateOnlineState()
{
  QTimer* presence = nullptr;
  QTimer* blink = nullptr;
  {
    QMutexLocker lock(&m_lock);
    presence = std::exchange(m_hardOnlineTimer, nullptr);
    blink = std::exchange(m_blinkingTimer, nullptr);
  }
  for (QTimer* timer : {presence, blink}) {
    if (!timer)
      continue;
    // A timer is stopped and deleted on its own thread.
    if (mainThreadRunning() || !NS_Utilities::s_guiThread)
      delete timer;
    else
      timer->deleteLater();
  }
}

bool TServerValues::automixPlaybackRunning() const
{
  return isOnlineState() && getNumChannels(Elem::kAutomixInfo) > 0 &&
         (getIndParam(Elem::kAutomixInfo, Param::kAutomixInfo::kAutomixSeqStatus, 0) & 1) == 0;
}
