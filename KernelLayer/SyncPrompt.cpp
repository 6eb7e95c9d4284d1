/*
 * Asks the user for a synchronisation's direction and scope, starts the job and reports a failure.
 * askUser2sync() moves itself to the GUI thread, where the dialog runs between acquiring and
 * releasing the synchronisation job.
 */
#include "KernelLayer/SyncPrompt.h"

#include "KernelLayer/BasicMemAPI.h"
#include "KernelLayer/EditorWindowFlags.h"
#include "KernelLayer/EmbeddedWindows.h"
#include "platform/diagnostics/SystemAssert.h"
#include "appserver/TMarshallEvent.h"
#include "KernelLayer/UserDialogs.h"
#include "KernelLayer/Utilities.h"
#include "forms/synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>

namespace {

constexpr const char* kAssertSource = "memAPI2/wrap_memapi";
constexpr HRESULT kCancelCode = 1223;
constexpr HRESULT kNoAutomixMemory = -15;

NS_SyncPrompt::TDialogRunner& dialogRunner()
{
  static NS_SyncPrompt::TDialogRunner runner;
  return runner;
}

}  // namespace

void NS_SyncPrompt::setDialogRunner(TDialogRunner runner)
{
  dialogRunner() = std::move(runner);
}

int NS_SyncPrompt::runDialog(synchronization& dialog)
{
  // An installed runner replaces both the detaching and exec().
  if (dialogRunner())
    return dialogRunner()(dialog);
  NS_Utilities::detachFromEmbeddedFrame(&dialog);
  return dialog.exec();
}

QString NS_SyncPrompt::failureText(HRESULT result)
{
  if (result == S_OK || result == kCancelCode)
    return {};
  if (result == kNoAutomixMemory)
    return QCoreApplication::translate(
        "TMemAPIBasic", "Synchronization failed.\n\nNot enough Automix memory is available on the console.\nPlease "
                        "clear some Automix data in the Library window and try again.");
  return QCoreApplication::translate("TMemAPIBasic", "Synchronization failed.\n\nPlease ensure that your cables are connected.");
}

// Silent for success and cancel, whose text is empty, and while the server closes down.
void TMemAPIBasic::reportSyncFailure(HRESULT result)
{
  const QString text = NS_SyncPrompt::failureText(result);
  if (text.isEmpty() || closingDown())
    return;
  QWidget* parent = mainWidget() ? mainWidget()->parentWidget() : nullptr;
  NS_Utilities::userDialogs().warning(parent, componentName() + QStringLiteral(" - Synchronization"), text);
}

// The posted event carries a plain QObject, so the cast finds the server again before the prompt
// is opened.
void TMemAPIBasic::askUser2sync_bridge(QObject* object)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(object))
    server->askUser2sync();
}

void TMemAPIBasic::askUser2sync()
{
  if (!NS_Utilities::mainThreadRunning()) {
    // The worker thread returns at once without waiting for the answer; during shutdown nothing is
    // posted.
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::askUser2sync_bridge));
    return;
  }
  // The modal dialog keeps processing events, so a second request can arrive while it is open; it
  // is dropped here.
  if (synchronizationJobPending())
    return;
  acquireSynchronizationJob();
  QWidget* parent = mainWidget() ? mainWidget()->parentWidget() : nullptr;
  const QString caption = componentName() + QStringLiteral(" - Synchronization");
  {
    // The inner scope destroys the dialog before the job is released.
    synchronization dialog(parent, nullptr, true, NS_EditorWindowFlags::kDialog);
    dialog.setWindowTitle(caption);
    // Accepting without a chosen direction, a negative value, starts nothing.
    if (NS_SyncPrompt::runDialog(dialog) == QDialog::Accepted && dialog.direction() >= 0) {
      int id = dialog.direction();
      if (!SYS_ASSERT(id == 0 || id == 1, "id == 0 || id == 1"))
        id = 0;
      // Starts as false so that a result is reported unless spawnSyncJob() sets it.
      bool queued = false;
      const HRESULT result = spawnSyncJob(id == 1, dialog.allLibs_item->isChecked(), nullptr, &queued);
      // Refused because another synchronisation runs: no cable fault.
      if (!queued)
        reportSyncFailure(result);
    }
  }
  releaseSynchronizationJob();
}
