// Every place where a display code of the effect parameters changes how it writes a value, tried
// one below, at and one above: where the decimals change, where a special text takes over, where a
// time changes its unit, and the ends of every table. The texts are written out as the device shows
// them; the numbers behind those that fall between the telling values are the device's own table
// entries (noted beside each).
#include "EffectTexts.h"

#include <string>
#include <utility>

namespace {

constexpr quint32 kShown = 1;
constexpr quint32 kNoText = 4;  // a value outside the code's table
constexpr quint32 kInfiniteRatio = 513;

struct CodeCase {
  int code;
  int value;
  int decimals;
  const char* unit;
  quint32 status;
  const char* text;  // for a value the code does not show: what the field held before ("abcdefgh")
};

struct RecordCase {
  int record;
  int stored;
  quint32 status;
  const char* text;
};

}  // namespace

class FormatBoundaries : public Formats {
protected:
  void expectCodes(std::initializer_list<CodeCase> cases)
  {
    for (const CodeCase& c : cases) {
      const FX_PRMCTL r = codeRecord(c.code, c.decimals, c.unit);
      signed char text[9] = "abcdefgh";
      const quint32 status = fxPrmFunc(c.value, text, &r, elements());
      EXPECT_EQ(std::make_pair(status, field(text)), std::make_pair(c.status, std::string(c.text)))
          << "code " << c.code << " value " << c.value;
    }
  }
  void expectRecords(std::initializer_list<RecordCase> cases)
  {
    for (const RecordCase& c : cases)
      EXPECT_EQ(show(c.record, c.stored), std::make_pair(c.status, std::string(c.text)))
          << "record " << c.record << " stored " << c.stored;
  }
};

