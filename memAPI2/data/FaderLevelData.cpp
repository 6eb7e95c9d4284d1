// Fader-law level tables: the level of each of the 1024 fader positions in 0.01 dB, strictly
// ascending; position 0 is -32768 and stands for off (-inf). Each law starts at -138.00 dB at
// position 1 and rises in runs of equal steps, each run given by its step and its last position:
// fad_p10dB (input faders, +10 dB at the top): steps of 3 dB up to position 15 (-96 dB), 1 dB up
// to 33 (-78 dB), 0.2 dB up to 223 (-40 dB), 0.1 dB up to 423 (-20 dB) and 0.05 dB up to 1023
// (+10 dB); position 823 is 0 dB.
// fad_p00dB (output faders, 0 dB at the top): steps of 2 dB up to position 3 (-134 dB), 1 dB up
// to 35 (-102 dB), 0.5 dB up to 83 (-78 dB), 0.2 dB up to 223 (-50 dB), 0.1 dB up to 423
// (-30 dB) and 0.05 dB up to 1023 (0 dB); from 223 on it lies 10 dB below fad_p10dB.

#include "memAPI2/FaderLevelTables.h"

#include <iterator>

namespace {

// clang-format off
constexpr qint16 kFirstLevel = -13800; // position 1
// clang-format on

struct LevelRun {
  int step;  // in 0.01 dB
  int lastPosition;  // the run's last position
};

constexpr LevelRun kPlus10dBRuns[] = {{300, 15}, {100, 33}, {20, 223}, {10, 423}, {5, 1023}};
constexpr LevelRun kZerodBRuns[] = {{200, 3}, {100, 35}, {50, 83}, {20, 223}, {10, 423}, {5, 1023}};

struct FaderLevels {
  qint16 levels[kFaderLevelEntries];
};

template <std::size_t N>
constexpr FaderLevels inRuns(const LevelRun (&runs)[N])
{
  FaderLevels law{};
  law.levels[0] = kFaderLevelOff;
  law.levels[1] = kFirstLevel;
  int position = 1;
  for (const LevelRun& run : runs) {
    for (; position < run.lastPosition && position + 1 < kFaderLevelEntries; ++position)
      law.levels[position + 1] = qint16(law.levels[position] + run.step);
  }
  return law;
}

constexpr FaderLevels kPlus10dB = inRuns(kPlus10dBRuns);
constexpr FaderLevels kZerodB = inRuns(kZerodBRuns);

static_assert(kPlus10dBRuns[std::size(kPlus10dBRuns) - 1].lastPosition == kFaderLevelEntries - 1);
static_assert(kZerodBRuns[std::size(kZerodBRuns) - 1].lastPosition == kFaderLevelEntries - 1);
static_assert(kPlus10dB.levels[823] == 0 && kPlus10dB.levels[kFaderLevelEntries - 1] == 1000);
static_assert(kZerodB.levels[kFaderLevelEntries - 1] == 0);

}  // namespace

const qint16 (&fad_p10dB)[kFaderLevelEntries] = kPlus10dB.levels;
const qint16 (&fad_p00dB)[kFaderLevelEntries] = kZerodB.levels;
