// The level texts of the two fader laws, written from the laws' level tables (FaderLevelTables.h)
// when the editor is loaded: "-INF" for position 0 (off), else the level in dB with two decimals
// and no sign from 0.00 dB up, and with one decimal at and below -100 dB ("-138.0dB", "-101.5dB"):
// there both laws step by 0.5 dB or more, so the second decimal is always 0, and the shorter text
// fits the value displays that show a send's or a fader's level.
#include "KernelLayer/values/data/FaderLevelTextData.h"

#include "KernelLayer/values/WrittenTextTable.h"
#include "memAPI2/FaderLevelTables.h"

namespace {

static_assert(kFaderLevelTextCount == kFaderLevelEntries);

using FaderLawTexts = WrittenTextTable<kFaderLevelTextCount, 12>;  // "-138.0dB" and its end

// The highest level written with one decimal, in 0.01 dB.
constexpr qint16 kOneDecimalFrom = -10000;

FaderLawTexts textsOf(const qint16 (&levels)[kFaderLevelEntries])
{
  return FaderLawTexts([&](int i, char* text, int bytes) {
    if (levels[i] == kFaderLevelOff)
      std::snprintf(text, std::size_t(bytes), "-INF");
    else if (levels[i] <= kOneDecimalFrom && levels[i] % 10 == 0)
      writeDecibels(text, bytes, levels[i] / 10, 1);
    else
      writeDecibels(text, bytes, levels[i], 2);
  });
}

const FaderLawTexts& plus10dBTexts()
{
  static const FaderLawTexts texts = textsOf(fad_p10dB);
  return texts;
}

const FaderLawTexts& zerodBTexts()
{
  static const FaderLawTexts texts = textsOf(fad_p00dB);
  return texts;
}

}  // namespace

const char* const (&kFaderLevelTexts10dB)[kFaderLevelTextCount + 1] = plus10dBTexts().rows;
const char* const (&kFaderLevelTexts00dB)[kFaderLevelTextCount + 1] = zerodBTexts().rows;
