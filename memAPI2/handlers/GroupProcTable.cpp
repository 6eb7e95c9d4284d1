#include "handlers/GroupProcTable.h"

// No element has a change handler yet: the handlers are bound here as they are written.
const GroupProcTableDesc groupProcTable = {0, nullptr};
