// The level texts of the fader laws, written from the laws' levels: off, the first steps, a step
// past each run's end, the last levels with one decimal and the first with two (at -100 dB), and
// the texts around 0 dB.
#include "KernelLayer/values/data/FaderLevelTextData.h"

#include <gtest/gtest.h>

TEST(FaderLevelTexts, RowsReadAsStated)
{
  const struct {
    int position;
    const char* plus10dB;
    const char* zerodB;
    // clang-format off
  } rows[] = {
      {0, "-INF", "-INF"}, {1, "-138.0dB", "-138.0dB"}, {2, "-135.0dB", "-136.0dB"},
      {3, "-132.0dB", "-134.0dB"}, {13, "-102.0dB", "-124.0dB"}, {14, "-99.00dB", "-123.0dB"},
      {16, "-95.00dB", "-121.0dB"}, {34, "-77.80dB", "-103.0dB"}, {36, "-77.40dB", "-101.5dB"},
      {39, "-76.80dB", "-100.0dB"}, {40, "-76.60dB", "-99.50dB"},
      {224, "-39.90dB", "-49.90dB"}, {424, "-19.95dB", "-29.95dB"}, {822, "-0.05dB", "-10.05dB"},
      {823, "0.00dB", "-10.00dB"}, {824, "0.05dB", "-9.95dB"}, {1023, "10.00dB", "0.00dB"},
  };
  // clang-format on
  for (const auto& r : rows) {
    EXPECT_STREQ(kFaderLevelTexts10dB[r.position], r.plus10dB) << r.position;
    EXPECT_STREQ(kFaderLevelTexts00dB[r.position], r.zerodB) << r.position;
  }
}
