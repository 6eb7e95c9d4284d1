// Library synchronisation from the server's side: one synchronisation at a time, run to its end on
// the calling thread (never the GUI thread), its task reachable by the MIDI input thread and by a
// cancel until it has been withdrawn under its guard.
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/BulkTaskThread.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "KernelLayer/sync/SyncResultCodes.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

HRESULT TMemAPIBasic::syncConsoleWithPc(bool allEntries, IMPClientProgressHandler* progress,
                                        LibrarySelection* selection)
{
  return sync(false, allEntries, progress, selection);
}

HRESULT TMemAPIBasic::syncPcWithConsole(bool allEntries, IMPClientProgressHandler* progress,
                                        LibrarySelection* selection)
{
  killUndo(0);
  const HRESULT hr = sync(true, allEntries, progress, selection);
  if (SYS_ASSERT(mainWidget(), "mainWidget()"))
    TMemAPI::ForceRecursiveUpdate(static_cast<TMemAPI&>(*this), nullptr);
  emitInternalLibChanged();
  return hr;
}

TBulkTaskThread* TMemAPIBasic::makeBulkTask(LibrarySelection* selection, bool, IMPClientProgressHandler*, bool)
{
  delete selection;
  return nullptr;
}

TBulkTaskThread* TMemAPI::makeBulkTask(LibrarySelection* selection, bool fetch, IMPClientProgressHandler* progress,
                                       bool allLibs)
{
  return new TBulkTaskThread(selection, fetch, libMapper(true), *this, progress, allLibs);
}

HRESULT TMemAPIBasic::sync(bool fromDevice, bool allEntries, IMPClientProgressHandler* progress,
                           LibrarySelection* selection)
{
  QMutexLocker serial(&m_bulkTaskLock);
  SYS_ASSERT(!NS_Utilities::mainThreadRunning(), "mainThreadRunning() == false");
  {
    QMutexLocker lock(&m_bulkJobMutex);
    SYS_ASSERT(m_bulkTask == nullptr, "m_bulkTask == NULL");
  }
  m_lastSyncDone = false;
  // Only a job of the whole memory, the libraries with it, leaves both ends equal in everything the
  // editor shows; a library command's entries, or the current data alone, say nothing of the rest.
  const bool wholeMemory = selection == nullptr && allEntries;
  if (!transport()) {
    delete selection;
    return E_UNEXPECTED;
  }
  TBulkTaskThread* task = makeBulkTask(selection, fromDevice, progress, allEntries);
  if (!task)
    return E_FAIL;
  {
    QMutexLocker lock(&m_bulkJobMutex);
    m_bulkTask = task;
  }
  task->start(QThread::NormalPriority);
  task->wait();
  const long result = task->errorFlaged();
  // A job of the whole memory done in either direction leaves both ends equal, and the marks that
  // the device may lack an edit go; one of some entries done leaves them, since the edit they speak
  // of may lie elsewhere. One that lost a reply or found the device's copy other than sent leaves
  // edits in doubt.
  m_lastSyncDone = task->completed();
  if (task->completed()) {
    if (wholeMemory)
      clearCableFailure();
  } else if (task->cableFailed()) {
    noteCableFailure();
  }
  // Withdrawn under its guard: the input thread and a cancel reach it only through the guard.
  {
    QMutexLocker lock(&m_bulkJobMutex);
    m_bulkTask = nullptr;
  }
  delete task;
  return HRESULT(result);
}

void TMemAPIBasic::cancelSyncrohnization()
{
  terminateBulkTask(kCancelCode);
}

void TMemAPIBasic::terminateBulkTask(long code)
{
  {
    QMutexLocker lock(&m_bulkJobMutex);
    if (!m_bulkTask || m_bulkTask->willTerminate())
      return;
    m_bulkTask->terminate(code);
  }
  // A reply the task waits for is answered with the code.
  QMutexLocker lock(&m_lock);
  if (m_paramChangeHandler)
    m_paramChangeHandler->msgReceived(code);
}
