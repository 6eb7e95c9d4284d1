// The constant tables of the effect display library and the two that are computed from them:
// the inverse position map and the 88-byte factory default records.
#pragma once
#include "KernelLayer/EffectDisp/data/EffParamDefaultRows.h"
#include "KernelLayer/EffectDisp/data/FxDispPosData.h"
#include "KernelLayer/EffectDisp/data/FxPrmCtlData.h"
#include "KernelLayer/EffectDisp/data/FxPrmSetData.h"
#include "KernelLayer/EffectDisp/data/FxTempoData.h"
#include "KernelLayer/EffectDisp/data/FxTypeData.h"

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
