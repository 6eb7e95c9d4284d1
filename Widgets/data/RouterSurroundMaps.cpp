// Given in full.
#include "Widgets/data/RouterSurroundMaps.h"

namespace {
const qint8 s_31[kSurroundAssignments] = {0, 1, 4, 7, -4, -5, -6, -7};
const qint8 s_51[kSurroundAssignments] = {0, 1, 2, 3, 4, 6, -6, -7};
const qint8 s_61[kSurroundAssignments] = {0, 1, 2, 3, 4, 5, 6, -7};
}  // namespace

// Row 0 is null, so test it before indexing; s_maps[1][2] is 4, the C picture.
const qint8* const s_maps[kSurroundModes] = {nullptr, s_31, s_51, s_61};
