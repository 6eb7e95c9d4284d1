// The element-name table: for each of the 413 element numbers, the element's symbolic name and
// the symbolic names of its values in value-index order. Each value table carries, in every entry,
// the element's library base and its index within that base, and ends with the entry
// {null, -1, -1, -1} (library base 0xFF). The value names are the element's list of parameter
// names in memAPI2/MemParamNumbers.h.

#include "memAPI2/elementLUT/ElementNameData.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <array>
#include <cstddef>

using namespace Elem;

namespace {

constexpr int kNumLibraryBases = int(std::size(kLibraryBaseFirst));

// The value table of the element: the names in value-index order, then the end entry.
template <quint32 Element, std::size_t N>
consteval std::array<valentry, N + 1> values(const char* const (&names)[N])
{
  int base = kNumLibraryBases;
  while (Element < kLibraryBaseFirst[base - 1])
    --base;
  std::array<valentry, N + 1> table{};
  for (std::size_t i = 0; i < N; ++i)
    table[i] = {names[i], qint16(Element - kLibraryBaseFirst[base - 1]), qint16(i), qint8(base)};
  table[N] = {nullptr, -1, -1, -1};
  return table;
}

// The value names of each element, from its list in the parameter numbers (MemParamNumbers.h).
#define TOVRA_PARAM_NAME(name) #name,
#define TOVRA_ELEMENT_VALUES(number, element)                                                                          \
  constexpr const char* element##ValueNames[] = {TOVRA_PARAMS_##element(TOVRA_PARAM_NAME)};                            \
  constexpr auto v_##element = values<element>(element##ValueNames);
TOVRA_MEM_ELEMENTS(TOVRA_ELEMENT_VALUES)
#undef TOVRA_ELEMENT_VALUES
#undef TOVRA_PARAM_NAME

}  // namespace

static_assert(kElementNameCount == int(kElementCount));

const ElementNameEntry g_elementNameTable[kElementNameCount] = {
#define TOVRA_MEM_ELEMENT_NAME(number, name) {#name, v_##name.data()},
    TOVRA_MEM_ELEMENTS(TOVRA_MEM_ELEMENT_NAME)
#undef TOVRA_MEM_ELEMENT_NAME
};
