// Factory preset records built from the parameters' defaults, a title each and an optional type
// value, with valid checksums.
#pragma once
#include "memAPI2/library/SectionLibraryTables.h"

#include <vector>

class CLibraryBase;

// Fills `out` with `count` records of the library's size in its current layout.
void mem_BuildLibraryPresets(CLibraryBase* library, const LibraryPresetDesc* presets, quint32 count, quint16 version,
                             std::vector<quint8>* out);
