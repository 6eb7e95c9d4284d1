// The words with which the device server reports a failed synchronisation.
#pragma once

#include "platform/com/ComBase.h"

#include <QString>

namespace NS_SyncPrompt {

// What a synchronisation's result shows: nothing for success and the user's cancel, the automix
// memory text for -15, the cable text for every other result.
QString failureText(HRESULT result);

}  // namespace NS_SyncPrompt
