// The synchronisation prompt of the device server: the dialog that asks for the direction and the
// scope, and the texts with which a failed synchronisation is reported.
#pragma once

#include "KernelLayer/sync/SyncFailureText.h"

#include <functional>

class synchronization;

namespace NS_SyncPrompt {

// Runs the dialog modally and returns its result (QDialog::Accepted or Rejected). The toolkit's
// exec() unless a runner was put in place (tests answer the dialog through one); null restores it.
using TDialogRunner = std::function<int(synchronization& dialog)>;
void setDialogRunner(TDialogRunner runner);
int runDialog(synchronization& dialog);

}  // namespace NS_SyncPrompt
