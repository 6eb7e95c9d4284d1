// The truncation of the vintage equaliser's conversions, in the converters and in the free value
// functions alike: toward zero, 0 for a value that is not a number, the nearest end of int beyond it.
#include "Widgets/CVEQGraph/VEQFunctions.h"
#include "Widgets/CVEQGraph/VEQParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TruncationProbe : VEQParam {
  using VEQParam::trunc;
};

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

}  // namespace

TEST(VEQTruncation, TowardZeroWithNotANumberAndTheEndsOfInt)
{
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    int truncated;
  } cases[] = {{0.0f, 0},
               {1.9f, 1},
               {-1.9f, -1},
               {std::nanf(""), 0},
               {2147483520.0f, 2147483520},
               {2147483648.0f, kMax},
               {3e9f, kMax},
               {inf, kMax},
               {-2147483648.0f, kMin},
               {-3e9f, kMin},
               {-inf, kMin}};
  for (const auto& c : cases)
    EXPECT_EQ(TruncationProbe::trunc(c.value), c.truncated) << c.value;
}

TEST(VEQTruncation, FloatToIndexKeepsBelowTheCount)
{
  const struct {
    float x;
    int n;
    int index;
  } cases[] = {{std::nanf(""), 8, 0}, {1e10f, 8, 7}, {-0.5f, 8, -4}, {-1e10f, 8, kMin}, {0.49f, 8, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(float2int(c.x, c.n), c.index) << c.x;
}
