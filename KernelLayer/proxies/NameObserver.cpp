/*
 * Keeps two strings in step with a run of character parameters on the server. A character change
 * reaches process, which queues at most one reload through the marshalling event; the reload reads
 * the characters again and emits the names. Edits go the other way: setName stores the text,
 * writes it one character at a time and emits it. The object's mutex guards the strings and is
 * taken before the server's lock, while the pending count is atomic so that process needs no
 * mutex.
 */
#include "KernelLayer/proxies/NameObserver.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

// By name: 0 the short name, 1 the long name.
constexpr int kNameStart[2] = {0, 4};
constexpr int kNameLength[2] = {TNameObserver::kShortLength, TNameObserver::kLongLength};

}  // namespace

TNameObserver::TNameObserver(QObject* parent, const QString& address, int first, int last)
    : QObject(parent), m_first(quint8(first)), m_last(quint8(last))
{
  // Qt cannot move an object that has a parent, hence the first test. Reloads and edits assert the
  // main thread.
  if (!parent && NS_Utilities::s_guiThread && thread() != NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
  SYS_ASSERT(first >= 0 && last <= 255, "rStart >= 0 && rEnd <= 255");
  setNamedAddress(address);
}

TNameObserver::~TNameObserver()
{
  unbindFromServer();
}

void TNameObserver::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  const quint32 element = quint32(elementNumber());
  for (int k = m_first; k <= m_last; ++k)
    s->registerObserver(this, TServerValues::buildUniqueKey(element, k, quint32(m_channel)), nullptr, false);
}

void TNameObserver::disconnectMemAPI()
{
  TMemProxy::disconnectMemAPI();
}

QString TNameObserver::getName(bool shortName) const
{
  return shortName && hasShortName() ? m_shortName : m_longName;
}

int TNameObserver::nameStart(bool shortName) const
{
  // A title of 16 characters starts at the address's parameter index itself.
  if (!hasShortName())
    return m_paramIndex;
  // With parameter index 10, the short name takes 10 to 13 and the long name 14 to 29.
  return m_paramIndex + kNameStart[shortName ? 0 : 1];
}

void TNameObserver::process(const UINT8*, int operation, UInt32)
{
  if (operation != ERegularCase || !memAPIReady() || !server())
    return;
  // Counted without the object's mutex: a delivery may come under the server's lock, which is
  // always taken after that mutex.
  if (m_changesPending.fetch_add(1) == 0) {
    // One reload carries every character change before it.
    QObject* receiver = CAppServer::MS();
    NS_PostedEvents::post(receiver ? receiver : static_cast<QObject*>(server()),
                          new TMarshallEvent(this, &TNameObserver::emitChanges_bridge));
  } else {
    // A reload is already counted, so this call takes back only its own count: 1 becomes 2, then 1
    // again.
    m_changesPending.fetch_sub(1);
  }
}

void TNameObserver::emitChanges_bridge(QObject* object)
{
  if (auto* observer = qobject_cast<TNameObserver*>(object))
    observer->emitChanges();
}

void TNameObserver::emitChanges()
{
  QMutexLocker lock(&m_mutex);
  SYS_ASSERT(m_changesPending.load() > 0, "m_changesPending > 0");
  // Takes the mutex a second time on this thread, which is why it must be recursive. The count
  // added by process is released only after the reload.
  doReloadValues(false);
  releasePending();
}

void TNameObserver::releasePending()
{
  // Lowers the count by one but never below zero; a failed exchange refreshes value and the loop
  // tries again.
  int value = m_changesPending.load();
  while (value > 0 && !m_changesPending.compare_exchange_weak(value, value - 1)) {
  }
}

void TNameObserver::doReloadValues(bool countIt)
{
  QMutexLocker lock(&m_mutex);
  // A direct caller has no count from process, so it adds one here to satisfy the check below and
  // releases it at the end.
  if (countIt)
    m_changesPending.fetch_add(1);
  SYS_ASSERT(mainThreadRunning(), "mainThreadRunning()");
  SYS_ASSERT(m_changesPending.load() > 0, "m_changesPending > 0");
  TServerValues* s = server();
  if (s && memAPIReady()) {
    const quint32 element = quint32(elementNumber());
    for (bool shortName : {true, false}) {
      if (shortName && !hasShortName())
        continue;
      QString& name = shortName ? m_shortName : m_longName;
      name = QString();
      const int start = nameStart(shortName);
      // Reads the full fixed length, so padding spaces stay in the string; only the low byte of
      // each value is used.
      for (int k = 0; k < kNameLength[shortName ? 0 : 1]; ++k)
        name.append(QChar::fromLatin1(char(s->getIndParam(element, quint32(start + k), m_channel, 0) & 0xFF)));
      emit nameChange(shortName, name);
    }
  }
  if (countIt)
    releasePending();
}

void TNameObserver::setName(bool shortName, const QString& text)
{
  SYS_ASSERT(mainThreadRunning(), "mainThreadRunning()");
  if (shortName && !hasShortName())
    return;
  QString stored;
  {
    QMutexLocker lock(&m_mutex);
    QString& name = shortName ? m_shortName : m_longName;
    if (text == name)
      return;
    // Kept even when no server is ready to take the characters.
    name = text;
    stored = name;
    TServerValues* s = server();
    if (SYS_ASSERT(s, "server.valid()") && memAPIReady()) {
      const int start = nameStart(shortName);
      const int length = kNameLength[shortName ? 0 : 1];
      const QByteArray latin = text.toLatin1();
      s->lock();
      s->suspendNotifications();
      for (int k = 0; k < length; ++k) {
        // Short text is filled with spaces and long text is cut: "Pad" as a short name is written
        // as 80, 97, 100, 32. The unsigned cast keeps codes above 127 positive.
        const long code = k < latin.size() ? long(quint8(latin.at(k))) : 32;
        s->setIndParam(m_library, m_elementIndex, start + k, m_channel, code, TServerValues::dirtyAllFlags());
      }
      s->resumeNotifications();
      // One alert, for the first character's parameter, follows the whole run of writes.
      if (s->memApiTaskObject() && !s->blocked())
        s->memApiTaskObject()->alertProxy(elementNumber(), start, m_channel);
      s->unlock();
    }
  }
  // Uses the copy, since the mutex taken above has been released by now.
  emit nameChange(shortName, stored);
}
