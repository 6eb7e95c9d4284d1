// The console channel's string tables: the channel names per pair state, the key-in sources, the
// gain, time, ratio and EQ texts. Structural facts over whole tables, and the entries the windows
// rely on.
#include "KernelLayer/values/ServerValues.h"
#include "KernelLayer/values/ValueTables.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Fixes the rate code for the life of the object; the default 1 stands for 48 kHz. The lambda
// keeps its own copy of the code, so it stays valid after the constructor returns.
struct Tables {
  explicit Tables(long rateCode = 1)
  {
    tables.setRateCodeSource([rateCode] { return rateCode; });
  }
  // Looks the text up for channel 0 without flags. The call's result is dropped, so a lookup that
  // writes nothing shows as an empty string in the comparison.
  QString text(int table, int value) const
  {
    QString t;
    QPixmap p;
    tables.getDisplayStringForValue(0, table, t, p, value, 0);
    return t;
  }
  QStringList list(int table) const
  {
    QStringList l;
    tables.stringTable(table, l);
    return l;
  }
  TValueTables tables;
};

}  // namespace

TEST(ChannelNameTables, EachPairStateNamesItsInputsAndTheOutputsByKind)
{
  Tables t;
  // The id carries the pair state in two bits: 50 has neither input block paired, 51 the first
  // (channels 0 to 31), 52 the second, 53 both.
  for (int id = 50; id <= 53; ++id) {
    const bool block0 = (id - 50) & 1;
    const bool block1 = (id - 50) & 2;
    const QStringList names = t.list(id);
    ASSERT_EQ(names.size(), 58) << "one entry per channel the selector reaches, in " << id;
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 58) << "no two channels share a name in " << id;
    for (int ch = 0; ch < ConsoleChannel::kInputCount; ++ch)
      EXPECT_EQ(names.at(ch), QStringLiteral("CH%1").arg(TServerValues::getChannelId(ch < 32 ? block0 : block1, ch)))
          << id << " " << ch;
    // The numbers restart at 1 for each kind: ch - 39 makes channel 40 AUX1, and ch - 47 below
    // makes channel 48 BUS1.
    for (int ch = ConsoleChannel::kFirstBus; ch <= ConsoleChannel::kLastBus; ++ch)
      EXPECT_EQ(names.at(ch), QStringLiteral("AUX%1").arg(ch - 39)) << id << " " << ch;
    for (int ch = ConsoleChannel::kFirstAux; ch <= ConsoleChannel::kLastAux; ++ch)
      EXPECT_EQ(names.at(ch), QStringLiteral("BUS%1").arg(ch - 47)) << id << " " << ch;
    EXPECT_EQ(names.at(57), QStringLiteral("STEREO-R")) << id;
  }
  // Pairing the first block moves index 1 from CH2 to CH17. Index 33 lies in the second block, so
  // it keeps CH34 in table 51 and becomes CH49 only when bit 1 is set, as in table 52.
  EXPECT_EQ(t.text(50, 1), QStringLiteral("CH2"));
  EXPECT_EQ(t.text(51, 1), QStringLiteral("CH17"));
  EXPECT_EQ(t.text(51, 33), QStringLiteral("CH34")) << "the second block stays plain";
  EXPECT_EQ(t.text(52, 33), QStringLiteral("CH49"));
  EXPECT_EQ(t.text(53, 56), QStringLiteral("STEREO-L"));
}

TEST(ChannelNameTables, ThePairingDialogsBankTableNamesEachInputInItsBanksPairNumbering)
{
  Tables t;
  // The division picks table 51 for inputs 0 to 31 and 52 from 32 on, so each input is read from a
  // table in which its own block is paired.
  for (int ch = 0; ch < ConsoleChannel::kInputCount; ++ch)
    EXPECT_EQ(t.text(51 + ch / 32, ch), QStringLiteral("CH%1").arg(TServerValues::getChannelId(true, ch))) << ch;
}

TEST(KeyInTables, SelfThenTwelveChannelsOfTheGroupThenEightAuxSources)
{
  Tables t;
  for (int g = 0; g < 4; ++g) {
    for (int pair : {0, 1}) {
      // Ids 1000 to 1003 hold the four groups in plain numbering, 1010 to 1013 the same groups in
      // pair numbering.
      const int id = 1000 + 10 * pair + g;
      const QStringList entries = t.list(id);
      ASSERT_EQ(entries.size(), 21) << id;
      EXPECT_EQ(entries.at(0), QStringLiteral("Self"));
      for (int k = 0; k < 12; ++k) {
        // Group 3 covers channels 36 to 47. A slot past the last input reads "-" instead of being
        // left out, so the aux sources start at entry 13 in every group.
        const int ch = 12 * g + k;
        const QString expected = ch <= ConsoleChannel::kLastInput
                                     ? QStringLiteral("CH%1").arg(TServerValues::getChannelId(pair != 0, ch))
                                     : QStringLiteral("-");
        EXPECT_EQ(entries.at(1 + k), expected) << id << " " << k;
      }
      for (int a = 0; a < 8; ++a)
        EXPECT_EQ(entries.at(13 + a), QStringLiteral("AUX%1").arg(a + 1)) << id;
    }
  }
}

TEST(GainTables, TenthsOfADecibelFromTheirLowestToEighteen)
{
  Tables t;
  const struct {
    int id;
    int count;
    int lowestTenths;
  } cases[] = {{90, 181, 0}, {91, 361, -180}, {9, 361, -180}};
  for (const auto& c : cases) {
    const QStringList texts = t.list(c.id);
    ASSERT_EQ(texts.size(), c.count) << c.id;
    // The sum is made in whole tenths before the division, so no rounding error builds up and
    // entry 180 of table 91 is exactly 0.0dB, without a minus sign.
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(texts.at(i), QString::asprintf("%.1fdB", (c.lowestTenths + i) / 10.0)) << c.id << " " << i;
  }
  EXPECT_EQ(t.text(90, 0), QStringLiteral("0.0dB"));
  EXPECT_EQ(t.text(91, 0), QStringLiteral("-18.0dB"));
  EXPECT_EQ(t.text(91, 360), QStringLiteral("18.0dB"));
}

TEST(DynamicsTables, EveryRateHasItsTimesAndAFasterRateShortensEveryStep)
{
  // The counts cover the parameters' ranges: hold 0-215, decay and release 0-159, ratio 0-15.
  const struct {
    int id;
    int count;
  } sizes[] = {{6, 216}, {7, 160}, {8, 16}, {11, 45}, {12, 128}, {4, 127}};
  // The counts must be the same at each rate code: a stored parameter value then has an entry
  // whatever the rate, and only the text it shows may change.
  for (long code : {0L, 1L, 2L, 3L}) {
    Tables t(code);
    for (const auto& s : sizes)
      EXPECT_EQ(t.tables.maxStringIndex(s.id), s.count) << s.id << " at rate code " << code;
  }
  Tables at48(1);
  Tables at96(3);
  EXPECT_NE(at48.list(6), at96.list(6));
  EXPECT_NE(at48.list(7), at96.list(7));
  EXPECT_EQ(at48.list(8), at96.list(8)) << "ratios do not depend on the rate";
  EXPECT_EQ(at48.text(8, 0), QStringLiteral("1:1"));
  EXPECT_EQ(at48.text(8, 15), QStringLiteral("INF:1"));
  EXPECT_EQ(at48.text(11, 44), QStringLiteral("HPF"));
  // With 127 entries the middle one is index 63, leaving 63 on either side.
  EXPECT_EQ(at48.text(4, 63), QStringLiteral("Center"));
}
