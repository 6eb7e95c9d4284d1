/*
 * Constant rows tie library kinds to their category and read-only count, and two linear searches
 * look them up.
 */
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"

namespace LibraryDiskTables {

// clang-format off
const KindRow s_kinds[] = {
    {0, 16, 1},    // scene
    {1, 53, 2},    // channel
    {2, 50, 5},    // gate
    {3, 51, 37},   // compressor
    {4, 49, 41},   // EQ
    {5, 54, 1},    // GEQ
    {6, 52, 123},  // effect
    {7, 55, 1},    // input patch
    {8, 56, 1},    // output patch
    {11, 32, 0},   // automix
};
// clang-format on
const int s_numKinds = int(sizeof(s_kinds) / sizeof(s_kinds[0]));

// Paired by index with the array below: index 5 gives kind 7 its 32 entries. Kinds 5 and 11 start
// with none.
const int defaultDiskIds[kNumDefaultDisks] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};
const int defaultDiskDataInit[kNumDefaultDisks] = {99, 127, 124, 92, 160, 32, 32, 99, 0, 0};

unsigned int categoryOfKind(int kind)
{
  for (int i = 0; i < s_numKinds; ++i)
    if (s_kinds[i].kind == kind)
      return s_kinds[i].category;
  return 0;
}

int readOnlyOfKind(int kind)
{
  for (int i = 0; i < s_numKinds; ++i)
    if (s_kinds[i].kind == kind)
      return s_kinds[i].readOnly;
  // Kind 11 also returns 0, from its own row, so 0 alone does not mean an unknown kind.
  return 0;
}

}  // namespace LibraryDiskTables
