/*
 * Keeps a channel selection in step with the server's current channel and watches whether the
 * mixer still reports. Server signals, observer notifications and the step methods all lead to
 * changeChannel(), which stores the channel, passes it to the server and to an enclosing window,
 * and then emits the signals. Work that arrives on another thread is posted as an event whose
 * bridge function repeats the call. A locked widget keeps its own channel and neither follows nor
 * sets the server's.
 */
#include "Widgets/CHardwareWidget.h"

#include "KernelLayer/proxies/NameObserver.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimerEvent>

namespace {

const char* const kSelectorAddress =
    "00kBackupKeySelect/kKeySelectSelCh;0800kBackupKeySelect/kKeySelectSelCh;0C00kBackupKeySelect/kKeySelectSelCh;"
    "0800kBackupKeySelect/kKeySelectSelCh;0200kBackupKeySelect/kKeySelectSelCh;1800kBackupKeySelect/kKeySelectSelRmt1;"
    "1800kBackupKeySelect/kKeySelectSelRmt2;1800kBackupKeySelect/kKeySelectSelRmt3;1800kBackupKeySelect/"
    "kKeySelectSelRmt4";
const char* const kNamesAddress =
    "FEkInputChannelName;08FEkBusModuleName;0CFEkAUXModuleName;08FEkMatrixModuleName;02FEkStereoOutModuleName;"
    "60FEkSetupRemoteUDFBCName";

// The console's pair mode: element 4, parameter 0, channel 0.
// String table of the channels' built-in names.

int s_watchdogMs = CHardwareWidget::kWatchdogMs;

// The event carries its own target, so the receiver may be a different object: the application
// server if there is one, otherwise the target itself. Qt takes ownership of the event, which must
// come from new.
void post(QObject* target, TMarshallEvent* event)
{
  QObject* receiver = CAppServer::MS();
  QCoreApplication::postEvent(receiver ? receiver : target, event);
}

}  // namespace

CHardwareWidget::CHardwareWidget(QWidget* parent, const char*) : QWidget(parent)
{
  setNamedAddress(QString::fromLatin1(kSelectorAddress));
  m_nameObserver = new TNameObserver(this, QString::fromLatin1(kNamesAddress), 0, 19);
  connect(m_nameObserver, &TNameObserver::nameChange, this, &CHardwareWidget::handle_nameChange);
}

CHardwareWidget::~CHardwareWidget()
{
  unbindFromServer();
  delete m_nameObserver;
  m_nameObserver = nullptr;
  if (m_timerid)
    killTimer(m_timerid);
  m_timerid = 0;
}

void CHardwareWidget::setWatchdogInterval(int ms)
{
  // Zero or a negative value restores the default. The interval is shared by all these widgets and
  // takes effect the next time a timer is started.
  s_watchdogMs = ms > 0 ? ms : int(kWatchdogMs);
}

int CHardwareWidget::watchdogInterval()
{
  return s_watchdogMs;
}

int CHardwareWidget::currentChannel() const
{
  // A locked widget answers with its own channel once it has one; otherwise the server decides,
  // and m_channel is the fallback without a valid server.
  if (m_locked && m_channel >= 0)
    return m_channel;
  TServerValues* s = server();
  return serverValid(s) ? s->currentChannel() : m_channel;
}

bool CHardwareWidget::pairMode() const
{
  TServerValues* s = server();
  return serverValid(s) && s->getIndParam(Elem::kScenePairMode, Param::kScenePairMode::kPairMode, 0, 0) != 0;
}

void CHardwareWidget::changeChannel(int channel)
{
  if (channel < 0 || channel > (m_onlyInputs ? int(kLastInput) : int(kLastChannel)))
    return;
  // The channel member belongs to the GUI thread: another thread only tests the limits.
  if (!NS_Utilities::mainThreadRunning()) {
    post(this, new TMarshallEvent(this, &CHardwareWidget::changeChannel_bridge, channel));
    return;
  }
  // This test also ends the echo: if the server reports back the channel just set below, the
  // nested call finds it already stored and returns.
  if (channel == m_channel)
    return;
  TServerValues* s = server();
  if (!serverValid(s))
    return;
  // The channel must be stored before the server is told, since the server's signal is connected
  // directly and can re-enter this method.
  m_channel = channel;
  if (!silentCount() && m_connected && !m_locked)
    s->setCurrentChannel(channel);
  if (!silentCount()) {
    QWidget* w = parentWidget();
    SYS_ASSERT_IN(NS_AssertSources::kHardwareWidget, w, "this->parentWidget( true )");
    // Only the nearest ancestor that accepts a rebind is told. The call is posted, not made here,
    // so this method finishes and emits its signals before the window rebinds.
    for (; w; w = w->parentWidget()) {
      if (dynamic_cast<IChannelRebindTarget*>(w)) {
        post(w, new TMarshallEvent(w, &CHardwareWidget::assignServerChannel_bridge, channel));
        break;
      }
    }
  }
  emit channelChanged(m_channel);
  QString name;
  QPixmap picture;
  s->getDisplayStringForValue(mem_absCh(), kChannelNameTableId, name, picture, m_channel, 0);
  emit channelRomName(name);
}

