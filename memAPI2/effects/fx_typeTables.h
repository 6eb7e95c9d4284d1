// The constant tables of the effect types that the model reads: the types, their parameter sets,
// the parameter records and the factory default rows, and the 88-byte factory default records
// computed from the rows.
#pragma once
#include "memAPI2/effects/data/EffParamDefaultRows.h"
#include "memAPI2/effects/data/FxPrmCtlData.h"
#include "memAPI2/effects/data/FxPrmSetData.h"
#include "memAPI2/effects/data/FxTypeData.h"

#include <array>

namespace FxTables {

// The record of a parameter offset of a type, kFxNoRecord for none (also out of range).
constexpr quint16 entry(int type, int offset)
{
  if (type < 0 || type >= kFxNumTypes || offset < 0 || offset >= kFxNumWords)
    return kFxNoRecord;
  return fx_prmTypeNum[fx_type[type].prmSet][offset];
}

using DefaultImage = std::array<std::array<quint8, kFxRecordBytes>, kFxNumDefaultRecords>;

constexpr DefaultImage buildDefaults()
{
  DefaultImage image{};
  for (int t = 0; t < kFxNumDefaultRecords; ++t) {
    const FX_DEFAULT_ROW& row = EffParamDefaultRows[t];
    auto& r = image[t];
    int i = 0;
    for (; i < 16 && row.title[i] != 0; ++i)
      r[i] = quint8(row.title[i]);
    // A blank record has no title at all.
    for (; i < 16 && row.title[0] != 0; ++i)
      r[i] = ' ';
    r[19] = row.colour;
    for (int w = 0; w < kFxNumWords; ++w) {
      r[20 + 2 * w] = quint8(row.words[w] >> 8);
      r[21 + 2 * w] = quint8(row.words[w]);
    }
    r[84] = row.mix;
    r[85] = quint8(t);
    quint32 sum = 0;
    for (int b = 0; b < kFxRecordBytes - 2; b += 2)
      sum += (quint32(r[b]) << 8) | r[b + 1];
    const quint16 check = quint16(~sum);
    r[86] = quint8(check >> 8);
    r[87] = quint8(check);
  }
  return image;
}

}  // namespace FxTables

// The factory default records of the types 0 to 79, laid out as effect library records.
inline constexpr FxTables::DefaultImage EffParamDefaultData = FxTables::buildDefaults();
