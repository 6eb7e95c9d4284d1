// The built-in display formats, table ids -10 to -1, of a value with the sampling rate fs in kHz.
#pragma once

#include <QString>

namespace NS_ValueTables {

constexpr int kFirstDisplayFormat = -10;
constexpr int kLastDisplayFormat = -1;

inline bool isDisplayFormat(int table)
{
  return table >= kFirstDisplayFormat && table <= kLastDisplayFormat;
}

// The text of the value in the format; an empty text for a table that is not a format.
// flags bit 0 selects the alternative form of format -3 ("HARD" for 0).
QString formatDisplayValue(int table, int value, double fs, unsigned long flags);

}  // namespace NS_ValueTables
