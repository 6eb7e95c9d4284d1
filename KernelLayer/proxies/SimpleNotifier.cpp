/*
 * Keeps an integer copy of a bound parameter and announces its changes as Qt signals. A model
 * change enters through process, is decoded, and goes on to setValue, the same path a caller's
 * write takes. The range classes register one key per channel, while CMorranNotifier re-reads the
 * model and emits without comparing. Each destructor unbinds for itself, before its own part of
 * the object is gone.
 */
#include "KernelLayer/proxies/SimpleNotifier.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {
constexpr int kLastKeyChannel = 0xFF;
}  // namespace

CSimpleNotifier::CSimpleNotifier(QObject* parent, const char* name) : QObject(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  // Notifiers receive posted updates and queued signals: they belong to the GUI thread, whichever
  // thread makes them (a notifier with a parent lives on its parent's thread).
  if (!parent && NS_Utilities::s_guiThread && thread() != NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
}

CSimpleNotifier::~CSimpleNotifier()
{
  unbindFromServer();
}

CSimpleNotifier* CSimpleNotifier::Create(TServerValues& server, QObject* parent, const QString& address, int channel,
                                         const char* slot)
{
  SYS_ASSERT(parent, "pParent");
  auto* notifier = new CSimpleNotifier(parent);
  if (!SYS_ASSERT(notifier, "notifier"))
    return nullptr;
  // Connected before the binding below, so that the first value also reaches the slot.
  if (slot && parent)
    QObject::connect(notifier, SIGNAL(valueChanged(int)), parent, slot);
  notifier->setNamedAddress(address);
  // A negative channel leaves the notifier addressed but unbound.
  if (channel >= 0)
    server.assignServerChannel(notifier, channel);
  return notifier;
}

void CSimpleNotifier::process(const UINT8* data, int operation, UInt32)
{
  long value = 0;
  if (!valueForOperation(data, operation, value))
    return;
  TMemSilentHelper silent(m_silent, operation);
  setValue(int(value));
}

void CSimpleNotifier::setValue(int value)
{
  if (value == m_value)
    return;
  // Stored before the write and the signals: a slot that calls setValue(5) while 5 is being
  // announced stops at the comparison above instead of recursing.
  m_value = value;
  writeMemAPIValue(value);
  triggerValueChanged();
}

void CSimpleNotifier::triggerValueChanged()
{
  // The copy gives both signals the same number even if a slot of the first one changes m_value.
  const int value = m_value;
  emit valueChanged(value);
  emit valueChangedObj(value, this);
}

int CSimpleNotifier::getValue() const
{
  // While unbound or before the model is ready, the last stored value is returned, which is
  // kUnsetValue if none has arrived.
  if (server() && memAPIReady())
    m_value = qint32(readMemAPIValue());
  return m_value;
}

CSimpleNotifierRange::CSimpleNotifierRange(QObject* parent, const char* name, int channelCount)
    : CSimpleNotifier(parent, name), m_channelCount(channelCount)
{
  SYS_ASSERT(channelCount > 0, "chCount > 0");
}

CSimpleNotifierRange::~CSimpleNotifierRange()
{
  // Once this destructor ends, virtual calls resolve to the base class, so unbinding must start
  // here for this class's overrides to apply.
  unbindFromServer();
}

void CSimpleNotifierRange::connectMemAPI()
{
  m_reload = true;
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  incSilent();
  const quint32 element = quint32(elementNumber());
  // Channels beyond the last one a key can name are not watched.
  const int last = qMin(int(m_channel) + m_channelCount - 1, kLastKeyChannel);
  // Channel 250 with a count of 10 gives min(259, 255), so keys 255 down to 250 are registered.
  for (int ch = last; ch >= m_channel; --ch)
    s->registerObserver(this, TServerValues::buildUniqueKey(element, m_paramIndex, quint32(ch)), nullptr, false);
  decSilent();
}

void CSimpleNotifierRange::disconnectMemAPI()
{
  incSilent();
  TMemProxy::disconnectMemAPI();
  decSilent();
}

CProxyNotifier::CProxyNotifier(QObject* parent, const char* name, int channelCount)
    : CSimpleNotifierRange(parent, name, channelCount)
{
}

CProxyNotifier::~CProxyNotifier()
{
  unbindFromServer();
}

CMorranNotifier::CMorranNotifier(QObject* parent, const char* name) : CSimpleNotifier(parent, name) {}

CMorranNotifier::~CMorranNotifier()
{
  unbindFromServer();
}

void CMorranNotifier::process(const UINT8*, int operation, UInt32)
{
  if (operation != ERegularCase)
    return;
  TServerValues* s = server();
  if (!memAPIReady() || !s)
    return;
  // Off the GUI thread nothing is read or emitted; the server posts an event for this notifier
  // instead.
  if (!mainThreadRunning()) {
    s->postObserverEvent(this);
    return;
  }
  // The value comes from the model, not from the call's data, so it is what the model holds now.
  m_value = qint32(readMemAPIValue());
  emit valueChanged(m_value);
}

void CMorranNotifier::setValue(int value)
{
  m_value = value;
  writeMemAPIValue(value);
}
