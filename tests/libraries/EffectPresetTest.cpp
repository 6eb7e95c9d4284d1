// The effect library's factory programs: titles, types, colours, mix, parameter words and
// checksums, and the structural facts of its tables and of its bookkeeping elements.

#include "LibraryFixture.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/library/LibraryKinds.h"

namespace {

// clang-format off
const char* const kTitles[122] = {
    "ZOLAN LARGE HALL",
    "ZOLAN MED HALL",
    "ZOLAN SMALL HALL",
    "ZOLAN TINY HALL",
    "ZOLAN WARM HALL",
    "ZOLAN BRITE HALL",
    "ZOLAN HUGE HALL",
    "AMBIENCE",
    "STEREO HALL",
    "VOCAL CHAMBER",
    "BRIGHT HALL",
    "BREATHY REVERB",
    "CONCERT HALL",
    "REVERB FLANGE",
    "REVERB STAGE",
    "ZOLAN VOCAL PLT",
    "ZOLAN BRIGHT PLT",
    "ZOLAN SNARE PLT",
    "VOCAL PLATE",
    "ECHO ROOM 1",
    "ECHO ROOM 2",
    "PRESENCE REVERB",
    "ARENA",
    "THIN PLATE",
    "OLD PLATE",
    "DARK PLATE",
    "ZOLAN CHAMBER",
    "ZOLAN WOOD ROOM",
    "ZOLAN WARM ROOM",
    "ZOLAN LARGE ROOM",
    "ZOLAN MED ROOM",
    "ZOLAN SMALL ROOM",
    "ZOLAN SLAP ROOM",
    "FAT REFLECTIONS",
    "BIG SNARE",
    "BAMBOO ROOM",
    "REFLECTIONS",
    "STONE ROOM",
    "CONCRETE ROOM",
    "REVERSE PURPLE",
    "FULL METAL GATE",
    "REVERSE GATE",
    "DRUM MACH. AMB S",
    "DRUM MACH. AMB L",
    "ELECT.SNR PLATE",
    "MONO DELAY",
    "120 BPM MONO DDL",
    "120 BPM X-DDL",
    "STEREO DELAY",
    "DELAY L,C,R",
    "KARAOKE ECHO",
    "GOOD OL P.CHANGE",
    "VOCAL SHIFT",
    "STEREO PITCH",
    "PITCH SLAP",
    "HALO COMB",
    "GRUMPY FLUTTER",
    "TAVEK ON THE 12",
    "BOTTOM WHACKER",
    "VOICE DOUBLER",
    "SYMPHONIC",
    "REV+SYMPHONIC",
    "DETUNE CHORUS",
    "CHORUS & REVERB",
    "BASS CHORUS",
    "STEREO PHASING",
    "CLASSY GLASSY",
    "SILKY SWEEP",
    "UP DOWN FLANGE",
    "TREMOLO",
    "ROTARY SPEAKER",
    "AUTO PAN",
    "PHASER",
    "RING MODULATION",
    "MOD FILTER",
    "DYNA FLANGE",
    "DYNA PHASER",
    "DYNA FILTER",
    "M. BAND DYNA",
    "MULTI FILTER",
    "FILTERED VOICE",
    "DISTORTION",
    "AMP SIMULATOR",
    "DIST->FLANGE",
    "DIST->DELAY",
    "REV->CHORUS",
    "REV+FLANGE",
    "REV->SYMPHONIC",
    "REV->PAN",
    "DELAY+ER 1",
    "DELAY+ER 2",
    "DELAY->ER 1",
    "DELAY->ER 2",
    "DELAY+REV",
    "DELAY->REV",
    "RESO DRONE",
    "FREEZE",
    "REV 1 HALL",
    "REV 2 ROOM",
    "REV 3 VOCAL",
    "REV 4 PLATE",
    "EARLY REF 1",
    "EARLY REF 2",
    "DELAY L,R",
    "STEREO ECHO",
    "STEREO FLANGE A",
    "STEREO FLANGE B",
    "CHORUS A",
    "CHORUS B",
    "STEREO PHASING",
    "TREMOLO",
    "SYMPHONIC",
    "GATE REVERB",
    "REVERSE GATE",
    "REVERB & GATE",
    "PITCH CHANGE A",
    "PITCH CHANGE B",
    "PITCH CHANGE C",
    "PITCH CHANGE D",
    "FREEZE A",
    "FREEZE B",
    "PAN"};
// clang-format on

quint8 expectedColour(int n)
{
  // The colour follows the program number alone: 1 to 45 give 3, 46 to 51 give 4, 52 to 77 give 2,
  // 78 to 97 give 1 and the rest 0. Moving a program across one of these borders changes the
  // colour expected of it.
  return n <= 45 ? 3 : n <= 51 ? 4 : n <= 77 ? 2 : n <= 97 ? 1 : 0;
}

}  // namespace

