/*
 * Counts the thresholds at or below a level by binary search: 2308 in s_db48 gives 2.
 */
#include "Widgets/base/MeterLevelIndex.h"

#include <algorithm>

int meterLevelIndex(const unsigned short* thresholds, int count, unsigned short level)
{
  if (!thresholds || count < 1)
    return 0;
  return int(std::upper_bound(thresholds, thresholds + count, level) - thresholds);
}