void CHardwareWidget::nextChannel()
{
  if (!serverValid(server()))
    return;
  // The server may stand on a channel beyond the inputs; a widget limited to inputs then steps
  // from its own last channel.
  int start = currentChannel();
  if (m_onlyInputs && start > kLastInput)
    start = m_channel;
  const bool pair = start <= 46 && pairMode();
  // Pair mode walks the even channels first and then the odd ones: 0, 2, ... 46, 1, 3, ... 47.
  // From 47 on the step is one again.
  const int target = pair ? (start == 46 ? 1 : start + 2) : start + 1;
  if (target <= kStepLimit)
    changeChannel(target);
}

void CHardwareWidget::prevChannel()
{
  if (!serverValid(server()))
    return;
  int start = currentChannel();
  if (m_onlyInputs && start > kLastInput)
    start = m_channel;
  const bool pair = start <= 48 && pairMode();
  int target = start - 1;
  // Retraces the pair order of nextChannel(): 48 goes to 47, 3 to 1, 1 to 46 and 2 to 0. From 0
  // the target is negative and nothing changes.
  if (pair)
    target = start == 1 ? 46 : start == 48 ? 47 : start - 2;
  if (target >= 0)
    changeChannel(target);
}

void CHardwareWidget::assignServer(TMemAPIBasic* server, int channel)
{
  SYS_ASSERT_IN(NS_AssertSources::kHardwareWidget, !m_memapi || memAPI() == server,
                "m_memapi == NULL || m_memapi == server");
  // A server is taken only once; later calls change nothing. A locked widget takes the given
  // channel and stays unconnected, an unlocked one ignores it and follows the server's signals.
  if (m_memapi)
    return;
  keepServer(server);
  if (m_locked)
    m_channel = channel;
  else
    setConnectionState(true);
}

void CHardwareWidget::setConnectionState(bool on)
{
  if (m_connected == on)
    return;
  m_connected = on;
  TServerValues* s = server();
  if (!serverValid(s))
    return;
  if (!on) {
    disconnect(s, &TServerValues::mixerOnline, this, &CHardwareWidget::setMixerOnline);
    disconnect(s, &TServerValues::channelChanged, this, &CHardwareWidget::changeChannel);
  } else if (!m_locked) {
    // Direct connections run the slots in the emitting thread, which is why both slots test for
    // the main thread themselves.
    connect(s, &TServerValues::mixerOnline, this, &CHardwareWidget::setMixerOnline, Qt::DirectConnection);
    connect(s, &TServerValues::channelChanged, this, &CHardwareWidget::changeChannel, Qt::DirectConnection);
  }
}

void CHardwareWidget::process(const UINT8*, int operation, UInt32)
{
  TServerValues* s = server();
  if (m_locked || operation != ERegularCase || !serverValid(s))
    return;
  // Off the main thread the channel is not touched; the notification is handed to the server to be
  // posted.
  if (NS_Utilities::mainThreadRunning())
    changeChannel(s->currentChannel());
  else
    s->postObserverEvent(this);
}

void CHardwareWidget::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  SYS_ASSERT_IN(NS_AssertSources::kHardwareWidget, mem_channel() == 0, "m_mem_channel == 0");
  if (m_locked)
    return;
  // While the silent count is raised, a notification caused by the registration can update the
  // channel and emit signals, but it neither writes to the server nor rebinds the window.
  incSilent();
  s->registerObserver(this, uniqueKey(), nullptr, false);
  decSilent();
}

void CHardwareWidget::setMixerOnline()
{
  if (!NS_Utilities::mainThreadRunning()) {
    post(this, new TMarshallEvent(this, &CHardwareWidget::setMixerOnline_bridge));
    return;
  }
  // Each report restarts the countdown, so the timer expires only after a full interval without
  // one. The old timer must be killed first, or it would go on firing under an id that is no
  // longer kept.
  if (m_timerid)
    killTimer(m_timerid);
  m_timerid = 0;
  SYS_ASSERT_IN(NS_AssertSources::kHardwareWidget, m_timerid == 0, "m_timerid == NULL");
  m_timerid = startTimer(s_watchdogMs);
  m_online = true;
  emit connectionChanged(1);
}

void CHardwareWidget::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_timerid) {
    QWidget::timerEvent(event);
    return;
  }
  m_online = false;
  emit connectionChanged(0);
}

void CHardwareWidget::handle_nameChange(bool shortName, const QString& name)
{
  const QString stripped = name.trimmed();
  if (shortName)
    emit channelCustomNameShort(stripped);
  else
    emit channelCustomName(stripped);
}

void CHardwareWidget::changeChannel_bridge(QObject* target, int channel)
{
  // The cast yields null for a target of another type, and the event is then ignored.
  if (auto* self = qobject_cast<CHardwareWidget*>(target))
    self->changeChannel(channel);
}

void CHardwareWidget::setMixerOnline_bridge(QObject* target)
{
  if (auto* self = qobject_cast<CHardwareWidget*>(target))
    self->setMixerOnline();
}

void CHardwareWidget::assignServerChannel_bridge(QObject* target, int channel)
{
  if (auto* window = dynamic_cast<IChannelRebindTarget*>(target))
    window->rebindToChannel(channel);
}
