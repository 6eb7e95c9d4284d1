// The end of a synchronisation the user started done, said for a moment in the host window's
// title: a job that ends before its progress dialog shows (a fetch of the factory memory takes less
// than a second) is seen to end as every other one is. A library command's entries say nothing.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/support/Utilities.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

void TMemAPIBasic::showSyncDone(bool send)
{
  if (!NS_Utilities::mainThreadRunning() || closingDown() || !mainWidget())
    return;
  // The direction in the synchronisation dialog's own words.
  const QString now = QCoreApplication::translate("TMemAPIBasic", "Synchronization done: %1")
                          .arg(send ? QStringLiteral("PC -> Tovra4000") : QStringLiteral("Tovra4000 -> PC"));
  NS_EditorWindows::hostTitle().showJobNote(mainWidget(), m_syncDoneNote, now);
  m_syncDoneNote = now;
  if (!m_syncDoneTimer) {
    m_syncDoneTimer = new QTimer(this);
    m_syncDoneTimer->setSingleShot(true);
    connect(m_syncDoneTimer, &QTimer::timeout, this, &TMemAPIBasic::hideSyncDone);
  }
  // A second job that ends while the note shows gives it its whole moment again.
  m_syncDoneTimer->start(m_syncDoneInterval);
}

void TMemAPIBasic::hideSyncDone()
{
  if (m_syncDoneNote.isEmpty())
    return;
  if (!closingDown())
    NS_EditorWindows::hostTitle().showJobNote(mainWidget(), m_syncDoneNote, QString());
  m_syncDoneNote.clear();
}
