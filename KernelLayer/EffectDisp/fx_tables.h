// The constant tables of the effect display library: the effect types' tables of the model, the
// main-page positions and tempo roles, and the inverse position map computed from them.
#pragma once
#include "KernelLayer/EffectDisp/data/FxDispPosData.h"
#include "KernelLayer/EffectDisp/data/FxTempoData.h"
#include "memAPI2/effects/fx_typeTables.h"

#include <array>

namespace FxTables {

constexpr bool isSecondWord(int type, int offset)
{
  const quint16 e = entry(type, offset);
  return offset > 0 && (e == kFxNoRecord || e == kFxSampleRecord) && entry(type, offset - 1) != kFxNoRecord &&
         fx_prmCtl[entry(type, offset - 1)].max >= kFxTwoWordMax;
}

// The record of a word of no parameter: 0 and up.
inline constexpr FX_PRMCTL kPlainWord{};

// The record of an offset's own entry; the plain word for none.
constexpr const FX_PRMCTL& record(int type, int offset)
{
  const quint16 e = entry(type, offset);
  return e < kFxNumPrmCtl ? fx_prmCtl[e] : kPlainWord;
}

// Whether the stored word at an offset of a type carries the sign of a parameter whose range
// reaches below 0: its one word, or the high word of two.
constexpr bool carriesSign(int type, int offset)
{
  return record(type, offset).min < 0;
}

// A stored word as the device sends and takes it in a parameter change: the word itself, or the
// word sign-extended from bit 13 where it carries a sign (a negative value then goes as its 28-bit
// two's complement).
constexpr qint32 wordValue(int type, int offset, qint32 stored)
{
  return carriesSign(type, offset) ? fxWordValue(record(type, offset), stored) : stored;
}

// The value of the two stored words of a parameter from `high` on, by the record of the pair.
constexpr qint32 twoWords(const FX_PRM* prm, int high)
{
  return fxTwoWordValue(record(prm->fxType, high), prm->values[high], prm->values[high + 1]);
}

// The two stored words from `high` on as one 28-bit value without a sign.
constexpr qint32 plainTwoWords(const FX_PRM* prm, int high)
{
  return qint32(prm->values[high] & kFxWordMask) * 16384 + qint32(prm->values[high + 1] & kFxWordMask);
}

// A value into the two words from `high` on, high first.
constexpr void storeTwoWords(FX_PRM* prm, int high, qint32 value)
{
  prm->values[high] = quint16((value >> 14) & kFxWordMask);
  prm->values[high + 1] = quint16(value & kFxWordMask);
}

using PosTable = std::array<std::array<quint8, kFxNumWords>, kFxNumTypes>;

constexpr PosTable buildAdrOfsToPos()
{
  PosTable table{};
  for (int t = 0; t < kFxNumTypes; ++t) {
    for (int o = 0; o < kFxNumWords; ++o) {
      quint8 pos = kFxNoPosition;
      for (int p = 0; p < kFxNumWords && pos == kFxNoPosition; ++p)
        if (fxDispToAdrOfsTbl[t][p] == o)
          pos = quint8(p);
      // A second word, and the low word of a sample position, shows at its first word.
      if (isSecondWord(t, o)) {
        pos = kFxNoPosition;
        for (int p = 0; p < kFxNumWords && pos == kFxNoPosition; ++p)
          if (fxDispToAdrOfsTbl[t][p] == o - 1)
            pos = quint8(p);
      }
      table[t][o] = pos;
    }
  }
  // The band solos and the equaliser's algorithm switch live on sub positions.
  for (int t : {49, 50, 51})
    for (int o = 29; o <= 31; ++o)
      table[t][o] = quint8(81 + o - 29);
  table[84][26] = 87;
  return table;
}

}  // namespace FxTables

// For each offset below a type's count, the main-page position that shows it (sub positions for
// the band solos and the equaliser's algorithm switch).
inline constexpr FxTables::PosTable fxAdrOfsToPosTbl = FxTables::buildAdrOfsToPos();
