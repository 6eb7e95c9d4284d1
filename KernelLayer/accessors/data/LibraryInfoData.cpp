// The libraries a synchronisation moves, in their order, with the bulk index ranges they own.
#include "KernelLayer/accessors/data/LibraryInfoData.h"

#include "memAPI2/library/LibraryKinds.h"

namespace NS_Bulk {

namespace {

const TIndexRange kSetupRanges[] = {
    {256, 256, 256, 0x16},
    {-1, -1, -1, 0},
};

const TIndexRange kProgramChangeRanges[] = {
    {256, 256, 256, 0x16},
    {-1, -1, -1, 0},
};

// Unlike the other three lists, this one holds several ranges before its closing row of -1s. The
// row that starts at 8192 has -1 in its second and third fields only, so a test for the end must
// look at the first field.
const TIndexRange kEffectRanges[] = {
    {123, 221, 0, 0x12},
    {256, 256, 256, 0x17},
    {8192, -1, -1, 0},
    {-1, -1, -1, 0},
};

const TIndexRange kSceneRanges[] = {
    {256, 256, 256, 0x10},
    {-1, -1, -1, 0},
};

}  // namespace

// The order field equals the row's position, 0 to 3, so moving a row means renumbering it;
// documentOrder runs separately (0, 16, 6, 1). In the first two rows 9 and 5 are collection slots,
// not library kinds, and functionCode is -1. The letters E and m match s_bulkCategoryLetters for
// the effect and scene kinds.
const TLibraryInfoRow s_libraryInfoRows[kNumLibraryInfoRows] = {
    {'S', "Setup Memory", 0, 0, 0, 0x50, 9, -1, TAccessorKind::kSetupCollection, 100000, kSetupRanges},
    {'P', "Program Change Table", 1, 0, 16, 0x60, 5, -1, TAccessorKind::kControlCollection, 200000,
     kProgramChangeRanges},
    {'E', "Effect Library", 2, 0, 6, 0x34, kLibEffect, 4, TAccessorKind::kEffectLibrary, 50000, kEffectRanges},
    {'m', "Scene Memory Library", 3, 1, 1, 0x10, kLibScene, 0, TAccessorKind::kSceneMemory, 50000, kSceneRanges},
};

}  // namespace NS_Bulk
