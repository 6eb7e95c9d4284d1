// The level texts of the fader laws, written from the laws' levels, read as the editor has always
// shown them: off, the first steps, a step past each run's end, and the texts around 0 dB.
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
      {0, "-INF", "-INF"}, {1, "-138.00dB", "-138.00dB"}, {2, "-135.00dB", "-136.00dB"},
      {3, "-132.00dB", "-134.00dB"}, {16, "-95.00dB", "-121.00dB"}, {34, "-77.80dB", "-103.00dB"},
      {224, "-39.90dB", "-49.90dB"}, {424, "-19.95dB", "-29.95dB"}, {822, "-0.05dB", "-10.05dB"},
      {823, "0.00dB", "-10.00dB"}, {824, "0.05dB", "-9.95dB"}, {1023, "10.00dB", "0.00dB"},
  };
  // clang-format on
  for (const auto& r : rows) {
    EXPECT_STREQ(kFaderLevelTexts10dB[r.position], r.plus10dB) << r.position;
    EXPECT_STREQ(kFaderLevelTexts00dB[r.position], r.zerodB) << r.position;
  }
}
