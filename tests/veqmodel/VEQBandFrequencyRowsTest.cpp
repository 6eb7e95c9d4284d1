// The band frequencies, drawn from their rule, come out as the editor has always had them, to the
// last bit: the first, a middle and the last entry and the three that fall on whole decades.
#include "Widgets/CVEQGraph/data/VEQParamData.h"

#include <gtest/gtest.h>

TEST(VEQParamData, BandFrequencyRowsComeOutAsStated)
{
  const struct {
    int index;
    double hz;
  } rows[] = {{0, 15.848931924611133},
              {1, 16.788040181225597},
              {32, 100.0},
              {68, 794.3282347242813},
              {72, 1000.0},
              {112, 10000.0},
              {135, 37583.74042884443},
              {136, 39810.71705534969}};
  for (const auto& r : rows)
    EXPECT_EQ(eq_freq_tbl[r.index], r.hz) << r.index;
}
