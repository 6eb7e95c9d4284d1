/*
 * Asks the user for a synchronisation's direction and scope, then spawns the job or reports why it
 * failed. The dialog goes through one process-wide runner, which must be set before the prompt
 * opens to take effect.
 */
#include "WindowManager/SyncPrompt.h"

#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "forms/EditorWindowFlags.h"
#include "forms/synchronization.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace {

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
  // An empty std::function tests false, so without a runner control falls through to exec().
  if (dialogRunner())
    return dialogRunner()(dialog);
  NS_Utilities::detachFromEmbeddedFrame(&dialog);
  return dialog.exec();
}

void TEditorWindowManager::askUser2sync(TMemAPIBasic& server)
{
  if (server.synchronizationJobPending())
    return;
  // Nothing may return between here and the release below; a cancelled dialog falls through to it
  // too.
  server.acquireSynchronizationJob();
  QWidget* parent = server.mainWidget() ? server.mainWidget()->parentWidget() : nullptr;
  const QString caption = server.componentName() + QStringLiteral(" - Synchronization");
  {
    synchronization dialog(parent, nullptr, true, NS_EditorWindowFlags::kDialog);
    dialog.setWindowTitle(caption);
    // A negative direction starts nothing even when accepted; a 2 would fail the assertion and go
    // on as 0, passing false to spawnSyncJob.
    if (NS_SyncPrompt::runDialog(dialog) == QDialog::Accepted && dialog.direction() >= 0) {
      int id = dialog.direction();
      if (!SYS_ASSERT(id == 0 || id == 1, "id == 0 || id == 1"))
        id = 0;
      bool queued = false;
      const HRESULT result = server.spawnSyncJob(id == 1, dialog.allLibs_item->isChecked(), nullptr, &queued);
      // Refused because another synchronisation runs: no cable fault.
      if (!queued)
        server.reportSyncFailure(result);
    }
  }
  server.releaseSynchronizationJob();
}
