// Structural facts of the effect tables over their whole length: types, records, sets, tempo
// roles, position rows and their inverse, default records and the factory programs.
#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_typeStart.h"
#include "memAPI2/library/EffectLibraryTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// The index is compared first because kFxNoRecord names no record and must not be used to read the
// table.
bool isTwoWord(quint16 e)
{
  return e < kFxNumPrmCtl && fx_prmCtl[e].max >= kFxTwoWordMax;
}
// Reads word w of a stored record, high byte first. The words start at byte 20, so word 1 is bytes
// 22 and 23.
quint16 word(const quint8* r, int w)
{
  return quint16((r[20 + 2 * w] << 8) | r[21 + 2 * w]);
}
// A tempo entry packs the role in its high byte and the partner's offset in its low byte: 0x0405
// is role 4 with partner 5. The type must have a tempo row, since an index of 255 names none;
// callers ask fx_isTempoType first.
int role(int type, int o)
{
  return fx_prmAdrTempo[fx_type[type].tempoIndex][o] >> 8;
}
int partner(int type, int o)
{
  return fx_prmAdrTempo[fx_type[type].tempoIndex][o] & 0xFF;
}

// Parameter words within the ranges of the type's records, two-word parameters joined.
void expectWordsInRange(int type, const quint16* words, const char* what)
{
  for (int o = 0; o < fx_type[type].prmCount; ++o) {
    const quint16 e = FxTables::entry(type, o);
    // Without a record there is no range to check, and a second word has already been judged
    // together with its first.
    if (e >= kFxNumPrmCtl || FxTables::isSecondWord(type, o))
      continue;
    const FX_PRMCTL& r = fx_prmCtl[e];
    // Both helpers extend the sign only where the record's minimum is below 0, so 0x3FE2 counts as
    // -30 there and as 16354 elsewhere.
    const qint32 v = isTwoWord(e) ? fxTwoWordValue(r, words[o], words[o + 1]) : fxWordValue(r, words[o]);
    EXPECT_LE(v, r.max) << what << " type " << type << " offset " << o;
    EXPECT_GE(v, r.min) << what << " type " << type << " offset " << o;
    EXPECT_LT(words[o], 0x4000) << what << " type " << type << " offset " << o;
  }
}

}  // namespace

TEST(EffectTables, TypesNameTheirSetCountAndTempoRow)
{
  std::map<int, int> countOfSet;
  for (int t = 0; t < kFxNumTypes; ++t) {
    const FX_TYPE& ty = fx_type[t];
    EXPECT_EQ(std::strlen(ty.name), 16u) << t;
    EXPECT_LT(ty.prmSet, kFxNumPrmSets) << t;
    EXPECT_GE(ty.prmCount, 1) << t;
    EXPECT_LE(ty.prmCount, kFxNumWords) << t;
    EXPECT_TRUE(ty.tempoIndex < kFxNumTempoRows || ty.tempoIndex == 255) << t;
    EXPECT_EQ(
        ty.last,
        (t == FxType::kReverb51 || t == FxType::kOctaReverb || t == FxType::kComp51 || t == FxType::kCompand51) ? 4 : 1)
        << t;
    // Types sharing a set share its count.
    auto [it, fresh] = countOfSet.emplace(ty.prmSet, ty.prmCount);
    // emplace keeps an existing entry, so for a set seen before, the iterator still holds the
    // count of the first type that used it.
    if (!fresh) {
      EXPECT_EQ(it->second, ty.prmCount) << t;
    }
  }
  EXPECT_EQ(countOfSet.size(), size_t(kFxNumPrmSets)) << "every set is some type's";
  std::set<int> rows;
  for (int t = 0; t < kFxNumTypes; ++t)
    if (fx_type[t].tempoIndex != 255)
      rows.insert(fx_type[t].tempoIndex);
  // As each index is below kFxNumTempoRows, this many different ones means that no tempo row is
  // left unused.
  EXPECT_EQ(rows.size(), size_t(kFxNumTempoRows));
}

