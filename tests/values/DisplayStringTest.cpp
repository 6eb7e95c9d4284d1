/*
 * Checks how TValueTables turns a table id, a value, flags and a channel into the text a window
 * shows. Small negative ids compute the text from the value, other ids look it up in a
 * null-terminated string table, and an id with neither falls back to the pan table. Ids from -100
 * down and from 4096 up go to an effect display callback when one is set. The sampling rate also
 * comes from a callback, and it decides both the time formats and which hold and release tables
 * are used.
 */
#include "KernelLayer/values/ServerValues.h"
#include "KernelLayer/values/ValueTables.h"
#include "KernelLayer/values/data/PanTableData.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct TablesAt {
  explicit TablesAt(long rateCode)
  {
    tables.setRateCodeSource([rateCode] { return rateCode; });
  }
  QString text(int table, int value, unsigned long flags = 0, int channel = 0) const
  {
    // The marker text makes a lookup that reports success without writing anything fail the
    // caller's comparison, even where an empty string is expected.
    QString t = QStringLiteral("untouched");
    QPixmap p;
    EXPECT_TRUE(tables.getDisplayStringForValue(channel, table, t, p, value, flags));
    return t;
  }
  TValueTables tables;
};

// One lookup and the text it must give; flags matter here only to table -3.
struct FormatCase {
  long rateCode;
  int table;
  int value;
  unsigned long flags;
  const char* text;
};

}  // namespace

TEST(SamplingRate, CodesGiveTheSupportedRatesAndAnythingElse48)
{
  const struct {
    long code;
    double khz;
  } cases[] = {{0, 44.1}, {1, 48.0}, {2, 88.2}, {3, 96.0}, {7, 48.0}, {-1, 48.0}, {4, 48.0}, {255, 48.0}};
  // Codes outside 0 to 3, negative ones included, take the 48 kHz rate, as does an object with no
  // source set.
  for (const auto& c : cases) {
    TablesAt t(c.code);
    EXPECT_DOUBLE_EQ(t.tables.frequency(), c.khz) << c.code;
  }
  TValueTables withoutSource;
  EXPECT_DOUBLE_EQ(withoutSource.frequency(), 48.0);
}

// Table -7 reads the value as samples: 441 / 44.1 and 480 / 48 both give 10.0ms, while -6 gives
// ten times that figure without a unit. Table -9 must keep the sign when the whole part is zero,
// as in -5 to "-0.5". Table -3 shows value + 1 in dB; flag bit 0 switches it to the bare value
// with "HARD" for 0, and bit 1 alone changes nothing.
TEST(DisplayFormats, EachBuiltInFormatAtTellingValues)
{
  // clang-format off
  const FormatCase cases[] = {
      {1, -10, 12, 0, "12"},
      {1, -10, -7, 0, "-7"},
      {1, -9, 12, 0, "1.2"},
      {1, -9, -5, 0, "-0.5"},
      {1, -9, 0, 0, "0.0"},
      {1, -8, 5, 0, "+5%"},
      {1, -8, 0, 0, "0%"},
      {1, -8, -3, 0, "-3%"},
      {1, -5, 5, 0, "+5%"},
      {1, -5, -3, 0, "-3%"},
      {0, -7, 441, 0, "10.0ms"},
      {1, -7, 480, 0, "10.0ms"},
      {3, -7, 48, 0, "0.5ms"},
      {2, -7, 0, 0, "0.0ms"},
      {0, -6, 441, 0, "100.0"},
      {3, -6, 96, 0, "10.0"},
      {1, -4, -18, 0, "-18dB"},
      {1, -4, 0, 0, "0dB"},
      {1, -3, 0, 0, "1dB"},
      {1, -3, 0, 1, "HARD"},
      {1, -3, 4, 0, "5dB"},
      {1, -3, 4, 1, "4"},
      {1, -3, 4, 3, "4"},
      {1, -3, 4, 2, "5dB"},
      {1, -2, 250, 0, "250ms"},
      {1, -1, 12, 0, "1.2dB"},
      {1, -1, -150, 0, "-15.0dB"},
      {1, -1, 0, 0, "0.0dB"},
  };
  // clang-format on
  for (const FormatCase& c : cases) {
    TablesAt t(c.rateCode);
    EXPECT_EQ(t.text(c.table, c.value, c.flags), QString::fromLatin1(c.text))
        << "table " << c.table << " value " << c.value << " flags " << c.flags << " rate " << c.rateCode;
  }
}

