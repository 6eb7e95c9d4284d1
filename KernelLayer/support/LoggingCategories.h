// The editor's trace output: one logging category per subsystem, silent unless switched on, for
// example with QT_LOGGING_RULES="tovra.*.debug=true".
#pragma once

#include <QLoggingCategory>

// What arrives over MIDI and is refused (tovra.midi) is logged by the transport and the model too,
// below this layer: its category lives with the tally of refusals.
#include "platform/diagnostics/InputRefusals.h"

// The system preferences' lookups.
Q_DECLARE_LOGGING_CATEGORY(lcTovraPreferences)
// The library list's operations.
Q_DECLARE_LOGGING_CATEGORY(lcTovraLibraryList)
// Named addresses the parser could not read whole.
Q_DECLARE_LOGGING_CATEGORY(lcTovraAddress)
// Where and why a synchronisation stopped (a warning, on by default: the terminal says it too).
Q_DECLARE_LOGGING_CATEGORY(lcTovraSync)
