// Checks of the lists that give the device's numbers their names, made when the list is compiled.
#pragma once
#include <cstddef>

namespace NumberLists {
// Whether the listed numbers run 0, 1, 2 ... up to count - 1 in list order.
template <class T, std::size_t N>
constexpr bool fromZeroWithoutGaps(const T (&numbers)[N], T count)
{
  T expected = 0;
  for (const T number : numbers) {
    if (number != expected++)
      return false;
  }
  return expected == count;
}
}  // namespace NumberLists
