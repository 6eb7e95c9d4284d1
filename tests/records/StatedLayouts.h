// Row offsets, row lengths and parameter kinds of the record layouts as the stored formats state
// them, to check the tables and the layout walk against.
#pragma once
#include "memAPI2/collections/CollectionTypes.h"

struct StatedRow {
  qint32 offset;  // first byte of the row's first value (-1: the row stores nothing)
  qint32 bytes;  // bytes up to the row's end (-1: not stated)
  const char* kinds;  // kind per parameter ("b", "u8", "s16", ...; "*" marks a converted 8-bit field)
};

struct StatedLayout {
  const char* name;
  const ElementTable* table;
  const StatedRow* rows;
  quint32 numRows;
  quint32 storedSize;  // with the stored (old) kinds
  quint32 measuredSize;  // with the current kinds
};

extern const StatedLayout kStatedLayouts[];
extern const int kNumStatedLayouts;