TEST(EffectTables, RecordsHaveTheirKindByTheirCodeAndStayInsideTheirTables)
{
  for (int i = 0; i < kFxNumPrmCtl; ++i) {
    SCOPED_TRACE(i);
    const FX_PRMCTL& r = fx_prmCtl[i];
    EXPECT_EQ(std::strlen(r.name), 8u);
    EXPECT_EQ(fxFormatWidth(r.format), 6);
    EXPECT_LE(fxFormatDecimals(r.format), 2);
    EXPECT_EQ(r.format & 0xF, 0);
    EXPECT_GT(r.max, 0);
    EXPECT_LE(r.min, 0);
    // A range below 0 fits the two's complement of its words, and no table is indexed by it.
    if (r.min < 0) {
      // Half the span of one 14-bit word is 8192, that of a joined 28-bit pair 2^27. The minimum
      // may equal minus half, but the maximum must stay below half, as in any two's complement.
      const qint32 half = r.max < kFxTwoWordMax ? 0x2000 : 0x8000000;
      EXPECT_GE(r.min, -half);
      EXPECT_LT(r.max, half);
      EXPECT_FALSE(fxFormatTable(r.format));
    }
    EXPECT_TRUE(r.code < kFxNumDisplayCodes || r.code == 255);
    const int kind = fxFormatKind(r.format);
    EXPECT_LE(kind, 6);
    EXPECT_EQ(fxFormatTable(r.format), r.code != 255);
    if (r.code == 45) {
      EXPECT_EQ(kind, 6);
    }
    if (r.code == 36) {
      EXPECT_EQ(kind, 5);
    }
    if (kind == 4) {
      EXPECT_TRUE(r.max >= 12 && r.max <= 14);
    }
    if (r.code == 255) {
      EXPECT_TRUE(kind == 0 || kind == 1 || kind == 4);
    }
    // Every value of the range is handled by its code, inside the code's table.
    if (kind == 0 && fxFormatTable(r.format)) {
      int size = 0;
      ASSERT_NE(fxNumberTable(r.code, &size), nullptr);
      // The table is indexed by value plus offset. A record with a table has no negative minimum,
      // so offset is the lowest index and offset + max the highest.
      EXPECT_LT(r.offset + r.max, size);
      EXPECT_GE(r.offset, 0);
    }
    if (kind == 2 || kind == 3) {
      // Ranges up to 1000 are tried value by value; wider ones are sampled in steps of 997, no
      // further than 300000.
      for (int v = r.min; v <= std::min(r.max, 300000); v += (r.max > 1000 ? 997 : 1)) {
        signed char text[9] = {};
        // The function expects the record's offset to be added already. The text is eight
        // characters and a closing zero.
        const quint32 status = fxPrmFunc(v + r.offset, text, &r, nullptr);
        EXPECT_TRUE(status & FxStatus::kOk) << "value " << v;
        EXPECT_EQ(text[8], 0);
      }
    }
  }
}

TEST(EffectTables, SetEntriesAreRecordsAndSecondWordsFollowTwoWordRecords)
{
  for (int t = 0; t < kFxNumTypes; ++t) {
    SCOPED_TRACE(t);
    const int count = fx_type[t].prmCount;
    for (int o = 0; o < kFxNumWords; ++o) {
      const quint16 e = FxTables::entry(t, o);
      if (o >= count) {
        EXPECT_EQ(e, kFxNoRecord) << o;
        continue;
      }
      EXPECT_TRUE(e < kFxNumPrmCtl || e == kFxNoRecord) << o;
      // The sample record is left out because it sits in the place of a second word itself and
      // needs no word after it.
      if (isTwoWord(e) && e != kFxSampleRecord) {
        ASSERT_LT(o + 1, count);
        const quint16 low = FxTables::entry(t, o + 1);
        EXPECT_TRUE(low == kFxNoRecord || (low == kFxSampleRecord && e >= 139 && e <= 141)) << o;
      }
      // An entry without a record is either a second word or the start of the unused tail, so
      // nothing but empty entries may follow it.
      if (e == kFxNoRecord && !FxTables::isSecondWord(t, o)) {
        for (int k = o; k < kFxNumWords; ++k)
          EXPECT_EQ(FxTables::entry(t, k), kFxNoRecord) << "a hole at " << o;
      }
      if (e == kFxSampleRecord) {
        EXPECT_TRUE(FxTables::isSecondWord(t, o)) << o;
      }
    }
  }
}

