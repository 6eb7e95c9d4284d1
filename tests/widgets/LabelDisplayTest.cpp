// The value label: the infinity sign for INF, the unit dropped, repaints only when the content
// changes, and the nested alternate display returning after the last touch has ended.
#include "Widgets/CLabelDisplay.h"

#include "WidgetFixtures.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class LabelFixture : public ::testing::Test {
protected:
  void SetUp() override
  {
    root.resize(120, 40);
    label = new CLabelDisplay(&root, "value");
    label->setGeometry(0, 0, 80, 16);
    label->setAltDisplayReturnDelay(5);
  }
  // How often the look was drawn: every draw makes a new erase picture key.
  qint64 drawKey() const { return label->erasePixmap().cacheKey(); }

  QWidget root;
  CLabelDisplay* label = nullptr;
};

}  // namespace

TEST_F(LabelFixture, TheFirstInfIsShownAsTheInfinitySign)
{
  struct Case {
    const char* in;
    QString shown;
  };
  const Case cases[] = {
      {"-INF dB", QStringLiteral("-\u221E dB")},
      {"INF INF", QStringLiteral("\u221E INF")},
      {"12.0dB", QStringLiteral("12.0dB")},
      {"inf", QStringLiteral("inf")},
  };
  for (const Case& c : cases) {
    label->setText(QString::fromLatin1(c.in));
    EXPECT_EQ(label->text(), c.shown) << c.in;
    EXPECT_EQ(label->modeText(0), c.shown);
  }
  label->setTextNoUnit("12.0dB");
  EXPECT_EQ(label->text(), "12.0");
  label->setTextNoUnit("d");
  EXPECT_EQ(label->text(), "");
}

TEST_F(LabelFixture, TheSameTextDoesNotRepaintButATextAfterAPictureAlwaysDoes)
{
  label->setText("0.0dB");
  const qint64 first = drawKey();
  label->setText("0.0dB");
  EXPECT_EQ(drawKey(), first);
  QPixmap picture(10, 10);
  picture.fill(Qt::green);
  label->setPixmap(picture);
  EXPECT_TRUE(label->showsPicture());
  const qint64 withPicture = drawKey();
  EXPECT_NE(withPicture, first);
  label->setPixmap(picture);
  EXPECT_EQ(drawKey(), withPicture) << "the same picture again";
  label->setText("0.0dB");
  EXPECT_FALSE(label->showsPicture());
  EXPECT_NE(drawKey(), withPicture);
  EXPECT_TRUE(label->modePicture(0).isNull()) << "a text clears the mode's picture";
}

TEST_F(LabelFixture, NestedAlternateDisplayReturnsAfterTheLastEndNotTheFirst)
{
  label->setText("Mix");
  label->altDisplayBegin();
  label->altDisplayBegin();
  EXPECT_EQ(label->mode(), 1);
  label->setText("42%");
  EXPECT_EQ(label->text(), "42%");
  EXPECT_EQ(label->modeText(0), "Mix") << "the normal text is kept apart";

  // The mode each return timer finds when it arrives.
  QList<int> modes;
  EventCounter timers(label, QEvent::Timer, [&] { modes << label->mode(); });
  label->altDisplayEnd();
  label->altDisplayEnd();
  ASSERT_TRUE(runUntil([&] { return timers.count() >= 2; }));
  // The first return left the count at 1: the second timer still found the alternate display.
  EXPECT_EQ(modes, (QList<int>{1, 1}));
  EXPECT_EQ(label->mode(), 0);
  EXPECT_EQ(label->text(), "Mix");
}

TEST_F(LabelFixture, AnEndWithoutItsBeginReportsTheCheckAndKeepsTheCountAtZero)
{
  label->setText("Mix");
  WarningCatcher warnings;
  EventCounter timers(label, QEvent::Timer);
  label->altDisplayEnd();
  ASSERT_TRUE(runUntil([&] { return timers.count() >= 1; }));
  EXPECT_TRUE(warnings.saw("m_altMode >= 0"));
  EXPECT_EQ(label->mode(), 0);
  EXPECT_EQ(label->text(), "Mix");
  // A touch afterwards still shows the alternate content and returns from it.
  label->altDisplayBegin();
  label->setText("7");
  EXPECT_EQ(label->mode(), 1);
  label->altDisplayEnd();
  ASSERT_TRUE(runUntil([&] { return timers.count() >= 2; }));
  EXPECT_EQ(label->mode(), 0);
  EXPECT_EQ(label->text(), "Mix");
}
