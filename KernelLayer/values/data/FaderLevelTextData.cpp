// The level texts of the two fader laws, written from the laws' level tables (FaderLevelTables.h)
// when the editor is loaded: "-INF" for position 0 (off), else the level in dB with two decimals
// and no sign from 0.00 dB up.
#include "KernelLayer/values/data/FaderLevelTextData.h"

#include "KernelLayer/values/WrittenTextTable.h"
#include "memAPI2/FaderLevelTables.h"

namespace {

static_assert(kFaderLevelTextCount == kFaderLevelEntries);

using FaderLawTexts = WrittenTextTable<kFaderLevelTextCount, 12>;  // "-138.00dB" and its end

FaderLawTexts textsOf(const qint16 (&levels)[kFaderLevelEntries])
{
  return FaderLawTexts([&](int i, char* text, int bytes) {
    if (levels[i] == kFaderLevelOff)
      std::snprintf(text, std::size_t(bytes), "-INF");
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