using EffectPresets = EffectLibraryModel;

TEST_F(EffectPresets, TitlesTypesColoursAndMix)
{
  ASSERT_EQ(lib->GetNumLibrary(), 222u);
  ASSERT_EQ(lib->GetDataSize(), 88u);
  // Programs count from 1, because number 0 is the undo entry; hence the n - 1 into the titles.
  for (int n = 1; n <= 122; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(lib->HasValidData(quint16(n)));
    EXPECT_EQ(title(quint16(n)), padded(kTitles[n - 1]));
    const std::vector<quint8> r = record(quint16(n));
    EXPECT_EQ(r[16], 0);  // version 0
    EXPECT_EQ(r[17], 0);
    EXPECT_EQ(r[18], 0);  // attribute 0
    EXPECT_EQ(lib->GetTovraLcdBack(quint16(n)), expectedColour(n));
    qint32 mix = 0, type = 0;
    // Parameter 48 is the mix and 49 the type. In the record they are bytes 84 and 85, right after
    // the 32 parameter words that fill bytes 20 to 83, and the two reads are compared with those
    // bytes below.
    ASSERT_EQ(lib->ExtractIndParam(quint16(n), 87, 48, &mix), kMemNoError);
    ASSERT_EQ(lib->ExtractIndParam(quint16(n), 87, 49, &type), kMemNoError);
    // Program 14, REVERB FLANGE, is the only one with a mix other than 100.
    EXPECT_EQ(mix, n == 14 ? 76 : 100);
    EXPECT_EQ(r[84], mix);
    EXPECT_EQ(r[85], type);
    // Types 52, 53 and 54 belong to three fixed runs of programs, and from 98 on the type rises
    // with the number: program 98 has type 55 and program 122 has type 79.
    if (n <= 7)
      EXPECT_EQ(type, 52);
    else if (n >= 27 && n <= 33)
      EXPECT_EQ(type, 53);
    else if (n >= 16 && n <= 18)
      EXPECT_EQ(type, 54);
    else if (n >= 98)
      EXPECT_EQ(type, 55 + (n - 98));
    else {
      // The programs left over must stay out of the numbers from 55 up, which the last 25 programs
      // use one by one.
      EXPECT_LE(type, 54);
      // the types the device cannot place in any unit are not used by a program
      EXPECT_FALSE((type >= FxType::kFirstSurround && type <= FxType::kLastSurround) || type == FxType::kComp51 ||
                   type == FxType::kCompand51)
          << type;
    }
  }
}

