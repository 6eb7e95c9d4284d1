// The pictures of the bus-assign buttons in the surround modes: for modes 1 (3.1), 2 (5.1) and 3
// (6.1), entry b is the picture of a button whose bus carries surround assignment b (0..7): 0 or
// more an index into the surround picture set (0 L, 1 R, 2 Ls, 3 Rs, 4 C, 5 Bs, 6 LFE, 7 S), a
// negative entry -k picture k of the plain set. Mode 0 (stereo) has no row.
#pragma once

#include <QtGlobal>

constexpr int kSurroundModes = 4;
constexpr int kSurroundAssignments = 8;

extern const qint8* const s_maps[kSurroundModes];
