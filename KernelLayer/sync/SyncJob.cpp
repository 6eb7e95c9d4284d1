// Synchronisations started from the editor: a job thread runs the synchronisation while the GUI
// thread shows its progress and keeps delivering events.
#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "KernelLayer/sync/SimpleSyncThread.h"
#include "KernelLayer/sync/SyncFailureText.h"
#include "KernelLayer/sync/SyncResultCodes.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QPointer>

namespace {

constexpr int kShowAfter = 666;

}  // namespace

TSimpleSyncThread::TSimpleSyncThread(TMemAPIBasic* server, bool send, bool allLibs,
                                     PrivateIMPClientProgressHandler* dialog, TMemAPIBasic::LibrarySelection* selection)
    : m_taskObject(server), m_dialog(dialog), m_selection(selection), m_send(send), m_allLibs(allLibs)
{
}

TSimpleSyncThread::~TSimpleSyncThread()
{
  SYS_ASSERT(NS_Utilities::mainThreadRunning(), "mainThreadRunning()");
  wait();
  delete m_selection;
}

void TSimpleSyncThread::run()
{
  IMPClientProgressHandler* progress = m_dialog ? static_cast<IMPClientProgressHandler*>(m_dialog.data()) : nullptr;
  TMemAPIBasic::LibrarySelection* selection = std::exchange(m_selection, nullptr);
  m_result = m_send ? m_taskObject->syncConsoleWithPc(m_allLibs, progress, selection)
                    : m_taskObject->syncPcWithConsole(m_allLibs, progress, selection);
}

HRESULT TMemAPIBasic::spawnSyncJob(bool send, bool allLibs, LibrarySelection* selection, bool* queued)
{
  HRESULT result = E_FAIL;
  if (queued)
    *queued = false;
  QMutexLocker lock(&m_lock);
  if (bulkTaskRunning()) {
    pushSelectiveDesc(selection, send);
    if (queued)
      *queued = true;
    lock.unlock();
    emitLCDBackColorChanged();
    return result;
  }
  // The synchronisation the user started (the prompt's, of the memory, not a library command's
  // entries) is said done in the title; a library command's send is no synchronisation to the user.
  const bool usersSynchronisation = selection == nullptr;
  // A document nobody changed and no file stands behind (a new session, the first start) takes
  // the device's data as it is: fetched whole, it is no change of the user's.
  const bool fetchIntoUntouched = !send && !documentDirty() && !documentSaved();
  QWidget* parent = mainWidget() ? mainWidget()->parentWidget() : nullptr;
  auto* dialog = new PrivateIMPClientProgressHandler(this, parent);
  dialog->setAutoClose(true);
  dialog->setAutoReset(true);
  dialog->setMinimumDuration(kShowAfter);
  dialog->setValue(0);
  NS_Utilities::detachFromEmbeddedFrame(dialog);
  QPointer<PrivateIMPClientProgressHandler> guard(dialog);
  auto* thread = new TSimpleSyncThread(this, send, allLibs, dialog, selection);
  QEventLoop loop;
  QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  bool cancelled = false;
  QObject::connect(dialog, &QProgressDialog::canceled, &loop, [&] { cancelled = true; });
  thread->start(QThread::NormalPriority);
  lock.unlock();
  // Events keep coming while the job runs: the dialog's, the marshalled progress, everything else.
  if (!thread->isFinished())
    loop.exec();
  while (!thread->wait(QDeadlineTimer(10)))
    QCoreApplication::processEvents();
  if (cancelled)
    terminateBulkTask(kCancelCode);
  result = thread->result();
  const bool done = result == S_OK && !cancelled && m_lastSyncDone.load();
  delete thread;
  if (fetchIntoUntouched && result == S_OK)
    setDocumentDirty(false);
  // The job has ended, whatever its result: the dialog goes. After a failure a shown dialog stays
  // in its last state, which names where the job stopped, while the failure is reported
  // (reportSyncFailure), and goes with the box; not before, as a deletion asked for here would be
  // carried out by the box's own event loop. One not shown yet is kept from showing.
  dropEndedSyncDialog();
  if (guard) {
    if (NS_SyncPrompt::failureText(result).isEmpty() || !guard->isVisible()) {
      guard->reset();
      guard->hide();
      guard->deleteLater();
    } else {
      // Its job has ended: its button closes it, and the failure box stands clear of its words.
      guard->showEnded();
      m_endedSyncDialog = guard.data();
      m_endedSyncWords = guard->shownLabel();
    }
  }
  if (done && usersSynchronisation)
    showSyncDone(send);
  emitLCDBackColorChanged();
  return result;
}

HRESULT TMemAPIBasic::selectiveSync(bool send, LibrarySelection* selection)
{
  bool queued = false;
  const HRESULT result = spawnSyncJob(send, true, selection, &queued);
  if (!queued)
    reportSyncFailure(result);
  return result;
}

HRESULT TMemAPIBasic::syncCurrentData(bool send, int libKind, unsigned short bank, unsigned short channel,
                                      bool alternative)
{
  const unsigned char letter = NS_Bulk::categoryLetterOfKind(libKind);
  if (letter == 0)
    return E_FAIL;
  const int index = TMemAPI::getIndexForCurrentDataBulk(libKind, bank, channel, alternative);
  auto* selection = new LibrarySelection;
  (*selection)[QChar(letter)][index] = true;
  return selectiveSync(send, selection);
}
