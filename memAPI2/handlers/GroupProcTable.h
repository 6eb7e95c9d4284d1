// The table that binds parameter-change handlers to elements: a row count, then one row per
// element that has a handler, in the order the handlers are installed.
#pragma once
#include "memAPI2/MemTypes.h"

struct GroupProcEntry {
  quint32 element;
  GroupProc handler;
};

struct GroupProcTableDesc {
  quint32 rowCount;
  const GroupProcEntry* rows;
};

constexpr quint32 kGroupProcTableRows = 160;

extern const GroupProcTableDesc groupProcTable;
