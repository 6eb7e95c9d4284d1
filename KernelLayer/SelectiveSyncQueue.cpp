// The entries that the device stored of its own accord, queued for a selective synchronisation to
// fetch. The fetch itself (the pending selection, its timer and the job) joins with the selective
// synchronisation; until then the queue only collects the entries.
#include "MemAPI.h"

#include <QMutexLocker>

void TMemAPI::pushSelectiveGroupElement(int libKind, int libNo)
{
  if (closingDown())
    return;
  QMutexLocker lock(&m_selectiveLock);
  const QPair<int, int> entry(libKind, libNo);
  // An entry already waiting is fetched once.
  if (!m_selectiveElements.contains(entry))
    m_selectiveElements.append(entry);
}

QList<QPair<int, int>> TMemAPI::pendingSelectiveGroupElements() const
{
  QMutexLocker lock(&m_selectiveLock);
  return m_selectiveElements;
}
