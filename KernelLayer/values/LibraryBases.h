// Element numbers and device addresses: the device addresses an element by library base (1 to 5)
// and element index within the base; the model numbers its elements straight through.
#pragma once

#include "memAPI2/elementLUT/NS_LookupUtility.h"

namespace NS_ValueTables {

// First element number of library base 0 to 5; -1 for any other base.
int param_baseOffset(int base);

// The element number of (base, element index); -1 for a base outside 0 to 5 or a negative index.
int translateElementIndex(int base, int index);

// The device address of (element, parameter): the last base whose first element is not above the
// element. False, leaving the address as it was, for elements from the first one of base 5 on,
// which the device does not address, and for parameters beyond the 8-bit value index.
bool getLibBaseInfo(unsigned long element, unsigned long param, NS_LookupUtility::element_s& address);

}  // namespace NS_ValueTables
