// The mouse wheel on the range controls: the turn that counts (vertical first), whole notches for
// the knob and the text slider, the slider's page step per notch with its shared remainder, and the
// value kept inside int before the control's own range.
#include "Widgets/base/WheelSteps.h"

#include "RangeControlKinds.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(WheelSteps, TheVerticalTurnCountsFirstAndStepsStayInsideInt)
{
  struct Case {
    QPoint angle;
    int value;
    int turn;
    int notched;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 120}, 5, 120, 6},
      {{0, -240}, 5, -240, 3},
      {{120, 0}, 5, 120, 6},     // sideways only: the horizontal turn
      {{240, -120}, 5, -120, 4}, // both: the vertical turn
      {{0, 119}, 5, 119, 5},     // a part of a notch moves nothing
      {{0, -119}, 5, -119, 5},
      {{0, -121}, 5, -121, 4},
      {{0, 0}, 5, 0, 5},
      {{0, 240}, INT_MAX - 1, 240, INT_MAX},
      {{0, -240}, INT_MIN + 1, -240, INT_MIN},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(wheelTurn(c.angle), c.turn) << c.angle.x() << "," << c.angle.y();
    EXPECT_EQ(wheelNotchValue(c.value, c.angle), c.notched) << c.angle.x() << "," << c.angle.y();
  }
  EXPECT_EQ(steppedValue(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(steppedValue(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(steppedValue(0, (long long)INT_MAX + 10), INT_MAX);
  EXPECT_EQ(steppedValue(-7, 3), -4);
}

using rangecontrols::Kind;

TEST(WheelSteps, EachControlKindMovesByItsStep)
{
  const rangecontrols::Case<QPoint> cases[] = {
      {"dial up a notch", Kind::Dial, {0, 120}, 51, true},
      {"dial down two", Kind::Dial, {0, -240}, 48, true},
      {"dial sideways", Kind::Dial, {360, 0}, 53, true},
      {"dial half a notch", Kind::Dial, {0, 60}, 50, true},
      {"dial past the end", Kind::Dial, {0, 120 * 80}, 100, true},
      {"text slider up a notch", Kind::TextSlider, {0, 120}, 51, true},
      {"text slider sideways", Kind::TextSlider, {-240, 0}, 48, true},
      {"text slider half a notch", Kind::TextSlider, {0, -60}, 50, true},
      {"text slider past the end", Kind::TextSlider, {0, -120 * 80}, 0, true},
      {"slider up a notch lowers a page", Kind::Slider, {0, 120}, 40, true},
      {"slider down a notch raises a page", Kind::Slider, {0, -120}, 60, true},
      {"slider a tenth of a notch", Kind::Slider, {0, 12}, 49, true},
      {"slider less than one step", Kind::Slider, {0, 11}, 50, false},
      {"slider sideways inside", Kind::Slider, {120, 0}, 40, true},
      {"slider past the end", Kind::Slider, {0, -120 * 8}, 100, true},
  };
  rangecontrols::expectEach(cases);
}

}  // namespace
