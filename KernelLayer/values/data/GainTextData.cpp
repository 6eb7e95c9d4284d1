// Gains in steps of 0.1 dB, one decimal, no sign for zero and above, written when the editor is
// loaded.
#include "KernelLayer/values/data/GainTextData.h"

#include "KernelLayer/values/WrittenTextTable.h"

namespace {

// clang-format off
constexpr int kTextBytes = 8; // "-18.0dB" and its end
// clang-format on

// Count steps from lowestTenths (in 0.1 dB) up.
template <int Count, int LowestTenths>
const WrittenTextTable<Count, kTextBytes>& gainTexts()
{
  static const WrittenTextTable<Count, kTextBytes> texts(
      [](int i, char* text, int bytes) { writeDecibels(text, bytes, LowestTenths + i, 1); });
  return texts;
}

}  // namespace

const char* const (&kGainTexts)[kNumGainTexts + 1] = gainTexts<kNumGainTexts, 0>().rows;
const char* const (&kSignedGainTexts)[kNumSignedGainTexts + 1] = gainTexts<kNumSignedGainTexts, -180>().rows;
