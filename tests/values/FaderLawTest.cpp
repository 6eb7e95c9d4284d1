// The fader law of the device server: fader positions to parameter values and back.

#include "KernelLayer/values/FaderLaw.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using NS_ValueTables::FaderConvertLinearToNonLinear;
using NS_ValueTables::FaderConvertNonLinearToLinear;

namespace {

// (old 256-step position, parameter value) breakpoints of each law.
using Breakpoints = std::vector<std::pair<int, int>>;
const Breakpoints kZeroDBPoints = {{2, 7},    {3, 17},    {8, 31},    {9, 34},    {10, 38},   {11, 43},
                                   {15, 66},  {18, 82},   {19, 95},   {21, 123},  {29, 173},  {47, 223},
                                   {75, 323}, {105, 423}, {147, 623}, {177, 723}, {203, 823}, {233, 923}};
const Breakpoints kPlus10DBPoints = {{2, 15},   {4, 26},    {5, 31},    {6, 48},    {11, 173},  {23, 223},  {43, 323},
                                     {79, 423}, {105, 523}, {143, 623}, {179, 723}, {207, 823}, {250, 1002}};

const short kZeroDBFaders[] = {42, 56, 68, 78};
const short kPlus10DBFaders[] = {27, 91, 93};
const short kAllFaders[] = {42, 56, 68, 78, 27, 91, 93};

}  // namespace

TEST(FaderLaw, ElementsFollowTheirLaw)
{
  for (short e : kZeroDBFaders)
    EXPECT_EQ(NS_ValueTables::faderLawOf(e), EFaderLaw::kZeroDB) << e;
  for (short e : kPlus10DBFaders)
    EXPECT_EQ(NS_ValueTables::faderLawOf(e), EFaderLaw::kPlus10DB) << e;
  for (short e : {0, 26, 90, 92, 300, 412})
    EXPECT_EQ(NS_ValueTables::faderLawOf(e), EFaderLaw::kNone) << e;
}

TEST(FaderLaw, BreakpointsBothWays)
{
  const struct {
    const short* elements;
    int count;
    const Breakpoints* points;
  } laws[] = {{kZeroDBFaders, 4, &kZeroDBPoints}, {kPlus10DBFaders, 3, &kPlus10DBPoints}};
  for (const auto& law : laws) {
    for (int i = 0; i < law.count; ++i) {
      const short e = law.elements[i];
      for (const auto& [step, value] : *law.points) {
        EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, step * 4), value) << "element " << e << " step " << step;
        // The position rounds toward zero onto the old scale.
        EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, step * 4 + 3), value) << "element " << e << " step " << step;
        EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, value), step * 4) << "element " << e << " value " << value;
      }
    }
  }
  // Nominal level: the input fader's 823 sits at position 828, an output fader's at 812.
  EXPECT_EQ(FaderConvertNonLinearToLinear(27, 0, 823), 828);
  EXPECT_EQ(FaderConvertNonLinearToLinear(42, 0, 823), 812);
}

TEST(FaderLaw, EndsOfTheScale)
{
  for (short e : kAllFaders) {
    SCOPED_TRACE(e);
    EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, 0), 0);
    EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, 0), 0);
    EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, 1023), 1023);
    EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, 1023), 1023);
    EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, 1020), 1023);  // old top step
    // The lowest values all sit at the lowest position above zero.
    EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, 1), 8);
    EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, 4), 0);  // old step 1 reads silence
    // Outside 0 to 1023 the nearest end is taken.
    EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, 5000), 1023);
    EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, 5000), 1023);
    EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, -5), 0);
    EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, -5), 0);
  }
}

TEST(FaderLaw, RemoteAndOtherElementsPassThrough)
{
  for (short e : {90, 0, 26, 300})
    for (long v : {0L, 1L, 512L, 823L, 1023L, 4096L, -3L}) {
      EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, v), v) << e << " " << v;
      EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, v), v) << e << " " << v;
    }
}

TEST(FaderLaw, ParameterIndexIsNotUsed)
{
  for (short p : {0, 1, 7, -1})
    EXPECT_EQ(FaderConvertNonLinearToLinear(27, p, 823), 828);
}

TEST(FaderLaw, SweepsNeverDecreaseAndPositionsRoundTrip)
{
  for (short e : kAllFaders) {
    SCOPED_TRACE(e);
    long lastPosition = -1, lastValue = -1;
    for (long x = 0; x <= 1023; ++x) {
      const long position = FaderConvertNonLinearToLinear(e, 0, x);
      const long value = FaderConvertLinearToNonLinear(e, 0, x);
      ASSERT_GE(position, 0);
      ASSERT_LE(position, 1023);
      ASSERT_GE(value, 0);
      ASSERT_LE(value, 1023);
      EXPECT_GE(position, lastPosition) << "value " << x;
      EXPECT_GE(value, lastValue) << "position " << x;
      lastPosition = position;
      lastValue = value;
    }
    // Every position the fader stops at (the old steps, times four) comes back unchanged through
    // its value; so does every value the fader can reach.
    for (long step = 2; step < 255; ++step) {
      const long value = FaderConvertLinearToNonLinear(e, 0, step * 4);
      EXPECT_EQ(FaderConvertNonLinearToLinear(e, 0, value), step * 4) << "step " << step;
      EXPECT_EQ(FaderConvertLinearToNonLinear(e, 0, FaderConvertNonLinearToLinear(e, 0, value)), value);
    }
  }
}

TEST(FaderLaw, ModelRangesOfTheFaderValuesMatchTheLaw)
{
  CMixerMemory model;
  model.Initialize();
  for (short e : kAllFaders) {
    CElement* element = model.GetElement(quint32(e));
    ASSERT_NE(element, nullptr) << e;
    EXPECT_EQ(element->GetIndParamMin(0, 0), 0) << e;
    EXPECT_EQ(element->GetIndParamMax(0, 0), 1023) << e;
  }
  // The sampling-rate code: 44.1, 48, 88.2 and 96 kHz.
  CElement* rate = model.GetElement(291);
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->GetIndParamMin(0, 0), 0);
  EXPECT_EQ(rate->GetIndParamMax(0, 0), 3);
}
