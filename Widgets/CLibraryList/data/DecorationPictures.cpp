// Pixel rows of the decoration panel's pictures. Rows that are one colour throughout are written
// out per pixel so that every picture is read the same way.
#include "Widgets/CLibraryList/data/DecorationPictures.h"

namespace NS_DecorationPictures {

namespace {

#define ROW8(c) c, c, c, c, c, c, c, c

// Flat, in the panel look's colours: the face (1C1F24) with its one-pixel edge (3C424B) at the
// window's top and bottom, and at the strip's separating column.
const quint32 kUpperEdgePixels[] = {
    ROW8(0x3C424B), ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24),
    ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24),
};

// clang-format off
const quint32 kLowerEdgePixels[] = {
    ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24),
    ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x1C1F24), ROW8(0x3C424B),
};
// clang-format on

#undef ROW8

// clang-format off
const quint32 kUpperStripPixels[] = {
    0x3C424B, 0x3C424B, 0x3C424B, 0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24,
    0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24,
    0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24,
};
// clang-format on

const quint32 kLowerStripPixels[] = {
    0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24,
    0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24,
    0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x1C1F24, 0x1C1F24, 0x3C424B, 0x3C424B, 0x3C424B,
};

}  // namespace

const TPicture kUpperEdge = {8, 8, kUpperEdgePixels};
const TPicture kLowerEdge = {8, 9, kLowerEdgePixels};
const TPicture kUpperStripEdge = {3, 8, kUpperStripPixels};
const TPicture kLowerStripEdge = {3, 9, kLowerStripPixels};

// A raised field with one-pixel edges above and below, flat at its sides, 3 pixels clear of the
// strip's divider and of the window's edge: its 4-pixel sides leave the 38 pixels of the switch
// between them (x 487 to 524 of the window).
const TSwitchFrame kSwitchFrame = {53, 21, 3, 0x3C424B, 0x2A2E35, 0x3C424B, 0x2A2E35, 4, 0x2A2E35, 0x2A2E35};

}  // namespace NS_DecorationPictures
