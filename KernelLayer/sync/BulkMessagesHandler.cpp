// The server's side of the reply rendezvous and its reach into the running bulk task.
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/BulkTaskThread.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "platform/threads/PostedEvents.h"

#include <QMutexLocker>

namespace {

// A handler is deleted on the GUI thread: at once there, later from any other thread.
void disposeHandler(TParamChangeResponeHandler* handler)
{
  if (!handler)
    return;
  // Without a recorded GUI thread the handler is deleted at once as well.
  if (NS_Utilities::mainThreadRunning() || !NS_Utilities::s_guiThread)
    delete handler;
  else
    NS_PostedEvents::deleteLater(handler);
}

}  // namespace

// Takes the place of a pending handler and disposes of the one it displaces; a null handler only
// withdraws.
void TMemAPIBasic::setIncomingMidiMsgParamChangeHandle(TParamChangeResponeHandler* handler)
{
  // Withdrawn under the lock: no release reaches the old handler any more.
  disposeHandler(exchangeUnderLock(m_paramChangeHandler, handler));
}

bool TMemAPIBasic::paramChangeHandlerPending() const
{
  QMutexLocker lock(&m_lock);
  return m_paramChangeHandler != nullptr;
}

// Match and release happen under one lock, so the handler cannot be withdrawn between them. False
// means that no pending handler waits for these values.
bool TMemAPIBasic::releaseParamChangeHandler(int a, int b, int c, int mode)
{
  QMutexLocker lock(&m_lock);
  if (!m_paramChangeHandler || !m_paramChangeHandler->match(a, b, c, mode))
    return false;
  m_paramChangeHandler->msgReceived(0);
  return true;
}

// The same test as in releaseParamChangeHandler(), but the handler goes on waiting.
bool TMemAPIBasic::paramChangeHandlerWaitsFor(int a, int b, int c, int mode) const
{
  QMutexLocker lock(&m_lock);
  return m_paramChangeHandler && m_paramChangeHandler->match(a, b, c, mode);
}

// m_bulkJobMutex guards the task pointer; the methods below hold it for their whole call into the
// task.
bool TMemAPIBasic::bulkTaskRunning() const
{
  QMutexLocker lock(&m_bulkJobMutex);
  return m_bulkTask != nullptr;
}

// False also when no task runs, so a settings transfer outside a task is not cut short.
bool TMemAPIBasic::bulkTaskWillTerminate() const
{
  QMutexLocker lock(&m_bulkJobMutex);
  return m_bulkTask && m_bulkTask->willTerminate();
}

// The task's progress handler is called from here with the mutex held, so it must not wait for
// another thread that needs this mutex.
void TMemAPIBasic::showBulkReplyWait(int millisecondsLeft)
{
  QMutexLocker lock(&m_bulkJobMutex);
  if (m_bulkTask)
    m_bulkTask->showReplyWait(millisecondsLeft);
}

void TMemAPIBasic::showBulkSettingWait(const NS_SyncStage::TSetting& setting)
{
  QMutexLocker lock(&m_bulkJobMutex);
  if (m_bulkTask)
    m_bulkTask->showSettingWait(setting);
}

void TMemAPIBasic::raiseBulkProgressTotal(int amount)
{
  QMutexLocker lock(&m_bulkJobMutex);
  if (m_bulkTask)
    m_bulkTask->incProgressTotal(amount);
}

void TMemAPIBasic::raiseBulkProgressValue(int amount)
{
  QMutexLocker lock(&m_bulkJobMutex);
  if (m_bulkTask)
    m_bulkTask->incProgressValue(amount);
}

// True means that the task took the dump as the copy it was waiting for, not that the copy was
// equal.
bool TMemAPIBasic::checkSentCopy(unsigned char letter, int wireIndex, const QByteArray& copy)
{
  QMutexLocker lock(&m_bulkJobMutex);
  return m_bulkTask && m_bulkTask->checkSentCopy(letter, wireIndex, copy);
}
