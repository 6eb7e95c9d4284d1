#include "KernelLayer/support/LoggingCategories.h"

// Debug and info lines are off by default; warnings stay on.
Q_LOGGING_CATEGORY(lcTovraPreferences, "tovra.prefs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTovraLibraryList, "tovra.librarylist", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTovraAddress, "tovra.address", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTovraSync, "tovra.sync", QtWarningMsg)
