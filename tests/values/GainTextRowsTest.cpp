// The gain texts of tables 90 and 91, written from their steps, read as the editor has always shown
// them: both ends, the steps around 0 dB and a whole decibel in the middle.
#include "KernelLayer/values/data/GainTextData.h"

#include <gtest/gtest.h>

TEST(GainTexts, RowsReadAsStated)
{
  const struct {
    const char* const* table;
    int index;
    const char* text;
    // clang-format off
  } rows[] = {
      {kGainTexts, 0, "0.0dB"},          {kGainTexts, 1, "0.1dB"},           {kGainTexts, 90, "9.0dB"},
      {kGainTexts, 180, "18.0dB"},       {kSignedGainTexts, 0, "-18.0dB"},   {kSignedGainTexts, 179, "-0.1dB"},
      {kSignedGainTexts, 180, "0.0dB"},  {kSignedGainTexts, 181, "0.1dB"},   {kSignedGainTexts, 360, "18.0dB"},
  };
  // clang-format on
  for (const auto& r : rows)
    EXPECT_STREQ(r.table[r.index], r.text) << r.index;
  EXPECT_EQ(kGainTexts[kNumGainTexts], nullptr);
  EXPECT_EQ(kSignedGainTexts[kNumSignedGainTexts], nullptr);
}