TEST_F(EffectPresets, ProgramsWithADefaultRecordTakeItsWordsAndChecksum)
{
  struct Known {
    int number;
    quint16 checksum;
    std::vector<quint16> words;
  };
  // Only the leading words are listed; the loop below expects the rest of the 32 to be zero.
  // Program 46 lists nine, so words 9 to 31 must be 0.
  const Known known[] = {
      {8, 0x0ACD, {300, 25, 1, 11, 5, 100, 0, 92, 250, 50, 0, 10, 209, 30, 75}},
      {46, 0xE927, {0, 3750, 141, 5, 0, 96, 0, 8, 70}},
      {97, 0xCD07, {0, 950, 46, 1000, 1, 0, 0, 15, 16240, 0, 0, 100, 12, 50, 0, 100}},
  };
  for (const Known& k : known) {
    SCOPED_TRACE(k.number);
    const std::vector<quint8> r = record(quint16(k.number));
    for (quint32 w = 0; w < 32; ++w)
      EXPECT_EQ(word(r, w), w < k.words.size() ? k.words[w] : 0) << w;
    EXPECT_EQ(quint16((r[86] << 8) | r[87]), k.checksum);
  }
}

TEST_F(EffectPresets, OtherProgramsKeepTheOutputLevelOfTheirTypesDefaultRecord)
{
  for (int n = 1; n <= 122; ++n) {
    qint32 type = 0;
    ASSERT_EQ(lib->ExtractIndParam(quint16(n), 87, 49, &type), kMemNoError);
    // The table is read only for types below kFirstConsoleOther. For the others, as for a type
    // whose entry is 0, there is no output level to compare and the program is skipped.
    const quint32 out = type < FxType::kFirstConsoleOther ? OutLvlParamTable[quint32(type)] : 0;
    if (out == 0)
      continue;
    const std::vector<quint8> r = record(quint16(n));
    const quint8* d = EffParamDefaultData[quint32(type)].data();
    // Effect parameters start at 16, so parameter 24 is word 8, which stands high byte first at
    // bytes 20 + 2 * 8 = 36 and 37 of the default record.
    const quint32 w = out - 16;
    EXPECT_EQ(word(r, w), quint16((d[20 + 2 * w] << 8) | d[21 + 2 * w])) << n;
  }
}

TEST_F(EffectPresets, PresetsAndTheUndoEntryAreReadOnly)
{
  // A copy of the whole preset table, compared after the attempts to write, since a refusing
  // return code alone does not prove that nothing was written.
  const std::vector<quint8> before(EffDefault.begin(), EffDefault.end());
  // The undo entry, the first preset, one from the middle and the last; 123, tested further down,
  // is the first number that can be written.
  for (quint16 n : {quint16(0), quint16(1), quint16(60), quint16(122)}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(lib->IsReadOnly(n));
    EXPECT_EQ(lib->Store(0, 0, n, 4095), kMemReadOnly);
    EXPECT_EQ(lib->SetTitle(n, T("X"), 4095), kMemReadOnly);
    EXPECT_EQ(lib->SetProtect(n, 1, 4095), kMemReadOnly);
  }
  // The refusals do not share one code: clearing and setting data answer read-only, colour and
  // zero fill answer not available, and copying onto a preset answers out of range. A caller that
  // looks for kMemReadOnly alone would miss some of them.
  EXPECT_EQ(lib->Clear(5, 4095), kMemReadOnly);
  EXPECT_EQ(lib->SetTovraLcdBack(5, 1, 4095), kMemNotAvailable);
  EXPECT_EQ(lib->SetData(5, EffDefault.data(), 88, 4095, 1), kMemReadOnly);
  EXPECT_EQ(lib->FillZero(5), kMemNotAvailable);
  EXPECT_EQ(lib->CopyLibrary(130, 5), kMemOutOfRange);
  EXPECT_FALSE(lib->IsReadOnly(123));
  // Even with writing forced a preset is never written: the table is constant.
  lib->ForceWriteEnable(1);
  // Forcing lifts the flag that IsReadOnly reports, but not the refusal in Store. So a false
  // answer here does not promise that a store will succeed.
  EXPECT_FALSE(lib->IsReadOnly(5));
  EXPECT_EQ(lib->Store(0, 0, 5, 4095), kMemReadOnly);
  // The qualified name calls the base class's Undo directly, past any override, so the base must
  // refuse a preset by itself. Only the sign is checked, not the code.
  EXPECT_LT(lib->CLibraryBase::Undo(0, 0, 5, 4095), 0);
  lib->ForceWriteEnable(0);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), EffDefault.begin()));
  // Reports success for a preset although nothing is written, as the comparison after it shows.
  EXPECT_EQ(lib->SetCheckSum(5, 88), kMemNoError);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), EffDefault.begin()));
}

