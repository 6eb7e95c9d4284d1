// A display string table written once from its rule: its texts and the null-ended list of them
// that the display tables hand out.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

template <int Count, int Bytes>
struct WrittenTextTable {
  char texts[Count][Bytes];
  const char* rows[Count + 1];

  // write(i, text, Bytes) writes entry i.
  template <typename Write>
  explicit WrittenTextTable(Write&& write)
  {
    for (int i = 0; i < Count; ++i) {
      write(i, texts[i], Bytes);
      rows[i] = texts[i];
    }
    rows[Count] = nullptr;
  }
  // The rows point into the table itself.
  WrittenTextTable(const WrittenTextTable&) = delete;
  WrittenTextTable& operator=(const WrittenTextTable&) = delete;
};

// value / 10^decimals in decibels with that many decimals ("-0.05dB", "0.00dB", "18.0dB"): a
// minus sign below zero, none from zero up.
inline void writeDecibels(char* text, int bytes, int value, int decimals)
{
  int scale = 1;
  for (int d = 0; d < decimals; ++d)
    scale *= 10;
  const int magnitude = std::abs(value);
  // Written whole first, then cut to the entry's size, which also keeps the compiler sure of its bounds.
  char whole[32];
  const int length = std::snprintf(whole, sizeof whole, "%s%d.%0*ddB", value < 0 ? "-" : "", magnitude / scale,
                                   decimals, magnitude % scale);
  const int kept = std::clamp(length, 0, bytes - 1);
  std::memcpy(text, whole, std::size_t(kept));
  text[kept] = '\0';
}
