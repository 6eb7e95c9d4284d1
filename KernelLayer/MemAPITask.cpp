/*
 * Delivers parameter changes in the background: the thread scans the elements for dirty entries,
 * alerts their observers and posts device messages, then sleeps until alert(). m_alerted, guarded
 * by m_waitLock, remembers an alert that arrives during a scan, so the next wait ends at once.
 */
#include "MemAPITask.h"

#include "BasicMemAPI.h"
#include "ObserverProxy.h"
#include "SystemAssert.h"

#include <QMutexLocker>

namespace {
constexpr const char* kAssertSource = "KernelLayer/MemAPITask";
}

MemAPITask::MemAPITask(TMemAPIBasic* server) : QThread(nullptr)
{
  assignServer(server);
  setObjectName(QStringLiteral("MemAPITask"));
}

MemAPITask::~MemAPITask()
{
  requestTermination();
  wait();
}

void MemAPITask::alert() const
{
  QMutexLocker lock(&m_waitLock);
  m_alerted = true;
  m_wake.wakeAll();
}

void MemAPITask::requestTermination()
{
  // The bit is set before alert() takes m_waitLock, so run() either sees it before waiting or is
  // woken from its wait.
  m_state.fetch_or(0x80);
  alert();
  alert();
}

bool MemAPITask::alertProxy(int element, int index, int channel)
{
  TMemAPIBasic* server = m_memapi.data();
  if (!SYS_ASSERT(server, "m_memapi != NULL"))
    return false;
  return server->alertObserver(TMemAPIBasic::buildUniqueKey(quint32(element), index, quint32(channel)));
}

void MemAPITask::processSingleElement(int element)
{
  TMemAPIBasic* server = m_memapi.data();
  if (!server || terminationRequested())
    return;
  QList<TMemAPIBasic::TDirtyEntry> found;
  // Entries are collected first and handled afterwards; for each one the observer is alerted
  // before the device message is posted.
  server->takeDirtyEntries(element, found);
  for (const TMemAPIBasic::TDirtyEntry& entry : found) {
    if (terminationRequested())
      return;
    alertProxy(element, entry.param, entry.channel);
    if (entry.device)
      server->postParamChangeMIDImsg(quint32(element), quint32(entry.param), entry.channel, entry.value);
  }
}

void MemAPITask::run()
{
  {
    QMutexLocker lock(&m_waitLock);
    // An alert from before the start may be forgotten, since the first scan covers every element
    // anyway.
    m_alerted = false;
  }
  if (terminationRequested())
    return;
  TMemAPIBasic* server = m_memapi.data();
  if (!SYS_ASSERT(server, "m.valid()"))
    return;
  const int n = int(server->getNumElements());
  while (!terminationRequested()) {
    for (int pass = 0; pass < 2 && !terminationRequested(); ++pass) {
      for (int e = 0; e < n && !terminationRequested(); ++e)
        processSingleElement(e);
      m_scans.fetch_add(1);
    }
    if (terminationRequested())
      break;
    QMutexLocker lock(&m_waitLock);
    while (!m_alerted && !terminationRequested())
      m_wake.wait(&m_waitLock);
    // Cleared before the next scan, not after it; otherwise a change made behind the scan could
    // wait for a later alert.
    m_alerted = false;
  }
}
