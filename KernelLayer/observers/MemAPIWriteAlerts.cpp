// What the background task hears of a parameter the server wrote: the element processed again and
// the parameters alerted, so that every view bound to them follows.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QMutexLocker>

void TMemAPI::alertTaskOfWrite(const TWriteAlert& write)
{
  QMutexLocker lock(&m_lock);
  if (!m_memApiTask) {
    notifyTaskObject(int(write.element), false);
    return;
  }
  if (write.groupPair) {
    notifyTaskObject(int(write.element), false);
  } else if (getIndParamDirty(Elem::kBackupMemoryScene, Param::kBackupMemoryScene::kMemSceneEditFlag, 0, lcdFlags(),
                              1)) {
    m_memApiTask->alertProxy(int(Elem::kBackupMemoryScene), int(Param::kBackupMemoryScene::kMemSceneEditFlag), 0);
  }
  if (write.editFlag)
    m_memApiTask->alertProxy(int(Elem::kBackupMemoryEfLibrary), int(Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag),
                             0);
  m_memApiTask->processSingleElement(int(write.element));
  m_memApiTask->alertProxy(int(write.element), int(write.param), write.channel);
  if (write.next)
    m_memApiTask->alertProxy(int(write.element), int(write.param) + 1, write.channel);
}

void TMemAPI::alertTask()
{
  if (m_memApiTask)
    m_memApiTask->alert();
}
