// The fader laws' level tables, drawn from their runs of equal steps, come out as the editor has
// always had them: every run's first steps and the ends of both laws.
#include "memAPI2/FaderLevelTables.h"

#include <gtest/gtest.h>

TEST(FaderLaw, RowsComeOutAsStated)
{
  struct Stretch {
    int first;
    qint16 p10[6], p00[6];
  } stretches[] = {
      {0, {-32768, -13800, -13500, -13200, -12900, -12600}, {-32768, -13800, -13600, -13400, -13300, -13200}},
      {13, {-10200, -9900, -9600, -9500, -9400, -9300}, {-12400, -12300, -12200, -12100, -12000, -11900}},
      {31, {-8000, -7900, -7800, -7780, -7760, -7740}, {-10600, -10500, -10400, -10300, -10200, -10150}},
      {81, {-6840, -6820, -6800, -6780, -6760, -6740}, {-7900, -7850, -7800, -7780, -7760, -7740}},
      {221, {-4040, -4020, -4000, -3990, -3980, -3970}, {-5040, -5020, -5000, -4990, -4980, -4970}},
      {421, {-2020, -2010, -2000, -1995, -1990, -1985}, {-3020, -3010, -3000, -2995, -2990, -2985}},
      {820, {-15, -10, -5, 0, 5, 10}, {-1015, -1010, -1005, -1000, -995, -990}},
      {1018, {975, 980, 985, 990, 995, 1000}, {-25, -20, -15, -10, -5, 0}},
  };
  for (const Stretch& s : stretches) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(fad_p10dB[s.first + i], s.p10[i]) << s.first + i;
      EXPECT_EQ(fad_p00dB[s.first + i], s.p00[i]) << s.first + i;
    }
  }
}