// Goes to the table directly, not through the library: records lie end to end from index 0, so
// index n is program n + 1.
TEST_F(EffectPresets, EveryPresetRecordChecksAndIsPadded)
{
  for (quint32 n = 0; n < kNumEffectPresets; ++n) {
    const quint8* r = EffDefault.data() + n * kEffectRecordBytes;
    EXPECT_EQ(quint16((r[86] << 8) | r[87]), mem_CalcCheckSum(r, kEffectRecordBytes)) << n;
    for (int i = 0; i < 16; ++i)
      EXPECT_TRUE(r[i] >= 32 && r[i] <= 122) << n;  // within the title characters' range
  }
}

TEST(LibraryTables, KindsAreConsistent)
{
  for (int k = 0; k < kNumLibraryKinds; ++k) {
    const LibraryKindInfo& i = LibraryKindTable[k];
    // The table is indexed by kind, so an entry in the wrong place would hand one library the
    // sizes of another.
    EXPECT_EQ(i.kind, k);
    EXPECT_LE(i.numPreset, i.numLibrary);
    EXPECT_LE(i.currentVersion, i.lastVersion);
    // A kind without numbers has no state element, and a kind with numbers must have one; the two
    // zeros go together.
    EXPECT_EQ(i.numLibrary == 0, i.stateElement == 0) << k;
    EXPECT_LE(i.numberOrigin, 1);
  }
  // Kind 6 is the effect library; its row must agree with the constants that the preset table is
  // cut up by.
  EXPECT_EQ(LibraryKindTable[6].recordBytes, kEffectRecordBytes);
  EXPECT_EQ(LibraryKindTable[6].numPreset, kNumEffectPresets);
  // The output-level parameter of a type is one of the effect parameters.
  for (quint32 t = 0; t < kNumOutLvlTypes; ++t)
    EXPECT_TRUE(OutLvlParamTable[t] == 0 || (OutLvlParamTable[t] >= 16 && OutLvlParamTable[t] <= 47)) << t;
}

TEST_F(EffectPresets, BookkeepingElementsHoldEveryLibraryNumber)
{
  struct Field {
    quint32 element;
    quint32 param;
  };
  const Field fields[] = {{272, 0}, {272, 1}, {272, 5}, {331, 0}, {332, 0}, {333, 0}, {333, 1},
                          {333, 2}, {333, 3}, {334, 3}, {334, 4}, {334, 5}, {323, 0}};
  for (const Field& f : fields) {
    CElement* e = el(f.element);
    EXPECT_LE(e->GetIndParamMin(f.param), 0) << f.element << "/" << f.param;
    // The library has 222 numbers, so the highest is 221. A parameter with a smaller range could
    // not hold the last records' numbers.
    EXPECT_GE(e->GetIndParamMax(f.param), 221) << f.element << "/" << f.param;
  }
  // The undo kind holds the four kinds.
  EXPECT_GE(el(272)->GetIndParamMax(4), 3);
}

TEST_F(EffectPresets, PowerOnLeavesProgramOneInUnitZero)
{
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(unitTitle(), padded("ZOLAN LARGE HALL"));
  EXPECT_EQ(get(87, 49), 52);
  EXPECT_EQ(machineDaw(), 1);
  // Numbers 123 to 221 are the writable ones and start empty; the title read from such a number is
  // a 16-character placeholder, not blanks.
  for (quint16 n = 123; n < 222; ++n)
    EXPECT_FALSE(lib->HasValidData(n)) << n;
  EXPECT_EQ(title(150), "[   No Data!   ]");
}
