// The range of the range widgets: values kept in range with their hooks, and the rounding of the
// value-to-pixel mapping, wide enough for the placeholder range of unbound widgets.
#include "Widgets/base/TRangeControl.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The two ends lie 2684354624 apart, more than a signed 32-bit int holds, so a mapping that
// subtracted them as int would overflow.
constexpr int kPlaceholderMin = int(0xDEADBEAFu);  // negative as a signed 32-bit value
constexpr int kPlaceholderMax = 0x7EADBEEF;

// Counts the hook calls by overriding the virtual hooks. A call made while the base is being
// constructed cannot reach these overrides, so a new object's counters start at 0.
class HookedRange : public TRangeControl {
public:
  using TRangeControl::TRangeControl;
  int values = 0;
  int ranges = 0;
  int steps = 0;

protected:
  void valueChange() override { ++values; }
  void rangeChange() override { ++ranges; }
  void stepChange() override { ++steps; }
};

}  // namespace

// Halves go up: position 50 of 100 over 0..1023 is 511.5 and gives 512. The other way, 511 (49.95)
// and 512 (50.05) share pixel 50, so a round trip need not return the value it started from.
TEST(RangeControl, RoundsToTheNearestPixelAndValueAndClampsTheEnds)
{
  // One row type serves both tables: position is the expected result in the first and the input in
  // the second.
  struct Case {
    int min, max, value, span, position;
  };
  // positionFromValue
  // clang-format off
  const Case positions[] = {
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMin, 100, 0},
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMax, 100, 100},
      {kPlaceholderMin, kPlaceholderMax, 0, 100, 21},
      {kPlaceholderMin, kPlaceholderMax, -1, 1000, 208},
      {kPlaceholderMin, kPlaceholderMax, 783138511, 100, 50},
      {kPlaceholderMin, kPlaceholderMax, 1, INT_MAX, 447231031},
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMax - 1, INT_MAX, INT_MAX - 1},
      {INT_MIN, INT_MAX, 0, INT_MAX, 1073741824},
      {INT_MIN, INT_MAX, INT_MAX - 1, INT_MAX, INT_MAX},  // span - 0.4999...
      {0, 1023, 1, 100, 0},
      {0, 1023, 511, 100, 50},
      {0, 1023, 512, 100, 50},
      {0, 1023, 1022, 100, 100},
      {0, 1023, -5, 100, 0},
      {0, 1023, 5000, 100, 100},
      {0, 1023, 512, 0, 0},    // empty span
      {0, 1023, 512, -3, 0},
      {7, 7, 7, 100, 0},       // empty range
  };
  // clang-format on
  for (const Case& c : positions) {
    // The range starts at its minimum and c.value is passed as an argument, so -5 and 5000 reach
    // the mapping without setValue limiting them first.
    const TRangeControl range(c.min, c.max, 1, 10, c.min);
    EXPECT_EQ(range.positionFromValue(c.value, c.span), c.position)
        << c.min << ".." << c.max << " value " << c.value << " span " << c.span;
  }
  // valueFromPosition (the case's value is the expected one)
  // clang-format off
  const Case values[] = {
      {kPlaceholderMin, kPlaceholderMax, 783138511, 100, 50},
      {kPlaceholderMin, kPlaceholderMax, -532195255, 100, 1},
      {kPlaceholderMin, kPlaceholderMax, 2098472277, 100, 99},
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMin + 1, INT_MAX, 1},
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMax - 1, INT_MAX, INT_MAX - 1},
      {kPlaceholderMin, kPlaceholderMax, 335746074, 3, 1},
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMin, 100, -7},
      {kPlaceholderMin, kPlaceholderMax, kPlaceholderMax, 100, 170},
      {INT_MIN, INT_MAX, 0, 2, 1},
      {0, 1023, 10, 100, 1},
      {0, 1023, 501, 100, 49},
      {0, 1023, 512, 100, 50},
      {0, 1023, 1013, 100, 99},
      {0, 1023, 0, 0, 50},     // empty span: the minimum
      {7, 7, 7, 100, 50},      // empty range: its one value
  };
  // clang-format on
  for (const Case& c : values) {
    const TRangeControl range(c.min, c.max, 1, 10, c.min);
    EXPECT_EQ(range.valueFromPosition(c.position, c.span), c.value)
        << c.min << ".." << c.max << " position " << c.position << " span " << c.span;
  }
}

TEST(RangeControl, KeepsTheValueInRangeAndRunsItsHooks)
{
  HookedRange range;
  EXPECT_EQ(range.minValue(), 0);
  EXPECT_EQ(range.maxValue(), 99);
  EXPECT_EQ(range.lineStep(), 1);
  EXPECT_EQ(range.pageStep(), 10);

  range.setValue(150);
  EXPECT_EQ(range.value(), 99);
  EXPECT_EQ(range.values, 1);
  range.setValue(99);
  EXPECT_EQ(range.values, 1) << "an equal value runs no hook";

  // Narrowing moves the value from 99 to 50, so this one call runs both the range hook and the
  // value hook.
  range.setRange(0, 50);
  EXPECT_EQ(range.ranges, 1);
  EXPECT_EQ(range.value(), 50) << "the value follows a narrower range";
  EXPECT_EQ(range.values, 2);
  EXPECT_EQ(range.prevValue(), 99);
  range.setRange(0, 50);
  EXPECT_EQ(range.ranges, 1) << "the same range runs no hook";

  // The maximum is raised to the minimum, the two are not swapped, and the value drops from 50 to
  // 20.
  range.setRange(20, 10);
  EXPECT_EQ(range.minValue(), 20);
  EXPECT_EQ(range.maxValue(), 20) << "a minimum above the maximum leaves one value";
  EXPECT_EQ(range.value(), 20);

  // These are the steps the default constructor set, so nothing changes and the hook stays silent.
  range.setSteps(1, 10);
  EXPECT_EQ(range.steps, 0);
  range.setSteps(2, 5);
  EXPECT_EQ(range.steps, 1);

  // Steps next to the 32-bit limits stay in range.
  HookedRange wide(INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1);
  // INT_MAX - 1 plus a page of INT_MAX is 4294967293, which would wrap to -3 in 32 bits; the step
  // has to stop at the maximum.
  wide.addPage();
  EXPECT_EQ(wide.value(), INT_MAX);
  wide.setValue(INT_MIN + 1);
  // INT_MIN + 1 less a line of INT_MAX would wrap to 2 in the same way.
  wide.subtractLine();
  EXPECT_EQ(wide.value(), INT_MIN);
}
