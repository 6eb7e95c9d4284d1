/*
 * Translates between straight element numbers and base-and-index addresses, both ways through one
 * table of first elements. Adding the first element gives the number; subtracting it gives the
 * index.
 */
#include "KernelLayer/values/LibraryBases.h"

#include "KernelLayer/values/data/LibraryBaseData.h"

namespace NS_ValueTables {

namespace {
// A device address holds the parameter in one byte.
constexpr unsigned long kLastAddressedParam = 0xFF;
}  // namespace

int param_baseOffset(int base)
{
  if (base < 0 || base >= kNumLibraryBases)
    return -1;
  return kLibraryBaseFirstElement[base];
}

int translateElementIndex(int base, int index)
{
  const int first = param_baseOffset(base);
  if (first < 0 || index < 0)
    return -1;
  return first + index;
}

bool getLibBaseInfo(unsigned long element, unsigned long param, NS_LookupUtility::element_s& address)
{
  // Both limits are checked before the address is written.
  if (element >= kLibraryBaseFirstElement[kLibraryBaseWithoutAddress] || param > kLastAddressedParam)
    return false;
  int base = 1;
  // The scan keeps the last match. If base 3 began at 40 and base 4 at 60, element 45 would give
  // base 3, index 5.
  for (int b = 2; b < kLibraryBaseWithoutAddress; ++b) {
    if (kLibraryBaseFirstElement[b] <= element)
      base = b;
  }
  address.elementIndex = quint16(element - kLibraryBaseFirstElement[base]);
  address.valueIndex = quint8(param);
  address.libraryBase = quint8(base);
  return true;
}

}  // namespace NS_ValueTables
