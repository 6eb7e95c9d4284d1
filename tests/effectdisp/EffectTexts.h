// The texts of effect parameter values as the display formats write them: a record's text for a
// stored value, and the value field of a display code for a value.
#pragma once

#include "EffectModel.h"

#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"

#include <string>
#include <utility>

inline std::string field(const signed char* text)
{
  return std::string(reinterpret_cast<const char*>(text), 8);
}

class Formats : public EffectModel {
protected:
  // The text of a record's code for a stored value (the display offset added).
  std::pair<quint32, std::string> show(int record, int stored)
  {
    signed char text[9] = {};
    const FX_PRMCTL& r = fx_prmCtl[record];
    quint32 status = fxPrmFunc(stored + r.offset, text, &r, elements());
    if (fxFormatKind(r.format) == 2 && (status & 1)) {
      text[6] = static_cast<signed char>(r.unit[0]);
      text[7] = static_cast<signed char>(r.unit[1]);
    }
    return {status, field(text)};
  }
  // A record of the given display code, decimals and unit, with a range that no value leaves.
  static FX_PRMCTL codeRecord(int code, int decimals, const char* unit)
  {
    return FX_PRMCTL{
        "TEST    ",   {unit[0], unit[1], 0}, 100000, 0, quint16((3 << 13) | (1 << 12) | (6 << 8) | (decimals << 4)),
        quint16(code)};
  }
  // The status and the text of a display code for a value.
  std::pair<quint32, std::string> shown(int code, int value, int decimals = 0, const char* unit = "  ")
  {
    const FX_PRMCTL r = codeRecord(code, decimals, unit);
    signed char text[9] = {};
    const quint32 status = fxPrmFunc(value, text, &r, elements());
    return {status, field(text)};
  }
  // The text of a display code for a value that it shows.
  std::string code(int code, int value, int decimals = 0, const char* unit = "  ")
  {
    const auto [status, text] = shown(code, value, decimals, unit);
    EXPECT_TRUE(status & 1) << code << "/" << value;
    return text;
  }
};
