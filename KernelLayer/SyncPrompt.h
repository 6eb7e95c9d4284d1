// The synchronisation prompt of the device server: the dialog that asks for the direction and the
// scope, and the texts with which a failed synchronisation is reported.
#pragma once

#include "platform/com/ComBase.h"

#include <QString>

#include <functional>

class synchronization;

namespace NS_SyncPrompt {

// Runs the dialog modally and returns its result (QDialog::Accepted or Rejected). The toolkit's
// exec() unless a runner was put in place (tests answer the dialog through one); null restores it.
using TDialogRunner = std::function<int(synchronization& dialog)>;
void setDialogRunner(TDialogRunner runner);
int runDialog(synchronization& dialog);

// What a synchronisation's result shows: nothing for success and the user's cancel, the automix
// memory text for -15, the cable text for every other result.
QString failureText(HRESULT result);

}  // namespace NS_SyncPrompt
