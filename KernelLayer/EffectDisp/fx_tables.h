// The constant tables of the effect display library and the two that are computed from them:
// the inverse position map and the 88-byte factory default records.
#pragma once
#include "EffectDisp/data/EffParamDefaultRows.h"
#include "EffectDisp/data/FxDispPosData.h"
#include "EffectDisp/data/FxPrmCtlData.h"
#include "EffectDisp/data/FxPrmSetData.h"
#include "EffectDisp/data/FxTempoData.h"
#include "EffectDisp/data/FxTypeData.h"

#include <array>

namespace FxTables {

// The record of a parameter offset of a type, kFxNoRecord for none (also out of range).
constexpr quint16 entry(int type, int offset)
{
    if (type < 0 || type >= kFxNumTypes || offset < 0 || offset >= kFxNumWords)
        return kFxNoRecord;
    return fx_prmTypeNum[fx_type[type].prmSet][offset];
}

constexpr bool isSecondWord(int type, int offset)
{
    const quint16 e = entry(type, offset);
    return offset > 0 && (e == kFxNoRecord || e == kFxSampleRecord)
        && entry(type, offset - 1) != kFxNoRecord && fx_prmCtl[entry(type, offset - 1)].max >= kFxTwoWordMax;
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

// For each offset below a type's count, the main-page position that shows it (sub positions for
// the band solos and the equaliser's algorithm switch).
inline constexpr FxTables::PosTable fxAdrOfsToPosTbl = FxTables::buildAdrOfsToPos();
// The factory default records of the types 0 to 79, laid out as effect library records.
inline constexpr FxTables::DefaultImage EffParamDefaultData = FxTables::buildDefaults();