TEST(DisplayFormats, ExtremeValuesDoNotOverflow)
{
  TablesAt t(1);
  // Table -3 adds one to the value, so the largest int needs a wider type for the sum.
  EXPECT_EQ(t.text(-3, 2147483647), QStringLiteral("2147483648dB"));
  EXPECT_EQ(t.text(-10, -2147483647 - 1), QStringLiteral("-2147483648"));
}

// The terminator sits at index kNumPanDisplayStrings, so the count leaves it out. Code that counts
// a table by walking to the null depends on it.
TEST(PanTable, HoldsLeft63ToRight63AroundCenterAndEndsWithNull)
{
  EXPECT_EQ(kPanDisplayStrings[kNumPanDisplayStrings], nullptr);
  EXPECT_STREQ(kPanDisplayStrings[0], "L63");
  EXPECT_STREQ(kPanDisplayStrings[62], "L1");
  EXPECT_STREQ(kPanDisplayStrings[63], "Center");
  EXPECT_STREQ(kPanDisplayStrings[64], "R1");
  EXPECT_STREQ(kPanDisplayStrings[126], "R63");
  for (int i = 1; i <= 63; ++i) {
    EXPECT_EQ(QString::fromLatin1(kPanDisplayStrings[63 - i]), QStringLiteral("L%1").arg(i));
    EXPECT_EQ(QString::fromLatin1(kPanDisplayStrings[63 + i]), QStringLiteral("R%1").arg(i));
  }
}

TEST(StringTables, UnregisteredIdsFallBackToThePanTableWithNoCount)
{
  TablesAt t(1);
  // These ids lie in gaps between the registered tables, the built-in formats and the effect
  // ranges. The pointer lookup still gives the pan table, so callers never get null; only the
  // count of 0 and the emptied list tell that nothing is registered.
  for (int id : {13, 39, 99, 1004, -11, -99, 4095}) {
    EXPECT_EQ(t.tables.stringTable(id), kPanDisplayStrings) << id;
    EXPECT_EQ(t.tables.maxStringIndex(id), 0) << id;
    QStringList list{QStringLiteral("stale")};
    EXPECT_TRUE(t.tables.stringTable(id, list));
    EXPECT_TRUE(list.isEmpty()) << id;
  }
  // The text lookup indexes the fallback by value although the reported count is 0.
  EXPECT_EQ(t.text(13, 0), QStringLiteral("L63"));
  EXPECT_EQ(t.text(13, 63), QStringLiteral("Center"));
  EXPECT_EQ(t.text(-50, 126), QStringLiteral("R63"));
}

TEST(StringTables, TableZeroIsPlainValues)
{
  TablesAt t(1);
  EXPECT_EQ(t.tables.maxStringIndex(0), 256);
  for (int v : {0, 63, 100, 255})
    EXPECT_EQ(t.text(0, v), QString::number(v));
}

TEST(StringTables, RegisteredTableIsCountedOnceAndListed)
{
  // Registration keeps the pointer itself, as the comparison below shows, so the array must
  // outlive the tables; static storage sees to that.
  static const char* const kModes[] = {"OFF", "PRE", "POST", nullptr};
  TablesAt t(1);
  t.tables.registerStringTable(20, kModes);
  EXPECT_EQ(t.tables.stringTable(20), kModes);
  EXPECT_EQ(t.tables.maxStringIndex(20), 3);
  // The second call is answered from the stored count and must agree with the first.
  EXPECT_EQ(t.tables.maxStringIndex(20), 3);
  EXPECT_EQ(t.text(20, 1), QStringLiteral("PRE"));
  QStringList list;
  EXPECT_TRUE(t.tables.stringTable(20, list));
  EXPECT_EQ(list, (QStringList{"OFF", "PRE", "POST"}));
}

