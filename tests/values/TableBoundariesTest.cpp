// Where the value texts change their source or their form, tried one below, at and one above on the
// text a widget is given: the ranges of table ids (effect display, string table, built-in format),
// the signs of the percentage formats, the hard knee, the channels that read the 0 dB fader levels
// and the ends of a string table.
#include "KernelLayer/values/ValueTables.h"

#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

namespace {

constexpr int kSignalled = 1000;  // what the effect display answers, to tell its texts apart

struct TablesWithEffects {
  TablesWithEffects()
  {
    tables.setRateCodeSource([] { return 1L; });
    tables.setEffectDisplay([](int, int position, QString& text, QPixmap&, int value) {
      text = QStringLiteral("fx %1 %2").arg(position).arg(value + kSignalled);
      return true;
    });
  }
  QString text(int table, int value, unsigned long flags = 0, int channel = 0) const
  {
    QString t;
    QPixmap p;
    EXPECT_TRUE(tables.getDisplayStringForValue(channel, table, t, p, value, flags));
    return t;
  }
  TValueTables tables;
};

}  // namespace

TEST(TableBoundaries, TableIdsChooseTheEffectDisplayAStringTableOrAFormat)
{
  // Value 12: the pan table reads "L51", the formats "12" (-10) and "1.2dB" (-1), plain values
  // (table 0) "12".
  TablesWithEffects t;
  const struct {
    int table;
    const char* text;
  } cases[] = {
      {-101, "fx 0 1012"}, {-100, "fx -1 1012"}, {-99, "L51"},        {-11, "L51"},
      {-10, "12"},         {-9, "1.2"},          {-1, "1.2dB"},       {0, "12"},
      {1, "L51"},          {4095, "L51"},        {4096, "fx 0 1012"}, {4097, "fx 1 1012"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t.text(c.table, 12), QString::fromLatin1(c.text)) << "table " << c.table;
}

TEST(TableBoundaries, PercentagesTakeAPlusAboveZeroOnly)
{
  TablesWithEffects t;
  for (int table : {-8, -5}) {
    EXPECT_EQ(t.text(table, -1), QStringLiteral("-1%")) << table;
    EXPECT_EQ(t.text(table, 0), QStringLiteral("0%")) << table;
    EXPECT_EQ(t.text(table, 1), QStringLiteral("+1%")) << table;
  }
}

TEST(TableBoundaries, OnlyZeroIsTheHardKnee)
{
  TablesWithEffects t;
  EXPECT_EQ(t.text(-3, -1, 1), QStringLiteral("-1"));
  EXPECT_EQ(t.text(-3, 0, 1), QStringLiteral("HARD"));
  EXPECT_EQ(t.text(-3, 1, 1), QStringLiteral("1"));
  // Without the flag every value is a level one above it.
  EXPECT_EQ(t.text(-3, -1, 0), QStringLiteral("0dB"));
  EXPECT_EQ(t.text(-3, 0, 0), QStringLiteral("1dB"));
  EXPECT_EQ(t.text(-3, 1, 0), QStringLiteral("2dB"));
}

TEST(TableBoundaries, ChannelsFortyToFiftySevenReadTheZeroDbFaderLevels)
{
  static const char* const kFive[] = {"five", nullptr};
  static const char* const kFifteen[] = {"fifteen", nullptr};
  TablesWithEffects t;
  t.tables.registerStringTable(5, kFive);
  t.tables.registerStringTable(15, kFifteen);
  const struct {
    int channel;
    const char* text;
  } cases[] = {{39, "five"}, {40, "fifteen"}, {41, "fifteen"}, {56, "fifteen"}, {57, "fifteen"}, {58, "five"}};
  for (const auto& c : cases)
    EXPECT_EQ(t.text(5, 0, 0, c.channel), QString::fromLatin1(c.text)) << c.channel;
  // Table 15 itself reads the same on every channel.
  EXPECT_EQ(t.text(15, 0, 0, 39), QStringLiteral("fifteen"));
}

TEST(TableBoundaries, AStringTableReadsEachEntryAndNothingBeyondItsEnds)
{
  static const char* const kModes[] = {"OFF", "PRE", "POST", nullptr};
  TablesWithEffects t;
  t.tables.registerStringTable(20, kModes);
  const struct {
    int value;
    const char* text;
  } cases[] = {{-1, "POST"}, {0, "OFF"}, {1, "PRE"}, {2, "POST"}, {3, "POST"}};
  for (const auto& c : cases)
    EXPECT_EQ(t.text(20, c.value), QString::fromLatin1(c.text)) << c.value;
  // The pan table: L63 at 0, Center at 63, R63 at 126, and the last string beyond it.
  EXPECT_EQ(t.text(4, 0), QStringLiteral("L63"));
  EXPECT_EQ(t.text(4, 62), QStringLiteral("L1"));
  EXPECT_EQ(t.text(4, 63), QStringLiteral("Center"));
  EXPECT_EQ(t.text(4, 64), QStringLiteral("R1"));
  EXPECT_EQ(t.text(4, 126), QStringLiteral("R63"));
  EXPECT_EQ(t.text(4, 127), QStringLiteral("R63"));
}
