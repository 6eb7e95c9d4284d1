// The editor's trace output: one logging category per subsystem, silent unless switched on, for
// example with QT_LOGGING_RULES="tovra.*.debug=true".
#pragma once

#include <QLoggingCategory>

// The system preferences' lookups.
Q_DECLARE_LOGGING_CATEGORY(lcTovraPreferences)
// The library list's operations.
Q_DECLARE_LOGGING_CATEGORY(lcTovraLibraryList)
