// The rows of the synchronisation table: one library descriptor each (LibraryInfoData.cpp).
#pragma once

#include "KernelLayer/accessors/LibraryInfo.h"

namespace NS_Bulk {

// The store a descriptor's accessor works on.
enum class TAccessorKind { kSetupCollection, kControlCollection, kEffectLibrary, kSceneMemory };

struct TLibraryInfoRow {
  unsigned char letter;
  const char* name;
  quint8 order;
  int baseNumber;
  quint8 documentOrder;
  quint8 recordKind;
  int libKind;  // a library's kind (memAPI2/library/LibraryKinds.h), a collection's slot
  qint8 functionCode;
  TAccessorKind accessor;
  int timeout;  // ms
  const TIndexRange* ranges;
};

constexpr int kNumLibraryInfoRows = 4;
extern const TLibraryInfoRow s_libraryInfoRows[kNumLibraryInfoRows];

}  // namespace NS_Bulk