TEST(EffectTables, TempoRolesSitOnMatchingRecordsAndPartnersPointBack)
{
  for (int t = 0; t < kFxNumTypes; ++t) {
    if (!fx_isTempoType(t))
      continue;
    SCOPED_TRACE(t);
    bool sync = false;
    for (int o = 0; o < fx_type[t].prmCount; ++o)
      sync = sync || FxTables::entry(t, o) == 39;
    EXPECT_TRUE(sync) << "SYNC in every tempo type";
    for (int o = 0; o < kFxNumWords; ++o) {
      const int r = role(t, o);
      const int p = partner(t, o);
      if (r == 0) {
        EXPECT_EQ(p, 255) << o;
        continue;
      }
      // These checks end the test at once, because both offsets are used as indexes below.
      ASSERT_LT(o, fx_type[t].prmCount);
      ASSERT_LT(p, fx_type[t].prmCount) << o;
      const quint16 e = FxTables::entry(t, o);
      switch (r) {
      case 1:
        EXPECT_FALSE(isTwoWord(e)) << o;
        EXPECT_STREQ(fx_prmCtl[e].unit, "ms") << o;
        EXPECT_EQ(role(t, p), 4) << o;
        EXPECT_EQ(partner(t, p), o);
        break;
      // A two-word delay takes role 2 on its first word and role 3 on its second. Its note, role
      // 5, points back to the first word only.
      case 2:
        EXPECT_TRUE(isTwoWord(e)) << o;
        EXPECT_EQ(role(t, o + 1), 3) << o;
        EXPECT_EQ(role(t, p), 5) << o;
        EXPECT_EQ(partner(t, p), o);
        break;
      // The second word repeats the partner of the first, so either word leads to the same note.
      case 3:
        EXPECT_EQ(e, kFxNoRecord) << o;
        EXPECT_EQ(role(t, o - 1), 2) << o;
        EXPECT_EQ(p, partner(t, o - 1));
        break;
      case 4:
      case 5:
      case 9:
        EXPECT_EQ(fxFormatKind(fx_prmCtl[e].format), 4) << o;
        EXPECT_EQ(partner(t, p), o) << o;
        // Note roles map back to the parameter they replace: 4 to 1, 5 to 2 and 9 to 6.
        EXPECT_EQ(role(t, p), r == 4 ? 1 : r == 5 ? 2 : 6) << o;
        break;
      case 6:
        EXPECT_EQ(fx_prmCtl[e].code, 8) << o;
        // Only the partner's role is checked here, not that it points back, so several parameters
        // may share one note. The note's own partner must point back to it, as the case above
        // demands.
        EXPECT_EQ(role(t, p), 9) << o;
        break;
      default:
        ADD_FAILURE() << "role " << r << " at " << o;
      }
    }
  }
}

TEST(EffectTables, PositionRowsAndTheirInverseRoundTrip)
{
  for (int t = 0; t < kFxNumTypes; ++t) {
    SCOPED_TRACE(t);
    const int count = fx_type[t].prmCount;
    std::map<int, int> seen;
    for (int p = 0; p < kFxNumWords; ++p) {
      const int o = fxDispToAdrOfsTbl[t][p];
      if (o == kFxNoPosition)
        continue;
      ++seen[o];
      // Type 10 has positions that name offsets past its count; they have no record to convert
      // back from.
      if (t == 10 && o >= count)
        continue;
      ASSERT_LT(o, count) << p;
      // Converting the offset back must give the position it came from.
      FX_ADR2POS back{};
      fx_AdrToDispPos(&back, t, o);
      if (FxTables::entry(t, o) == kFxSampleRecord) {
        EXPECT_EQ(back.pos2, p) << "a sample count shows at the second position";
      } else {
        EXPECT_EQ(back.pos, p);
      }
      if (FxTables::entry(t, o) == kFxOutLevelRecord) {
        EXPECT_EQ(p, 31);
      }
    }
    for (int o = 0; o < count; ++o) {
      const quint16 e = FxTables::entry(t, o);
      const bool sub = (t == FxType::kEqualizer448 && o == 26);
      if (e == kFxNoRecord || sub)
        continue;
      // An offset no position names reads as 0 from the map, so a missing parameter fails here
      // just like one shown twice.
      EXPECT_EQ(seen[o], 1) << "offset " << o << " shown once";
    }
    if (t == FxType::kMBandDyna || t == FxType::kComp51 || t == FxType::kCompand51) {
      // Offset 29 stands at position 81 and offset 31 at 83.
      for (int o = 29; o <= 31; ++o)
        EXPECT_EQ(fxAdrOfsToPosTbl[t][o], 81 + o - 29);
    }
  }
  EXPECT_EQ(fxAdrOfsToPosTbl[84][26], 87);
}

