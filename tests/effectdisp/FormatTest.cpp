// Value fields of the effect parameter texts: the decimal point, the codes and their tables, and
// the time formats by sampling rate.
#include "EffectTexts.h"

#include "KernelLayer/EffectDisp/data/FxTimeTables.h"
#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"

namespace {

// Checks the eight-character value field of parameter texts: six characters for the value and two
// for the unit. The tests go from the decimal point and the bounded print, through single records
// and display codes, to the raw tables behind them. Records are shown through the fixture, which
// adds the display offset to the stored value, while direct calls pass the display value itself.
// Time texts depend on the rate held by the model, so the rate has to be set before the text is
// asked for.
std::string decimal(int n, int decimals)
{
  signed char text[9] = {};
  sprintf(text, "%6d", n);
  fx_setDecimal(6, decimals, text);
  return std::string(reinterpret_cast<const char*>(text));
}

}  // namespace

TEST(EffectFormats, DecimalPoint)
{
  // The point takes a place of its own and the digits before it move left, so the field stays six
  // wide.
  EXPECT_EQ(decimal(1234, 1), " 123.4");
  EXPECT_EQ(decimal(1234, 2), " 12.34");
  EXPECT_EQ(decimal(5, 1), "   0.5");
  // Missing places are filled with zeros, so 5 with two decimals becomes 0.05.
  EXPECT_EQ(decimal(5, 2), "  0.05");
  EXPECT_EQ(decimal(5, 0), "     5");
  // The minus sign is blanked out. The codes that show a sign write it at the very start of the
  // field instead, as in "-   60dB".
  EXPECT_EQ(decimal(-60, 0), "    60");
  EXPECT_EQ(decimal(-120, 1), "  12.0");
  EXPECT_EQ(decimal(22, 3), " 0.022");
}

TEST(EffectFormats, BoundedPrint)
{
  signed char text[9];
  // The buffer starts full of x, so a zero in its last byte must have been written by the print.
  // Ten digits are cut to the eight that fit before it.
  std::memset(text, 'x', sizeof text);
  sprintf(text, "%d", 1234567890);
  EXPECT_EQ(text[8], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text)), "12345678");
}

TEST_F(Formats, TellingTexts)
{
  // Several rows pin a scale by its ends. Record 48 moves in steps of 0.05, from 0.05 at 0 to 800
  // x 0.05 = 40.00 at 799; record 63 moves in steps of 0.5, from -12.0 at 0 to 0.0 at 24.
  const struct {
    int record, stored;
    const char* text;
    // clang-format off
    } cases[] = {
        {10, 0, "   OFF  "},  {10, 1, "-   60dB"}, {10, 61, "     0dB"},
        {8, 0, "  Thru  "},   {8, 1, " 21.2 Hz"},  {9, 101, "  Thru  "},
        {63, 0, "- 12.0dB"},  {63, 24, "   0.0dB"},
        {48, 0, "  0.05Hz"},  {48, 799, " 40.00Hz"},
        {70, 63, "354.38dg"},
        {188, 61, "   OFF  "},
        {308, 0, "- 60.0dB"}, {308, 300, "   0.0dB"}, {313, 300, "  40.0dB"},
        {39, 1, "    ON  "},  {90, 63, "CENTER  "}, {90, 0, "   L63  "}, {149, 126, "   R63  "},
        {144, 2, "   C#1  "}, {144, 62, "   ALL  "}, {144, 61, "   C 6  "},
        {64, 0, "  10.0  "},  {64, 40, "  0.10  "},
        {212, 26, "  Thru  "}, {212, 0, " 1.00kHz"},
        {216, 0, " THRU   "}, {217, 22, " THRU   "},
        {285, 60, " 16.00  "}, {285, 0, "  0.50  "},
    };
  // clang-format on
  for (const auto& c : cases) {
    // String tables write only the six value characters. show adds the unit's two for them, so all
    // eight can be compared.
    const auto [status, text] = show(c.record, c.stored);
    EXPECT_EQ(status, 1u) << c.record << "/" << c.stored;
    EXPECT_EQ(text, c.text) << c.record << "/" << c.stored;
  }
}

TEST_F(Formats, LicensedRatioAtItsEndIsInfinite)
{
  signed char text[9] = {};
  // 513 is bit 0 plus 512: the value counts as shown, but the caller has to draw the infinite
  // ratio itself because the text stays empty.
  EXPECT_EQ(fxPrmFunc(120, text, &fx_prmCtl[312], elements()), 513u);
  EXPECT_EQ(text[0], 0) << "no text";
  EXPECT_EQ(show(312, 0).second, "  1.00  ");
  EXPECT_EQ(show(312, 119).second, "   500  ");
}

TEST_F(Formats, UnhandledCodesLeaveTheText)
{
  for (int c : {0, 45, 55, 67, 70, 255}) {
    // Only the code of a working record is replaced, so the refusal can come from nothing else.
    FX_PRMCTL r = fx_prmCtl[0];
    r.code = quint16(c);
    signed char text[9] = "abcdefgh";
    EXPECT_EQ(fxPrmFunc(1, text, &r, elements()), 4u) << c;
    EXPECT_EQ(field(text), "abcdefgh");
  }
  // A value outside a table reads nothing.
  signed char text[9] = "abcdefgh";
  EXPECT_EQ(fxPrmFunc(9, text, &fx_prmCtl[14], elements()), 4u);
  EXPECT_EQ(fxPrmFunc(-1, text, &fx_prmCtl[14], elements()), 4u);
  // The hold times end at 215, so 216 is the first value past them. The three calls share one
  // buffer, and the check after them catches a write by any of them.
  EXPECT_EQ(fxPrmFunc(216, text, &fx_prmCtl[12], elements()), 4u);
  EXPECT_EQ(field(text), "abcdefgh");
}

