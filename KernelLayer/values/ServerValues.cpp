// The values side of the device server: its construction on the GUI thread, the transport and the
// port lists, the reader count, the host-command block and the end of every delivery at shutdown.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace {

// kBackupKeySelect / kKeySelectEffUnit: the effect unit the console keys select.
using Param::kBackupKeySelect::kKeySelectEffUnit;

}  // namespace

TServerValues::TServerValues(IMIDIPortAccessor* ports, const char* name) : QObject(nullptr), m_ports(ports)
{
  setObjectName(QString::fromLatin1(name));
  // Without a framework the first server's thread is the GUI thread.
  if (!NS_Utilities::s_guiThread)
    NS_Utilities::setGuiThread(QThread::currentThread());
  // Posted events, queued signals and timers of the server are delivered on the GUI thread.
  if (thread() != NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
}

TServerValues::~TServerValues()
{
  deleteResetNotifiers();
  releaseCompareNotifier();
}

void TServerValues::beginClosingDown()
{
  m_closingDown.store(true);
  terminateOnlineState();
}

void TServerValues::endDelivery()
{
  releaseRelays();
  terminateMemApiTaskObject();
  // MIDI input stops before the transport goes: the ports are released, then the server waits for
  // a message that is being read.
  TMIDIProxyInOut* transport = nullptr;
  {
    QMutexLocker lock(&m_lock);
    transport = m_transport;
    m_transport = nullptr;
  }
  if (transport)
    transport->selectPorts(QUuid(), QUuid());
  while (m_readers.load() > 0)
    QThread::yieldCurrentThread();
  delete transport;
}

void TServerValues::reset2defaults()
{
  // Made again on their next use; the compare notifier stays.
  deleteResetNotifiers();
  setSoundMode(kSoundStereo);
}

void TServerValues::blockMorrnCommands()
{
  QMutexLocker lock(&m_lock);
  ++m_commandBlock;
}

void TServerValues::unblockMorrnCommands()
{
  QMutexLocker lock(&m_lock);
  --m_commandBlock;
}

bool TServerValues::morranCommandsBlocked() const
{
  QMutexLocker lock(&m_lock);
  return m_commandBlock != 0;
}

long TServerValues::setIndParam(unsigned char library, int elementIndex, int param, int channel, long value,
                                unsigned long mask)
{
  return setIndParam(translateElementIndex(library, elementIndex), param, channel, value, mask, kPostToDevice);
}

void TServerValues::assignTransport(TMIDIProxyInOut* transport)
{
  delete exchangeUnderLock(m_transport, transport);
}

TMIDIProxyInOut* TServerValues::transport() const
{
  QMutexLocker lock(&m_lock);
  return m_transport;
}

IMIDIPortAccessor* TServerValues::portAccessor() const
{
  QMutexLocker lock(&m_lock);
  return m_ports;
}

void TServerValues::setPortAccessor(IMIDIPortAccessor* ports)
{
  QMutexLocker lock(&m_lock);
  m_ports = ports;
}

void TServerValues::setPluginPath(const QString& path)
{
  QMutexLocker lock(&m_lock);
  m_pluginPath = path;
}

QString TServerValues::componentName() const
{
  return QStringLiteral("Tovra4000");
}

QString TServerValues::pluginPath() const
{
  QMutexLocker lock(&m_lock);
  return m_pluginPath;
}

bool TServerValues::enterReader()
{
  // Counted before closing down is looked at: shutdown sets the flag first and then waits for the
  // count to fall to 0, so a reader either sees the flag or is waited for.
  m_readers.fetch_add(1);
  if (closingDown())
    return false;
  QMutexLocker lock(&m_lock);
  ++m_messages;
  return true;
}

void TServerValues::leaveReader()
{
  m_readers.fetch_sub(1);
}

int TServerValues::messagesReceived() const
{
  QMutexLocker lock(&m_lock);
  return m_messages;
}

void TServerValues::setAlternetiveEffectUnitSelection(int unitId) const
{
  QMutexLocker lock(&m_lock);
  SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI,
                m_alternativeEffectUnitId == unitId || m_alternativeEffectUnitId == -1 || unitId == -1,
                "m_alternativeEffectUnitId == unitId || m_alternativeEffectUnitId == -1");
  m_alternativeEffectUnitId = unitId;
}

int TServerValues::validateEffectUnitId(int unit)
{
  return NS_Utilities::clip(unit, 0, int(EffectUnit::kLast));
}

int TServerValues::selectedEffectUnit() const
{
  QMutexLocker lock(&m_lock);
  if (m_alternativeEffectUnitId >= 0)
    return validateEffectUnitId(m_alternativeEffectUnitId);
  return validateEffectUnitId(int(getIndParam(Elem::kBackupKeySelect, kKeySelectEffUnit, 0)));
}