TEST(EffectTables, OutputLevelTableAgreesWithTheSets)
{
  for (quint32 t = 0; t < kNumOutLvlTypes; ++t) {
    SCOPED_TRACE(t);
    int found = -1;
    for (int o = 0; o < fx_type[t].prmCount; ++o)
      if (FxTables::entry(int(t), o) == kFxOutLevelRecord)
        found = o;
    if (OutLvlParamTable[t] == 0) {
      EXPECT_EQ(found, -1);
    } else {
      // The table holds element parameter numbers, which lie 16 above the word offsets: an entry
      // of 41 means offset 25. That leaves 0 free to mark a type without an output level.
      EXPECT_EQ(found, int(OutLvlParamTable[t]) - 16);
    }
  }
}

TEST(EffectTables, DefaultRecordsAreTypedCheckedAndInRange)
{
  // Fixed checksums of three records. Comparing a record with its own recomputed sum would not
  // notice a changed record whose sum was changed along with it.
  const std::map<int, quint16> given = {{0, 0x0ACD}, {7, 0xE927}, {41, 0xCD07}};
  for (int t = 0; t < kFxNumDefaultRecords; ++t) {
    SCOPED_TRACE(t);
    const quint8* r = EffParamDefaultData[t].data();
    EXPECT_EQ(r[85], t);
    // The checksum is stored high byte first in the two bytes after the type number.
    EXPECT_EQ(quint16((r[86] << 8) | r[87]), mem_CalcCheckSum(r, kFxRecordBytes));
    EXPECT_LE(r[19], 4);
    quint16 words[kFxNumWords];
    for (int w = 0; w < kFxNumWords; ++w)
      words[w] = word(r, w);
    const bool blank =
        (t >= FxType::kFirstSurround && t <= FxType::kLastSurround) || t == FxType::kComp51 || t == FxType::kCompand51;
    // These types have a record with its type and checksum but no name or words: bytes 0 to 83 are
    // all 0.
    if (blank) {
      for (int b = 0; b < 84; ++b)
        EXPECT_EQ(r[b], 0) << b;
    } else {
      for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(r[i] >= 32 && r[i] < 127) << i;
      expectWordsInRange(t, words, "default");
    }
    auto it = given.find(t);
    if (it != given.end()) {
      EXPECT_EQ(quint16((r[86] << 8) | r[87]), it->second);
    }
  }
}

TEST(EffectTables, FactoryProgramsTakeOrVaryTheirTypesDefaultRecord)
{
  int same = 0;
  for (quint32 n = 0; n < kNumEffectPresets; ++n) {
    SCOPED_TRACE(n + 1);
    const quint8* p = EffDefault.data() + n * kEffectRecordBytes;
    const int type = p[85];
    // The type read from the program selects the default record next, so a value past the table
    // has to stop the test.
    ASSERT_LT(type, kFxNumDefaultRecords);
    const quint8* d = EffParamDefaultData[type].data();
    quint16 words[kFxNumWords];
    for (int w = 0; w < kFxNumWords; ++w)
      words[w] = word(p, w);
    expectWordsInRange(type, words, "program");
    // A program that keeps the default's 16-byte name must keep its words and bytes 19 and 84 too.
    // One with another name is held only to the ranges.
    if (std::memcmp(p, d, 16) == 0) {
      ++same;
      EXPECT_EQ(std::memcmp(p + 20, d + 20, 64), 0) << "one source for the words";
      EXPECT_EQ(p[19], d[19]);
      EXPECT_EQ(p[84], d[84]);
    }
  }
  // Guards against the comparison above passing because hardly any name matched.
  EXPECT_GE(same, 70);
}

// The words a unit takes with an add-on type (which has no factory record) lie inside the type's
// ranges, a word below 0 as its 14-bit two's complement.
TEST(EffectTables, AddOnStartingWordsAreInRange)
{
  for (int type = kFxFirstAddOnType; type < kFxNumTypes; ++type) {
    SCOPED_TRACE(type);
    quint16 words[kFxNumWords] = {};
    // Without starting words the range check would only see the zeros the array was filled with,
    // so a refusal ends the test.
    ASSERT_TRUE(FxTypeStart::words(type, words));
    expectWordsInRange(type, words, "start");
  }
}
