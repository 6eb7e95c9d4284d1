// The table that binds parameter-change handlers to elements.
#pragma once
#include "MemTypes.h"

struct GroupProcRow {
    quint32 element;
    GroupProc handler;
};

struct GroupProcTableDesc {
    quint32 rowCount;
    const GroupProcRow* rows;
};

extern const GroupProcTableDesc groupProcTable;