TEST(StringTables, CountCacheStartsUncounted)
{
  static const char* const kTwo[] = {"A", "B", nullptr};
  TTableInformationEntry entry(kTwo);
  // -1 marks a table not yet counted, which keeps it distinct from an empty table, whose count is
  // 0.
  EXPECT_EQ(entry.cachedCount(), -1);
  EXPECT_EQ(entry.count(), 2);
  EXPECT_EQ(entry.cachedCount(), 2);
  TTableInformationEntry copy(entry);
  EXPECT_EQ(copy.cachedCount(), 2);
  EXPECT_EQ(TTableInformationEntry(nullptr).count(), 0);
}

// An index past either end gives the last entry, so -1 reads "POST" and not "OFF". A table holding
// only the terminator has no last entry and gives an empty text. Table 22 was registered with
// null, so value 5 reads the pan table: 63 - 5 gives "L58".
TEST(StringTables, OutOfRangeIndexesStayInsideTheTable)
{
  static const char* const kModes[] = {"OFF", "PRE", "POST", nullptr};
  static const char* const kEmpty[] = {nullptr};
  TablesAt t(1);
  t.tables.registerStringTable(20, kModes);
  t.tables.registerStringTable(21, kEmpty);
  t.tables.registerStringTable(22, nullptr);
  const struct {
    int table;
    int value;
    const char* text;
    // clang-format off
  } cases[] = {
      {20, 3, "POST"}, {20, -1, "POST"}, {20, 1 << 30, "POST"}, {20, -2147483647 - 1, "POST"},
      {21, 0, ""},     {21, -1, ""},
      {22, 5, "L58"},  // a table registered without strings answers as the fallback
      {4, 127, "R63"}, {4, -1, "R63"},   {4, 100000, "R63"},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(t.text(c.table, c.value), QString::fromLatin1(c.text)) << c.table << " " << c.value;
}

// Tables 6 and 7 have one key per rate: the id times 1000 plus the rate's three digits, so table 6
// at 44.1 kHz is 6441 and at 88.2 kHz 6882. An unknown code uses the 48 kHz key, and table 8 keeps
// its plain id.
TEST(StringTables, DelayTablesAreKeyedByTheSamplingRate)
{
  static const char* const k44[] = {"d44", nullptr};
  static const char* const k48[] = {"d48", nullptr};
  static const char* const k96[] = {"t96", "t96b", nullptr};
  EXPECT_EQ(TValueTables::stringTableKey(6, 0), 6441);
  EXPECT_EQ(TValueTables::stringTableKey(6, 1), 6480);
  EXPECT_EQ(TValueTables::stringTableKey(6, 2), 6882);
  EXPECT_EQ(TValueTables::stringTableKey(6, 3), 6960);
  EXPECT_EQ(TValueTables::stringTableKey(7, 0), 7441);
  EXPECT_EQ(TValueTables::stringTableKey(7, 3), 7960);
  EXPECT_EQ(TValueTables::stringTableKey(7, 9), 7480);
  EXPECT_EQ(TValueTables::stringTableKey(8, 0), 8);

  long code = 0;
  TValueTables tables;
  // Captured by reference, so changing code below takes effect at the next lookup without
  // registering anything again.
  tables.setRateCodeSource([&code] { return code; });
  tables.registerStringTable(6441, k44);
  tables.registerStringTable(6480, k48);
  tables.registerStringTable(7960, k96);
  QString text;
  QPixmap picture;
  tables.getDisplayStringForValue(0, 6, text, picture, 0, 0);
  EXPECT_EQ(text, QStringLiteral("d44"));
  code = 1;
  tables.getDisplayStringForValue(0, 6, text, picture, 0, 0);
  EXPECT_EQ(text, QStringLiteral("d48"));
  EXPECT_EQ(tables.maxStringIndex(7), 160) << "the built-in 48 kHz release table";
  code = 3;
  // The count of 160 found at 48 kHz must not carry over: the count belongs to the rate's key, not
  // to table 7.
  EXPECT_EQ(tables.maxStringIndex(7), 2);
  EXPECT_EQ(tables.stringTable(7), k96);
  EXPECT_EQ(tables.maxStringIndex(6), 216) << "the built-in 96 kHz hold table";
}

// Channels 40 and 57 are the ends of the range that switches from table 5 to 15; 39 and 58 just
// outside it keep table 5, as does a negative channel.
TEST(StringTables, FaderLevelsOfStereoAndGroupChannelsUseTable15)
{
  static const char* const kFive[] = {"five", nullptr};
  static const char* const kFifteen[] = {"fifteen", nullptr};
  TablesAt t(1);
  t.tables.registerStringTable(5, kFive);
  t.tables.registerStringTable(15, kFifteen);
  for (int ch : {0, 39, 58, 109, -40})
    EXPECT_EQ(t.text(5, 0, 0, ch), QStringLiteral("five")) << ch;
  for (int ch : {40, 48, 56, 57})
    EXPECT_EQ(t.text(5, 0, 0, ch), QStringLiteral("fifteen")) << ch;
}

// Negative ids count downward from -101, so -103 is position 2, and -100 gives -1 though it still
// counts as an effect table. From 4096 up the low eight bits are the position, so 0x1FFF gives
// 255.
TEST(EffectDisplayTables, PositionsFollowTheTableId)
{
  EXPECT_EQ(TValueTables::effectDisplayPosition(-101), 0);
  EXPECT_EQ(TValueTables::effectDisplayPosition(-102), 1);
  EXPECT_EQ(TValueTables::effectDisplayPosition(-100), -1);
  EXPECT_EQ(TValueTables::effectDisplayPosition(-192), 91);
  EXPECT_EQ(TValueTables::effectDisplayPosition(4096), 0);
  EXPECT_EQ(TValueTables::effectDisplayPosition(4096 + 64), 64);
  EXPECT_EQ(TValueTables::effectDisplayPosition(0x1FFF), 0xFF);
  for (int table : {-99, -1, 0, 4095})
    EXPECT_FALSE(TValueTables::isEffectDisplayTable(table)) << table;
  for (int table : {-100, -101, -5000, 4096, 70000})
    EXPECT_TRUE(TValueTables::isEffectDisplayTable(table)) << table;
}

TEST(EffectDisplayTables, HandedToTheEffectDisplayWithUnitAndPosition)
{
  TValueTables tables;
  // -99 is none of the expected results, so a callback that is not called cannot pass.
  int seenUnit = -99, seenPosition = -99, seenValue = -99;
  tables.setEffectUnitSource([] { return 3; });
  tables.setEffectDisplay([&](int unit, int position, QString& text, QPixmap& picture, int value) {
    seenUnit = unit;
    seenPosition = position;
    seenValue = value;
    text = QStringLiteral("fx");
    picture = QPixmap(4, 4);
    return true;
  });
  QString text;
  QPixmap picture;
  // A channel of 0 or more, here 1, is handed on as the unit; the -2 further down makes the tables
  // ask the effect unit source instead.
  EXPECT_TRUE(tables.getDisplayStringForValue(1, -103, text, picture, 77, 0));
  EXPECT_EQ(text, QStringLiteral("fx"));
  EXPECT_FALSE(picture.isNull());
  EXPECT_EQ(seenUnit, 1);
  EXPECT_EQ(seenPosition, 2);
  EXPECT_EQ(seenValue, 77);
  EXPECT_TRUE(tables.getDisplayStringForValue(-2, 4096 + 65, text, picture, 5, 0));
  EXPECT_EQ(seenUnit, 3);  // the selected effect unit
  EXPECT_EQ(seenPosition, 65);
}

// Effect ids then behave like unregistered ones, including the limit at the end of the table:
// value 500 reads "R63". Channel -2 must work with no unit source set.
TEST(EffectDisplayTables, WithoutAnEffectDisplayTheFallbackTextIsGiven)
{
  TablesAt t(1);
  EXPECT_EQ(t.text(-101, 63), QStringLiteral("Center"));
  EXPECT_EQ(t.text(4100, 500), QStringLiteral("R63"));
  EXPECT_EQ(t.text(-101, 0, 0, -2), QStringLiteral("L63"));
}

TEST(StringTables, PicturesAreLeftAloneOutsideTheEffectPath)
{
  TablesAt t(1);
  QString text;
  // A non-null picture of known size shows whether a computed format or a string table clears or
  // replaces it.
  QPixmap picture(3, 3);
  t.tables.getDisplayStringForValue(0, -10, text, picture, 1, 0);
  t.tables.getDisplayStringForValue(0, 4, text, picture, 1, 0);
  EXPECT_EQ(picture.size(), QSize(3, 3));
}
