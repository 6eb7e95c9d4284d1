// The external-store queue: selections waiting for a selective synchronisation. Entries the device
// stored of its own accord gather in the newest waiting fetch; a single-shot timer on the GUI
// thread moves the newest selection once no synchronisation runs, one selection per expiry.
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/values/ServerValues.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>
#include <QTimer>

void TMemAPIBasic::pushSelectiveDesc(LibrarySelection* selection, bool send)
{
  if (!selection)
    return;
  {
    QMutexLocker lock(&m_selectiveLock);
    m_selectiveQueue.append({selection, send});
  }
  if (!closingDown())
    postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::ExternStoreRestartTimer));
}

void TMemAPIBasic::ExternStoreRestartTimer(QObject* object)
{
  auto* server = qobject_cast<TMemAPIBasic*>(object);
  if (!server || !SYS_ASSERT(NS_Utilities::mainThreadRunning(), "mainThreadRunning()") || server->closingDown())
    return;
  QMutexLocker lock(&server->m_selectiveLock);
  if (!server->m_externStoreTimer) {
    server->m_externStoreTimer = new QTimer(server);
    server->m_externStoreTimer->setObjectName(QStringLiteral("externStoreTimer"));
    server->m_externStoreTimer->setSingleShot(true);
    QObject::connect(server->m_externStoreTimer, &QTimer::timeout, server, &TMemAPIBasic::externStoreProcess);
  }
  server->m_externStoreTimer->stop();
  server->m_externStoreTimer->start(server->m_externStoreInterval);
}

bool TMemAPIBasic::externStoreTimerActive() const
{
  QMutexLocker lock(&m_selectiveLock);
  return m_externStoreTimer && m_externStoreTimer->isActive();
}

int TMemAPIBasic::selectiveQueueSize() const
{
  QMutexLocker lock(&m_selectiveLock);
  return int(m_selectiveQueue.size());
}

TMemAPIBasic::LibrarySelection TMemAPIBasic::pendingSelection() const
{
  QMutexLocker lock(&m_selectiveLock);
  return m_selectiveQueue.isEmpty() ? LibrarySelection() : *m_selectiveQueue.last().selection;
}

TMemAPIBasic::LibrarySelection* TMemAPIBasic::takePendingSelection(bool* send)
{
  QMutexLocker lock(&m_selectiveLock);
  if (m_selectiveQueue.isEmpty())
    return nullptr;
  const TQueuedSelection newest = m_selectiveQueue.takeLast();
  if (send)
    *send = newest.send;
  return newest.selection;
}

void TMemAPIBasic::clearSelectiveQueue()
{
  QList<TQueuedSelection> queued;
  {
    QMutexLocker lock(&m_selectiveLock);
    queued.swap(m_selectiveQueue);
    // The timer is the GUI thread's; expiring over an empty queue it does nothing.
    if (m_externStoreTimer && NS_Utilities::mainThreadRunning())
      m_externStoreTimer->stop();
  }
  for (const TQueuedSelection& q : queued)
    delete q.selection;
}

void TMemAPIBasic::externStoreProcess()
{
  LibrarySelection* selection = nullptr;
  bool send = false;
  {
    QMutexLocker serverLock(&m_lock);
    QMutexLocker queueLock(&m_selectiveLock);
    if (bulkTaskRunning()) {
      ExternStoreRestartTimer(this);
      return;
    }
    selection = takePendingSelection(&send);
  }
  if (!selection)
    return;
  if (closingDown()) {
    delete selection;
    return;
  }
  // A failure is said to the user by the synchronisation; the device's state is no mistake of ours.
  selectiveSync(send, selection);
  TMemAPI::ForceRecursiveUpdate(static_cast<TMemAPI&>(*this), nullptr);
}

void TMemAPI::pushSelectiveGroupElement(int libKind, int libNo)
{
  if (closingDown())
    return;
  const unsigned char letter = NS_Bulk::categoryLetterOfKind(libKind);
  if (letter == 0)
    return;
  LibrarySelection* fresh = nullptr;
  {
    QMutexLocker lock(&m_selectiveLock);
    // Entries join the newest waiting fetch; a selection waiting to be sent is not one.
    LibrarySelection* selection = nullptr;
    if (!m_selectiveQueue.isEmpty() && !m_selectiveQueue.last().send)
      selection = m_selectiveQueue.last().selection;
    if (!selection)
      selection = fresh = new LibrarySelection;
    (*selection)[QChar(letter)][libNo] = true;
  }
  // Added to a waiting selection, the entry does not restart the timer.
  if (fresh)
    pushSelectiveDesc(fresh, false);
}
