// The online state of the device server: the user's online switch and the device's presence, the
// broadcast of every change of the two and the parameters asked for right after going online; the
// shared blink clock of blinking controls; the sampling rate of an offline document; the automix
// note in the host window's title.
//
// The presence replies arrive on the host's MIDI thread and are carried to the GUI thread; the
// flags' changes, the timers and the signals are handled there only.
#include "KernelLayer/BasicMemAPI.h"
#include "KernelLayer/MemAPI.h"

#include "KernelLayer/HostWindowTitle.h"
#include "KernelLayer/OnlineStartupRequests.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"
#include "appserver/TMarshallEvent.h"
#include "KernelLayer/Utilities.h"

#include <QMutexLocker>
#include <QTimer>
#include <QWidget>

namespace {

constexpr const char* kAssertSource = "KernelLayer/BasicMemAPIOnline";
constexpr int kBlinkInterval = 512;

// kSetupDIOParam / kDIOWcMaster: the word clock the device runs on.
constexpr int kWordClockParam = 0;
// kBackupCurrentFs / kCurrentFs: the sampling-rate code, 0 to 3 for 44.1, 48, 88.2 and 96 kHz.
constexpr int kSampleRateParam = 0;
constexpr long kHighestSampleRateCode = 3;
// kAutomixInfo / kAutomixSeqStatus: bit 0 set while the automix sequence is stopped.
constexpr int kAutomixStatusParam = 0;

void toggleAutomixOnOffState_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->toggleAutomixOnOffState();
}

}  // namespace

bool TMemAPIBasic::online() const
{
  return m_online.load();
}

bool TMemAPIBasic::isOnlineState() const
{
  return m_online.load() && m_hardOnline.load();
}

void TMemAPIBasic::setOnline(bool on)
{
  if (on == m_online.load())
    return;
  m_online.store(on);
  if (!closingDown())
    emit onlineChanged(on);
  broadcastOnlineStateTransition();
}

void TMemAPIBasic::toggleOnlineState()
{
  setOnline(!online());
}

bool TMemAPIBasic::onlineOfflineStatus() const
{
  // The item follows the switch; without the host window's menus the switch answers for it.
  if (QAction* item = m_menus.offline.data())
    return item->isChecked();
  return !online();
}

bool TMemAPIBasic::connectOnlineOfflineMenuItem(QObject* receiver, const char* member) const
{
  if (!receiver || !member)
    return false;
  return bool(QObject::connect(this, SIGNAL(onlineChanged(bool)), receiver, member));
}

void TMemAPIBasic::setHardOnline_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->setHardOnline();
}

void TMemAPIBasic::setHardOffline_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->setHardOffline();
}

void TMemAPIBasic::setHardOnline()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::setHardOnline_bridge));
    return;
  }
  int interval = 0;
  {
    QMutexLocker lock(&m_lock);
    if (m_hardOnlineTimer)
      m_hardOnlineTimer->stop();
    interval = m_hardOnlineInterval;
  }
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

void TMemAPIBasic::setHardOffline()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::setHardOffline_bridge));
    return;
  }
  if (m_hardOnline.load()) {
    m_hardOnline.store(false);
    broadcastOnlineStateTransition();
  }
}

QTimer* TMemAPIBasic::hardOnlineTimer()
{
  QMutexLocker lock(&m_lock);
  // A timer belongs to the thread that makes it: only the GUI thread makes this one.
  if (!m_hardOnlineTimer && !closingDown() && mainThreadRunning()) {
    m_hardOnlineTimer = new QTimer(this);
    if (SYS_ASSERT(m_hardOnlineTimer, "m_hardOnlineTimer")) {
      m_hardOnlineTimer->setSingleShot(true);
      // A coarse timer may fire up to 5 % early: the device would count as gone before its time.
      m_hardOnlineTimer->setTimerType(Qt::PreciseTimer);
      connect(m_hardOnlineTimer, &QTimer::timeout, this, &TMemAPIBasic::setHardOffline);
    }
  }
  return m_hardOnlineTimer;
}

