// Pixel rows of the decoration panel's pictures. Rows that are one colour throughout are written
// out per pixel so that every picture is read the same way.
#include "Widgets/CLibraryList/data/DecorationPictures.h"

namespace NS_DecorationPictures {

namespace {

#define ROW8(c) c, c, c, c, c, c, c, c

const quint32 kUpperEdgePixels[] = {
    ROW8(0xFFFFFF), ROW8(0xD6D7D6), ROW8(0xADAAA5), ROW8(0x847D7B),
    ROW8(0x5A5952), ROW8(0x423829), ROW8(0x423829), ROW8(0x423829),
};

const quint32 kLowerEdgePixels[] = {
    ROW8(0x63656B), ROW8(0x52555A),
    0x4A4952, 0x4A4952, 0x4A4952, 0x4A4952, 0x42494A, 0x4A4952, 0x42494A, 0x4A4952,
    ROW8(0x393C42), ROW8(0x313439),
    ROW8(0x292C31), ROW8(0x292C31), ROW8(0x292C31), ROW8(0x292C31),
};

#undef ROW8

const quint32 kUpperStripPixels[] = {
    0xFFFFFF, 0xFFFFFF, 0xC6C3CE, 0xFFFFFF, 0xFFFFFF, 0xC6C3CE,
    0xFFFFFF, 0xFFFFFF, 0xC6C3CE, 0xFFFFFF, 0xFFFFFF, 0xC6C3CE,
    0xDED7D6, 0xDED7D6, 0xC6C3CE, 0xADA6A5, 0xADA6A5, 0xC6C3CE,
    0x84797B, 0x84797B, 0xC6C3CE, 0x5A5552, 0x525552, 0xC6C3CE,
};

const quint32 kLowerStripPixels[] = {
    0x525152, 0x525152, 0xC6C3CE, 0x212021, 0x212021, 0xC6C3CE, 0x313031, 0x313029, 0xC6C3CE,
    0x4A494A, 0x4A494A, 0xC6C3CE, 0x6B696B, 0x6B696B, 0xC6C3CE, 0x948A8C, 0x948A8C, 0xC6C3CE,
    0xB5B2AD, 0xB5B2AD, 0xC6C3CE, 0x9C9A9C, 0x9C9A9C, 0xC6C3CE, 0xFFFFFF, 0xFFFFFF, 0xC6C3CE,
};

}  // namespace

const TPicture kUpperEdge = {8, 8, kUpperEdgePixels};
const TPicture kLowerEdge = {8, 9, kLowerEdgePixels};
const TPicture kUpperStripEdge = {3, 8, kUpperStripPixels};
const TPicture kLowerStripEdge = {3, 9, kLowerStripPixels};

const TSwitchFrame kSwitchFrame = {53, 21, 0x101410, 0x212421, 0xC6C3CE, 0xFFFFFF, 7, 0x393C42, 0xB5B2B5};

}  // namespace NS_DecorationPictures