TEST_F(FormatBoundaries, LicensedRatioDecimalsChangeAfter85And114AndTheLastIsInfinite)
{
  // 0 to 85 with 2 decimals (1.00 to 9.50), 86 to 114 with 1 (10.0 to 90.0), 115 to 119 with none
  // (100 to 500), 120 infinite. Entries 84, 87, 113 and 116 are 940, 110, 850 and 200.
  // clang-format off
  expectCodes({
      {68, -1, 0, "  ", kNoText, "abcdefgh"},
      {68, 0, 0, "  ", kShown, "  1.00  "},
      {68, 84, 0, "  ", kShown, "  9.40  "},
      {68, 85, 0, "  ", kShown, "  9.50  "},
      {68, 86, 0, "  ", kShown, "  10.0  "},
      {68, 87, 0, "  ", kShown, "  11.0  "},
      {68, 113, 0, "  ", kShown, "  85.0  "},
      {68, 114, 0, "  ", kShown, "  90.0  "},
      {68, 115, 0, "  ", kShown, "   100  "},
      {68, 116, 0, "  ", kShown, "   200  "},
      {68, 119, 0, "  ", kShown, "   500  "},
      {68, 120, 0, "  ", kInfiniteRatio, "abcdefgh"},
      {68, 121, 0, "  ", kNoText, "abcdefgh"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, BrandedCompressorLevelDecimalsChangeAfter4AndTheLastIsZero)
{
  // Entries 0 to 4 in 0.1 dB (1800, 1380, 1200, 1094, 1019), 5 to 199 in 0.01 dB (9612, 9290, ...,
  // 13, 13), 200 is 0.
  // clang-format off
  expectCodes({
      {52, -1, 0, "dB", kNoText, "abcdefgh"},
      {52, 0, 0, "dB", kShown, "-180.0dB"},
      {52, 3, 0, "dB", kShown, "-109.4dB"},
      {52, 4, 0, "dB", kShown, "-101.9dB"},
      {52, 5, 0, "dB", kShown, "-96.12dB"},
      {52, 6, 0, "dB", kShown, "-92.90dB"},
      {52, 198, 0, "dB", kShown, "- 0.13dB"},
      {52, 199, 0, "dB", kShown, "- 0.13dB"},
      {52, 200, 0, "dB", kShown, "     0dB"},
      {52, 201, 0, "dB", kNoText, "abcdefgh"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, AttackTimesLoseADecimalAtTenMilliseconds)
{
  // Branded: 0 to 104 in µs (22 ... 9283, 9844), 105 to 200 in 0.01 ms (1009, 1026 ... 5040).
  // Licensed: 0 to 213 in µs (10 ... 9513, 9826), 214 to 283 in 0.01 ms (1012, 1043 ... 8000).
  // clang-format off
  expectCodes({
      {54, -1, 0, "ms", kNoText, "abcdefgh"},
      {54, 0, 0, "ms", kShown, " 0.022ms"},
      {54, 103, 0, "ms", kShown, " 9.283ms"},
      {54, 104, 0, "ms", kShown, " 9.844ms"},
      {54, 105, 0, "ms", kShown, " 10.09ms"},
      {54, 106, 0, "ms", kShown, " 10.26ms"},
      {54, 200, 0, "ms", kShown, " 50.40ms"},
      {54, 201, 0, "ms", kNoText, "abcdefgh"},
      {66, -1, 0, "ms", kNoText, "abcdefgh"},
      {66, 0, 0, "ms", kShown, " 0.010ms"},
      {66, 212, 0, "ms", kShown, " 9.513ms"},
      {66, 213, 0, "ms", kShown, " 9.826ms"},
      {66, 214, 0, "ms", kShown, " 10.12ms"},
      {66, 215, 0, "ms", kShown, " 10.43ms"},
      {66, 283, 0, "ms", kShown, " 80.00ms"},
      {66, 284, 0, "ms", kNoText, "abcdefgh"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, HoldTimeTablesSplitAt52And180AndEndAt215)
{
  // Hold times in 0.01 ms at 44.1 kHz: 50 160, 51 175, 52 184, 53 192, 178 42257, 179 44120,
  // 180 46440, 181 48490, 215 210310; at 96 kHz: 51 80, 52 85, 53 88, 179 20268, 180 21330,
  // 181 22280, 215 96610.
  const struct {
    int value;
    const char *at44, *at96;
    // clang-format off
  } cases[] = {
      {50, " 1.60ms ", " 0.74ms "},
      {51, " 1.75ms ", " 0.80ms "},
      {52, " 1.84ms ", " 0.85ms "},
      {53, " 1.92ms ", " 0.88ms "},
      {178, "  422ms ", "  194ms "},
      {179, "  441ms ", "  202ms "},
      {180, "  464ms ", "  213ms "},
      {181, "  484ms ", "  222ms "},
      {215, "  2.10s ", "  966ms "},
  };
  // clang-format on
  for (const auto& c : cases) {
    setRate(0);
    EXPECT_EQ(show(12, c.value), std::make_pair(kShown, std::string(c.at44))) << c.value;
    setRate(3);
    EXPECT_EQ(show(12, c.value), std::make_pair(kShown, std::string(c.at96))) << c.value;
  }
  for (int value : {-1, 216})
    for (int rate : {0, 3}) {
      setRate(rate);
      EXPECT_EQ(show(12, value).first, kNoText) << value << " at rate code " << rate;
    }
}

TEST_F(FormatBoundaries, HoldTimeTextChangesItsFormAtTenMillisecondsOneHundredAndOneSecond)
{
  // At 44.1 kHz: 91 990, 92 1034 (below and above 1000); 144 9745, 145 10175 (10000); 166 25179,
  // 167 26289 (whole milliseconds of 251 and 262: the digit table ends at 255); 197 96720,
  // 198 100980 (100000).
  setRate(0);
  expectRecords({
      {12, 91, kShown, " 9.90ms "},
      {12, 92, kShown, " 10.3ms "},
      {12, 144, kShown, " 97.4ms "},
      {12, 145, kShown, "  101ms "},
      {12, 166, kShown, "  251ms "},
      {12, 167, kShown, "  262ms "},
      {12, 197, kShown, "  967ms "},
      {12, 198, kShown, "  1.00s "},
  });
  // At 96 kHz: 109 989, 110 1032.
  setRate(3);
  expectRecords({{12, 109, kShown, " 9.89ms "}, {12, 110, kShown, " 10.3ms "}});
}

TEST_F(FormatBoundaries, DecayTimeTextChangesItsFormAtOneAndTenSeconds)
{
  // Decay in ms at 44.1 kHz: 79 964, 80 1028, 123 9921, 124 10353, 159 46063; at 96 kHz: 91 958,
  // 92 1022, 141 9820, 142 10248.
  setRate(0);
  EXPECT_EQ(show(13, -1).first, kNoText);
  expectRecords({
      {13, 79, kShown, "  964ms "},
      {13, 80, kShown, "  1.02s "},
      {13, 123, kShown, "  9.92s "},
      {13, 124, kShown, "  10.3s "},
      {13, 159, kShown, "  46.0s "},
  });
  EXPECT_EQ(show(13, 160).first, kNoText);
  setRate(3);
  expectRecords({
      {13, 91, kShown, "  958ms "},
      {13, 92, kShown, "  1.02s "},
      {13, 141, kShown, "  9.82s "},
      {13, 142, kShown, "  10.2s "},
  });
}

TEST_F(FormatBoundaries, EachRateCodeReadsTheTimesOfItsRate)
{
  // The hold time of 180 is 46440 at 44.1 kHz, 42670 at 48 kHz, 23220 at 88.2 kHz and 21330 at
  // 96 kHz.
  const char* const texts[] = {"  464ms ", "  426ms ", "  232ms ", "  213ms "};
  for (int code = 0; code < 4; ++code) {
    setRate(code);
    EXPECT_EQ(show(12, 180), std::make_pair(kShown, std::string(texts[code]))) << code;
  }
}

TEST_F(FormatBoundaries, SpecialTextsTakeOverAtTheirValueOnly)
{
  // clang-format off
  expectRecords({
      // GATE LVL: 0 is OFF, then value - 61 dB.
      {10, 0, kShown, "   OFF  "}, {10, 1, kShown, "-   60dB"}, {10, 2, kShown, "-   59dB"},
      {10, 60, kShown, "-    1dB"}, {10, 61, kShown, "     0dB"},
      // HPF: 0 is Thru, then frequency entry value + 4 (21.2 Hz, 22.4 Hz; 104 gives entry 108, 8.00 kHz).
      {8, 0, kShown, "  Thru  "}, {8, 1, kShown, " 21.2 Hz"}, {8, 2, kShown, " 22.4 Hz"},
      {8, 104, kShown, " 8.00kHz"},
      // LPF: the record's maximum 101 is Thru, below it frequency entry value + 20 (15.0 kHz, 16.0 kHz).
      {9, 99, kShown, " 15.0kHz"}, {9, 100, kShown, " 16.0kHz"}, {9, 101, kShown, "  Thru  "},
      // CEILING: display 1 (its top) is OFF, below it the value in dB.
      {188, 59, kShown, "-    1dB"}, {188, 60, kShown, "     0dB"}, {188, 61, kShown, "   OFF  "},
      // The reverb's LPF: 60 (26 stored plus the offset 34) is Thru, below it the 1/6-octave table.
      {212, 0, kShown, " 1.00kHz"}, {212, 24, kShown, " 16.0kHz"}, {212, 25, kShown, " 18.0kHz"},
      {212, 26, kShown, "  Thru  "},
  });
  // clang-format on
  // The reverb's HPF: 0 is Thru, then the 1/6-octave table.
  // clang-format off
  expectCodes({
      {42, 0, 0, "Hz", kShown, "  Thru  "}, {42, 1, 0, "Hz", kShown, " 22.0 Hz"}, {42, 2, 0, "Hz", kShown, " 25.0 Hz"},
      {42, 60, 0, "Hz", kShown, " 20.0kHz"}, {42, 61, 0, "Hz", kNoText, "abcdefgh"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, SignsOfSignedCodesChangeAtZero)
{
  // clang-format off
  expectCodes({
      // EQ G: value x 5 with the record's decimals, a sign at position 0.
      {11, -1, 1, "dB", kShown, "-  0.5dB"},
      {11, 0, 1, "dB", kShown, "   0.0dB"},
      {11, 1, 1, "dB", kShown, "+  0.5dB"},
      // REC BIAS: the magnitude of value x 5 with 2 decimals, a sign at position 0.
      {57, -1, 0, "  ", kShown, "- 0.05  "},
      {57, 0, 0, "  ", kShown, "  0.00  "},
      {57, 1, 0, "  ", kShown, "+ 0.05  "},
      // THRE.: value x 2 - 600, a minus sign only.
      {64, 299, 1, "dB", kShown, "-  0.2dB"},
      {64, 300, 1, "dB", kShown, "   0.0dB"},
      {64, 301, 1, "dB", kShown, "   0.2dB"},
      // OUTPUT: value x 2 - 200, a minus sign only.
      {69, 99, 1, "dB", kShown, "-  0.2dB"},
      {69, 100, 1, "dB", kShown, "   0.0dB"},
      {69, 101, 1, "dB", kShown, "   0.2dB"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, EveryStringTableEndsWhereItsListEnds)
{
  // The first and the last text of every string table of the display codes, and nothing before
  // the first or after the last. A string table writes the six value characters only: the unit's
  // two keep what they held ("gh" of "abcdefgh").
  const struct {
    int code;
    int count;
    const char *first, *last;
    // clang-format off
  } tables[] = {
      {6, 8, "S-Hallgh", "Type-Bgh"},   {7, 2, "   OFFgh", "    ONgh"},   {9, 3, "  Sinegh", "Squaregh"},
      {16, 8, "     2gh", "    16gh"}, {17, 5, " L<->Rgh", "Turn Rgh"},
      {18, 2, "    UPgh", "  DOWNgh"},  {19, 127, "   L63gh", "   R63gh"}, {20, 2, "  STOPgh", " STARTgh"},
      {21, 2, "  SLOWgh", "  FASTgh"},  {22, 2, "   OSCgh", "  SELFgh"},  {23, 2, " INPUTgh", "  MIDIgh"},
      {24, 3, "   LPFgh", "   BPFgh"},  {25, 5, "  DST1gh", "CRUNCHgh"},  {26, 10, "STK-M1gh", "  FLATgh"},
      {29, 2, "MANUALgh", " AUTO gh"},  {30, 3, "MOMENTgh", " INPUTgh"},  {31, 63, "   OFFgh", "   ALLgh"},
      {32, 4, "  Hallgh", " Plategh"},  {33, 127, "   F63gh", "   R63gh"}, {34, 3, "   OFFgh", "INVERTgh"},
      {35, 9, "   OFFgh", "  MIDIgh"},  {36, 16, "   1:1gh", "  oo:1gh"}, {37, 4, "   5.1gh", "   2+2gh"},
      {38, 2, "-  6dBgh", "- 12dBgh"},  {40, 2, "  Softgh", "  Hardgh"},  {46, 32, " THRU gh", "1.0kHzgh"},
      {47, 23, "1.0kHzgh", " THRU gh"}, {48, 4, " HALL gh", " PLATEgh"}, {50, 2, "MANUALgh", " AUTO gh"},
      {51, 3, " L-->Rgh", " L<->Rgh"},  {53, 5, "   2:1gh", "  20:1gh"},  {56, 4, "Swss70gh", "Amer70gh"},
      {58, 2, "   15igh", "   30igh"},  {59, 2, "   Oldgh", "   Newgh"},  {60, 4, " HPF-2gh", " LSH-2gh"},
      {61, 4, " LPF-2gh", " HSH-2gh"},  {63, 61, "  0.50gh", " 16.00gh"}, {65, 3, "  SOFTgh", "  HARDgh"},
  };
  // clang-format on
  for (const auto& t : tables) {
    // clang-format off
    expectCodes({
        {t.code, -1, 0, "  ", kNoText, "abcdefgh"},
        {t.code, 0, 0, "  ", kShown, t.first},
        {t.code, t.count - 1, 0, "  ", kShown, t.last},
        {t.code, t.count, 0, "  ", kNoText, "abcdefgh"},
    });
    // clang-format on
  }
  // The middle of the pan tables and of the note table, where their texts change.
  // clang-format off
  expectCodes({
      {19, 62, 0, "  ", kShown, "    L1gh"}, {19, 63, 0, "  ", kShown, "CENTERgh"}, {19, 64, 0, "  ", kShown, "    R1gh"},
      {33, 62, 0, "  ", kShown, "    F1gh"}, {33, 63, 0, "  ", kShown, "CENTERgh"}, {33, 64, 0, "  ", kShown, "    R1gh"},
      {31, 1, 0, "  ", kShown, "   C 1gh"}, {31, 2, 0, "  ", kShown, "   C#1gh"}, {31, 61, 0, "  ", kShown, "   C 6gh"},
      // EQ Q writes its unit: the last 6 of the 7 characters of an entry.
      {12, -1, 0, "  ", kNoText, "abcdefgh"}, {12, 0, 0, "  ", kShown, "  10.0  "},
      {12, 40, 0, "  ", kShown, "  0.10  "}, {12, 41, 0, "  ", kShown, ".SHELF  "},
      {12, 44, 0, "  ", kShown, "   HPF  "}, {12, 45, 0, "  ", kNoText, "abcdefgh"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, FrequencyTablesEndAt40kHzAnd20kHz)
{
  // The R40 series from 16 Hz (entry 0) to 40 kHz (entry 136); the 1/6-octave table from 20 Hz
  // (entry 0) to 20 kHz (entry 60).
  // clang-format off
  expectCodes({
      {62, -1, 0, "Hz", kNoText, "abcdefgh"},
      {62, 0, 0, "Hz", kShown, " 16.0 Hz"},
      {62, 1, 0, "Hz", kShown, " 17.0 Hz"},
      {62, 31, 0, "Hz", kShown, " 95.0 Hz"},
      {62, 32, 0, "Hz", kShown, "  100 Hz"},
      {62, 135, 0, "Hz", kShown, " 37.5kHz"},
      {62, 136, 0, "Hz", kShown, " 40.0kHz"},
      {62, 137, 0, "Hz", kNoText, "abcdefgh"},
      {44, -1, 0, "Hz", kNoText, "abcdefgh"},
      {44, 0, 0, "Hz", kShown, " 20.0 Hz"},
      {44, 13, 0, "Hz", kShown, " 90.0 Hz"},
      {44, 14, 0, "Hz", kShown, "  100 Hz"},
      {44, 33, 0, "Hz", kShown, "  900 Hz"},
      {44, 34, 0, "Hz", kShown, " 1.00kHz"},
      {44, 53, 0, "Hz", kShown, " 9.00kHz"},
      {44, 54, 0, "Hz", kShown, " 10.0kHz"},
      {44, 60, 0, "Hz", kShown, " 20.0kHz"},
      {44, 61, 0, "Hz", kNoText, "abcdefgh"},
  });
  // clang-format on
}

TEST_F(FormatBoundaries, BrandedReverbTimeScalesBelowAndAboveItsRoomSize)
{
  // Type 52: k = 30 - room size; 0.965 to the power k above 0, 1.035 to the power -k otherwise.
  // Value 20 is 2.3 s: k = 1 gives 2.22 s, k = 0 2.30 s, k = -1 2.38 s.
  const struct {
    int type, room;
    quint32 status;
    const char* text;
  } cases[] = {
      {52, 29, kShown, "  2.22s "}, {52, 30, kShown, "  2.30s "}, {52, 31, kShown, "  2.38s "},
      {53, 19, kShown, "  2.30s "}, {54, 15, kShown, "  2.30s "}, {51, 30, 2, "abcdefgh"},
      {55, 30, 2, "abcdefgh"},
  };
  for (const auto& c : cases) {
    FX_PRM prm{};
    prm.fxType = quint8(c.type);
    prm.values[5] = c.room;
    signed char text[9] = "abcdefgh";
    EXPECT_EQ(fx_sprevRT(20, text, &fx_prmCtl[206], &prm), c.status) << c.type << "/" << c.room;
    EXPECT_EQ(field(text), c.text) << c.type << "/" << c.room;
  }
  // The table of reverb times ends at its 84th entry.
  FX_PRM prm{};
  prm.fxType = 52;
  prm.values[5] = 30;
  signed char text[9] = {};
  EXPECT_EQ(fx_sprevRT(83, text, &fx_prmCtl[206], &prm), kShown);
  EXPECT_EQ(fx_sprevRT(84, text, &fx_prmCtl[206], &prm), kNoText);
  EXPECT_EQ(fx_sprevRT(-1, text, &fx_prmCtl[206], &prm), kNoText);
}