void TMemAPIBasic::setHardOnlineInterval(int milliseconds)
{
  if (!SYS_ASSERT(milliseconds > 0, "milliseconds > 0"))
    return;
  QMutexLocker lock(&m_lock);
  m_hardOnlineInterval = milliseconds;
}

int TMemAPIBasic::hardOnlineInterval() const
{
  QMutexLocker lock(&m_lock);
  return m_hardOnlineInterval;
}

void TMemAPIBasic::broadcastOnlineStateTransition()
{
  if (closingDown())
    return;
  const bool state = isOnlineState();
  emit onlineStateChanged(state);
  if (state)
    reqParamJustAfterOnline();
}

void TMemAPIBasic::reqParamJustAfterOnline()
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

void TMemAPIBasic::setupSampleFreq()
{
  // Online, the device's own rate comes with the start-up requests.
  if (isOnlineState())
    return;
  const long wordClock = getIndParam(Elem::kSetupDIOParam, kWordClockParam, 0);
  const long code = (wordClock >= 0 && wordClock <= kHighestSampleRateCode) ? wordClock : kHighestSampleRateCode;
  setIndParam(Elem::kBackupCurrentFs, kSampleRateParam, 0, code, dirtyAllWOkarvFlags(), kPostNone);
}

void TMemAPIBasic::blinkingTimer_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->blinkingTimer();
}

QTimer* TMemAPIBasic::blinkingTimer() const
{
  QMutexLocker lock(&m_lock);
  if (closingDown())
    return nullptr;
  if (!m_blinkingTimer) {
    auto* self = const_cast<TMemAPIBasic*>(this);
    // Made on the GUI thread, where it runs; asked for elsewhere it is made there first.
    if (!mainThreadRunning()) {
      self->postToGuiThread(new TMarshallEvent(self, &TMemAPIBasic::blinkingTimer_bridge));
      return nullptr;
    }
    m_blinkingTimer = new QTimer(self);
    if (!SYS_ASSERT(m_blinkingTimer, "m_blinkingTimer"))
      return nullptr;
    m_blinkingTimer->setSingleShot(false);
    m_blinkingTimer->setTimerType(Qt::PreciseTimer);
    m_blinkingTimer->setInterval(kBlinkInterval);
    connect(m_blinkingTimer, &QTimer::timeout, self, &TMemAPIBasic::toggleBlinkOnOffState);
    m_blinkingTimer->start();
  }
  return m_blinkingTimer;
}

bool TMemAPIBasic::blinkingTimerOnOff() const
{
  return m_blinkOn.load();
}

void TMemAPIBasic::toggleBlinkOnOffState()
{
  m_blinkOn.store(!m_blinkOn.load());
}

void TMemAPIBasic::terminateOnlineState()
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

bool TMemAPIBasic::automixPlaybackRunning() const
{
  return isOnlineState() && getNumChannels(Elem::kAutomixInfo) > 0
      && (getIndParam(Elem::kAutomixInfo, kAutomixStatusParam, 0) & 1) == 0;
}

void TMemAPIBasic::toggleAutomixOnOffState()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &toggleAutomixOnOffState_bridge));
    return;
  }
  const bool running = automixPlaybackRunning();
  QMutexLocker lock(&m_lock);
  if (running == m_automixRunning)
    return;
  QWidget* workspace = m_mainWidget.data();
  if (QWidget* top = workspace ? workspace->window() : nullptr) {
    // The wrapper of the host's native window around the workspace, if there is one.
    IHostWindowTitle* wrapper = IHostWindowTitle::around(workspace);
    QString title = wrapper ? wrapper->hostWindowTitle() : top->windowTitle();
    if (!title.isEmpty()) {
      const QString note = tr(" - [Automix Is Running]");
      if (running) {
        if (!title.endsWith(note))
          title += note;
      } else {
        title.remove(note);
        if (m_savedTitle.isEmpty())
          m_savedTitle = title;
      }
      if (wrapper)
        wrapper->setHostWindowTitle(title);
      else
        top->setWindowTitle(title);
    }
  }
  m_automixRunning = running;
}

void TMemAPI::broadcastOnlineStateTransition()
{
  TMemAPIBasic::broadcastOnlineStateTransition();
  resetCompareStatus();
}
