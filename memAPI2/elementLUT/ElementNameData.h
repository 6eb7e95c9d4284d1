#pragma once

// Constant content of the element-name table (ElementNameData.cpp): one value table per element,
// in element-number order.

#include "memAPI2/MemElementNumbers.h"

#include <QtGlobal>

// One entry of an element's value table. A table is in value-index order and ends with the entry
// {nullptr, -1, -1, -1} (library base 0xFF).
struct valentry {
  const char* name;  // value name; null ends the table
  qint16 elementIndex;  // the element's index within its library base (same in every entry)
  qint16 valueIndex;  // the entry's position in the table
  qint8 libraryBase;  // the element's library base (same in every entry)
};

struct ElementNameEntry {
  const char* name;  // element name
  const valentry* values;  // the element's value table
};

inline constexpr int kElementNameCount = int(Elem::kElementCount);

// Indexed by element number.
extern const ElementNameEntry g_elementNameTable[kElementNameCount];
