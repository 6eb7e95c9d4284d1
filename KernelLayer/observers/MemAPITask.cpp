#include "KernelLayer/observers/MemAPITask.h"

#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The entries of one element, reused by every call on this thread. An observer alerted from the
// list may write and so process an element again on the same thread: that nested call takes a list
// of its own.
struct TEntryBuffer {
  QList<TServerValues::TDirtyEntry> list;
  bool busy = false;
};
thread_local TEntryBuffer t_entries;

// The least time from the end of one round of scans to the start of the next.
constexpr std::chrono::microseconds kRoundSpacing{250};

// Lists that grew for a whole element's worth of entries are not kept at that size.
constexpr qsizetype kKeptEntries = 1024;

class TEntryLease {
public:
  TEntryLease() : m_shared(!t_entries.busy)
  {
    if (m_shared)
      t_entries.busy = true;
  }
  ~TEntryLease()
  {
    if (!m_shared)
      return;
    if (t_entries.list.capacity() > kKeptEntries)
      t_entries.list = {};
    else
      t_entries.list.clear();
    t_entries.busy = false;
  }
  TEntryLease(const TEntryLease&) = delete;
  TEntryLease& operator=(const TEntryLease&) = delete;
  QList<TServerValues::TDirtyEntry>& list() { return m_shared ? t_entries.list : m_own; }

private:
  bool m_shared;
  QList<TServerValues::TDirtyEntry> m_own;
};

}  // namespace

MemAPITask::MemAPITask(TServerValues* server) : TThread(nullptr)
{
  assignServer(server ? server->wholeServer() : nullptr);
  setObjectName(QStringLiteral("MemAPITask"));
}

MemAPITask::~MemAPITask()
{
  requestTermination();
  wait();
}

void MemAPITask::alert() const
{
  // Already set: the thread has not yet begun the scan this alert asks for, so it needs no wake.
  if (m_alerted.exchange(true, std::memory_order_acq_rel))
    return;
  QMutexLocker lock(&m_waitLock);
  m_wake.wakeAll();
}

void MemAPITask::wake() const
{
  QMutexLocker lock(&m_waitLock);
  m_alerted.store(true, std::memory_order_release);
  m_wake.wakeAll();
}

void MemAPITask::requestTermination()
{
  m_state.fetch_or(0x80);
  wake();
  wake();
}

bool MemAPITask::alertProxy(int element, int index, int channel)
{
  TServerValues* server = m_memapi.data();
  if (!SYS_ASSERT(server, "m_memapi != NULL"))
    return false;
  return server->alertObserver(TServerValues::buildUniqueKey(quint32(element), index, quint32(channel)));
}

void MemAPITask::processSingleElement(int element)
{
  TServerValues* server = m_memapi.data();
  if (!server || terminationRequested())
    return;
  TEntryLease lease;
  QList<TServerValues::TDirtyEntry>& found = lease.list();
  server->takeDirtyEntries(element, found);
  for (const TServerValues::TDirtyEntry& entry : std::as_const(found)) {
    if (terminationRequested())
      return;
    alertProxy(element, entry.param, entry.channel);
    if (entry.device)
      server->postParamChangeMIDImsg(quint32(element), quint32(entry.param), entry.channel, entry.value);
  }
}

void MemAPITask::run()
{
  m_alerted.store(false, std::memory_order_release);
  if (terminationRequested())
    return;
  TServerValues* server = m_memapi.data();
  if (!SYS_ASSERT(server, "m.valid()"))
    return;
  const int n = int(server->getNumElements());
  // One look at every element's summary bits per pass, under one hold of the server lock; each
  // element found is looked at again under the lock when its bits are read and cleared.
  std::vector<int> dirty(size_t(std::max(n, 1)));
  QDeadlineTimer nextRound;
  while (!terminationRequested()) {
    for (int pass = 0; pass < 2 && !terminationRequested(); ++pass) {
      const int count = server->findDirtyElements(0, n, dirty.data());
      for (int i = 0; i < count && !terminationRequested(); ++i)
        processSingleElement(dirty[size_t(i)]);
      m_scans.fetch_add(1);
    }
    nextRound.setPreciseRemainingTime(0, kRoundSpacing.count() * 1000, Qt::PreciseTimer);
    if (terminationRequested())
      break;
    {
      QMutexLocker lock(&m_waitLock);
      while (!m_alerted.load(std::memory_order_acquire) && !terminationRequested())
        m_wake.wait(&m_waitLock);
      // Alerts that keep coming are gathered into rounds at least kRoundSpacing apart, so that a
      // stream of writes does not keep the task scanning (and taking the server lock) without
      // pause. An alert after a quiet spell is scanned at once.
      while (!terminationRequested() && !nextRound.hasExpired())
        m_wake.wait(&m_waitLock, nextRound);
    }
    // Cleared before the scans begin: an alert from now on either finds it clear and wakes the
    // thread, or finds it set again and is carried by the next round.
    m_alerted.exchange(false, std::memory_order_acq_rel);
  }
}
