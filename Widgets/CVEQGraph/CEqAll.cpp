// The channel view of the six band filters.

#include "Widgets/CVEQGraph/CEqAll.h"

// All pointers start null, so get() before set() hands out null.
CEqAll::CEqAll() : eq1(nullptr), eq2(nullptr), eq3(nullptr), eq4(nullptr), eq5(nullptr), eq6(nullptr) {}

// Only forgets the filters; deleting them is left to their owner.
CEqAll::~CEqAll()
{
  eq1 = nullptr;
  eq2 = eq3 = eq4 = eq5 = nullptr;
  eq6 = nullptr;
}

// Replaces all six together. The previous filters are not deleted, and the new ones must outlive
// their use here.
void CEqAll::set(FILTER* band1, FILTER2PEQ* band2, FILTER2PEQ* band3, FILTER2PEQ* band4, FILTER2PEQ* band5,
                 FILTER* band6)
{
  eq1 = band1;
  eq2 = band2;
  eq3 = band3;
  eq4 = band4;
  eq5 = band5;
  eq6 = band6;
}

void CEqAll::get(FILTER*& band1, FILTER2PEQ*& band2, FILTER2PEQ*& band3, FILTER2PEQ*& band4, FILTER2PEQ*& band5,
                 FILTER*& band6) const
{
  band1 = eq1;
  band2 = eq2;
  band3 = eq3;
  band4 = eq4;
  band5 = eq5;
  band6 = eq6;
}
