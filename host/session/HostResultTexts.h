// The sentences the host says for the result codes its plug-in gives it; the host never shows a
// code itself.
#pragma once

#include "platform/com/ComBase.h"

#include <QString>

// The words for a failure result of a call into the plug-in ("the editor ran out of memory").
QString hostResultText(HRESULT result);