TEST_F(Formats, HoldAndDecayByRate)
{
  // The telling values of the hold and decay times at 44.1 kHz and at 96 kHz, as the texts read:
  // hold in 0.01 ms (2 and 1, 175 and 80, 184 and 85, 44120 and 20268, 46440 and 21330), decay in
  // ms (6 and 3, 3720 and 1709, 46063 and 21160).
  const struct {
    // Surplus digits are cut, not rounded: 21160 ms reads 21.1s and 1709 ms reads 1.70s.
    int record, value;
    const char *at44, *at96;
    // clang-format off
  } cases[] = {
      {12, 0, " 0.02ms ", " 0.01ms "},
      {12, 51, " 1.75ms ", " 0.80ms "},
      {12, 52, " 1.84ms ", " 0.85ms "},
      {12, 179, "  441ms ", "  202ms "},
      {12, 180, "  464ms ", "  213ms "},
      {13, 0, "    6ms ", "    3ms "},
      {13, 100, "  3.72s ", "  1.70s "},
      {13, 159, "  46.0s ", "  21.1s "},
  };
  // clang-format on
  for (const auto& c : cases) {
    setRate(0);
    EXPECT_EQ(show(c.record, c.value), std::make_pair(1u, std::string(c.at44))) << c.record << "/" << c.value;
    setRate(3);
    EXPECT_EQ(show(c.record, c.value), std::make_pair(1u, std::string(c.at96))) << c.record << "/" << c.value;
  }
}

TEST_F(Formats, HoldShowsMillisecondsAndSeconds)
{
  setRate(0);
  for (int v = 0; v <= 215; ++v) {
    const std::string t = show(12, v).second;
    ASSERT_EQ(t.size(), 8u);
    // The unit moves with its length: "ms" starts at character 5 and "s" stands at 6, each
    // followed by one blank.
    EXPECT_TRUE(t.substr(5) == "ms " || t.substr(6) == "s ") << v << " " << t;
    EXPECT_EQ(t[0], ' ') << v;
  }
  const std::string last = show(12, 215).second;
  EXPECT_EQ(last.substr(6), "s ");
  EXPECT_EQ(last[3], '.');
}

TEST_F(Formats, SampleCountsReleasesAndTheBrandedReverbTime)
{
  setRate(1);
  // 131000 samples at 48 kHz are 2729.17 ms; this text is rounded, unlike the hold times.
  EXPECT_EQ(show(139, 131000).second, "2729.2ms");
  setRate(0);
  EXPECT_EQ(show(230, 0).second, "     6ms");
  EXPECT_EQ(show(230, 45).second, " 32000ms");
  FX_PRM prm{};
  prm.fxType = 52;
  // Room size 10 lies 20 below the 30 of type 52, so the 2.3 s of value 20 is scaled by 0.965 to
  // the power 20, about 0.49, which gives 1.13 s.
  prm.values[5] = 10;
  signed char text[9] = {};
  EXPECT_EQ(fxPrmFunc2(20, text, &fx_prmCtl[206], &prm, elements()), 1u);
  EXPECT_EQ(field(text), "  1.13s ");
  prm.fxType = 55;
  // Type 55 has no such room size scaling and is refused with 2.
  EXPECT_EQ(fx_sprevRT(20, text, &fx_prmCtl[206], &prm), 2u);
  EXPECT_EQ(fxPrmFunc2(20, text, &fx_prmCtl[0], &prm, elements()), 4u);
}

TEST_F(Formats, CompressorTables)
{
  EXPECT_EQ(code(52, 0, 0, "dB"), "-180.0dB");
  EXPECT_EQ(code(52, 5, 0, "dB"), "-96.12dB");
  EXPECT_EQ(code(52, 199, 0, "dB"), "- 0.13dB");
  EXPECT_EQ(code(52, 200, 0, "dB"), "     0dB");
  EXPECT_EQ(code(54, 0, 0, "ms"), " 0.022ms");
  EXPECT_EQ(code(54, 104, 0, "ms"), " 9.844ms");
  // From entry 105 on the table counts in 0.01 ms instead of µs, so 1009 reads 10.09 while 9844
  // before it reads 9.844.
  EXPECT_EQ(code(54, 105, 0, "ms"), " 10.09ms");
  EXPECT_EQ(code(54, 200, 0, "ms"), " 50.40ms");
  EXPECT_EQ(code(66, 0, 0, "ms"), " 0.010ms");
  EXPECT_EQ(code(66, 283, 0, "ms"), " 80.00ms");
  EXPECT_EQ(code(68, 85), "  9.50  ");
  EXPECT_EQ(code(68, 86), "  10.0  ");
  EXPECT_EQ(code(68, 114), "  90.0  ");
  // The value counts in steps of 0.05: -20 x 5 = -100, written with two decimals and the sign in
  // front.
  EXPECT_EQ(code(57, -20, 0, "  "), "- 1.00  ");
  EXPECT_EQ(code(57, 20, 0, "  "), "+ 1.00  ");
  EXPECT_EQ(fx_sscmpRlsTimeStr[0], 1088);
  EXPECT_EQ(fx_sscmpRlsTimeStr[200], 54422);
  EXPECT_EQ(fx_60tkRlsTimeStr[0], 62);
  EXPECT_EQ(fx_60tkRlsTimeStr[300], 9990);
  // This last entry never appears as a number, because value 120 answers with the infinite ratio
  // instead.
  EXPECT_EQ(fx_60tkRatioStr[120], 3000);
}
