// The level texts of the two fader laws, registered as display tables 5 and 15.
#include "KernelLayer/values/ValueTables.h"
#include "KernelLayer/values/data/FaderLevelTextData.h"
#include "memAPI2/FaderLevelTables.h"

#include <QPixmap>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Each position reads as its law's level exactly: in dB with two decimals, with one at and below
// -100 dB, each above the one before.
TEST(FaderLevelTexts, BothLawsAreAscendingLevelsFromOffToTheirTop)
{
  // "-INF" does not fit this pattern, so the loop below starts at entry 1 and entry 0 is compared
  // as plain text.
  const QRegularExpression level(QStringLiteral("^(-?\\d+)\\.(\\d\\d?)dB$"));
  const struct {
    const char* const* texts;
    const qint16* levels;
    const char* top;
  } laws[] = {{kFaderLevelTexts10dB, fad_p10dB, "10.00dB"}, {kFaderLevelTexts00dB, fad_p00dB, "0.00dB"}};
  for (const auto& law : laws) {
    // The count takes in "-INF" but not a closing null, so the last level stands at
    // kFaderLevelTextCount - 1.
    EXPECT_EQ(TTableInformationEntry::countStrings(law.texts), kFaderLevelTextCount);
    EXPECT_STREQ(law.texts[0], "-INF");
    EXPECT_STREQ(law.texts[kFaderLevelTextCount - 1], law.top);
    // Lies below every level in hundredths of a dB, so the first entry passes the ascending check.
    int previous = -1000000;
    for (int i = 1; i < kFaderLevelTextCount; ++i) {
      const QRegularExpressionMatch m = level.match(QString::fromLatin1(law.texts[i]));
      ASSERT_TRUE(m.hasMatch()) << law.top << " entry " << i << ": " << law.texts[i];
      const int whole = m.captured(1).toInt();
      const QString decimals = m.captured(2);
      // The sign comes from the text, because "-0" converts to plain 0: "-0.05dB" gives 0 * 100 -
      // 5 = -5, not +5. A single decimal is padded to hundredths, so "-138.0dB" gives -13800.
      const int hundredths =
          (whole < 0 || m.captured(1).startsWith('-') ? -1 : 1) * decimals.leftJustified(2, '0').toInt();
      const int centi = whole * 100 + hundredths;
      EXPECT_EQ(decimals.size(), centi <= -10000 ? 1 : 2) << law.top << " entry " << i << ": " << law.texts[i];
      EXPECT_EQ(centi, law.levels[i]) << law.top << " entry " << i << ": " << law.texts[i];
      EXPECT_GT(centi, previous) << law.top << " entry " << i;
      previous = centi;
    }
  }
  EXPECT_STREQ(kFaderLevelTexts10dB[823], "0.00dB");
  EXPECT_STREQ(kFaderLevelTexts10dB[1], "-138.0dB");
  EXPECT_STREQ(kFaderLevelTexts00dB[1], "-138.0dB");
  // From position 223 on the output law lies 10 dB below the input law.
  EXPECT_STREQ(kFaderLevelTexts10dB[223], "-40.00dB");
  EXPECT_STREQ(kFaderLevelTexts00dB[223], "-50.00dB");
}

// The first checks compare pointers: the registry has to hand out these very arrays, not copies
// with equal texts. maxStringIndex answers the number of texts, one more than the last valid
// index.
TEST(FaderLevelTexts, AreTheServersTablesFiveAndFifteen)
{
  TValueTables tables;
  EXPECT_EQ(tables.stringTable(5), kFaderLevelTexts10dB);
  EXPECT_EQ(tables.stringTable(15), kFaderLevelTexts00dB);
  EXPECT_EQ(tables.maxStringIndex(5), kFaderLevelTextCount);
  QString text;
  QPixmap picture;
  tables.getDisplayStringForValue(0, 5, text, picture, 823, 0);
  EXPECT_EQ(text, QStringLiteral("0.00dB"));
  tables.getDisplayStringForValue(0, 5, text, picture, 1023, 0);
  EXPECT_EQ(text, QStringLiteral("10.00dB")) << "a fader never shows a pan text";
  tables.getDisplayStringForValue(0, 15, text, picture, 0, 0);
  EXPECT_EQ(text, QStringLiteral("-INF"));
}
