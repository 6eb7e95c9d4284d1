// The truncation of the vintage equaliser's conversions.
#pragma once

#include <cmath>
#include <limits>

// Truncation toward zero into an int; a value that is not a number gives 0 and one beyond the
// range of int gives its nearest end.
inline int veqTruncate(float v)
{
  if (std::isnan(v))
    return 0;
  if (v >= 2147483648.0f)
    return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f)
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
