// The surround mode panel (the picture of the selected mode, 6.1 reported on every repaint, a
// picture repainting only while its mode is shown) and the hot-spot label (a left press strictly
// inside its rectangle).
#include "Widgets/CHotspotLabel.h"
#include "Widgets/CSurroundPanel.h"

#include "TestPictures.h"
#include "WidgetFixtures.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// One solid colour covers the whole panel, so the colour read back tells which mode's picture was
// painted.
QPixmap filled(int colourIndex)
{
  QPixmap p(CSurroundPanel::kWidth, CSurroundPanel::kHeight);
  p.fill(TestPictures::frameColour(colourIndex));
  return p;
}

}  // namespace

TEST(SurroundPanel, ShowsThePictureOfTheModeAndReports61OnEveryPaint)
{
  CSurroundPanel panel(nullptr, "surround");
  EXPECT_EQ(panel.size(), QSize(430, 482));
  EXPECT_EQ(panel.minimumSize(), panel.maximumSize());
  panel.setImageSt(filled(0));
  panel.setImage31(filled(1));
  panel.setImage51(filled(2));
  panel.setImage61(filled(3));
  QSignalSpy is61(&panel, &CSurroundPanel::is61CH);
  EXPECT_EQ(shownColour(panel), TestPictures::frameColour(0));
  // shownColour makes the panel paint once, which sends one report. takeFirst empties the spy
  // again, so the next count starts from zero.
  ASSERT_EQ(is61.count(), 1);
  EXPECT_FALSE(is61.takeFirst().at(0).toBool());

  // The modes run from 0 to 3; 4 and -1 lie just outside on either side and leave the stereo mode
  // in place.
  for (int ignored : {4, -1}) {
    panel.changeSurroundMode(ignored);
    EXPECT_EQ(panel.sorroundMode(), CSurroundPanel::TStereo) << ignored;
  }
  panel.changeSurroundMode(3);
  EXPECT_EQ(shownColour(panel), TestPictures::frameColour(3));
  // Still a single report after three calls of changeSurroundMode: the paint sends it, not the
  // change of mode.
  ASSERT_EQ(is61.count(), 1);
  EXPECT_TRUE(is61.takeFirst().at(0).toBool());
  // The property carries the mode by its name.
  EXPECT_TRUE(panel.setProperty("sorroundMode", "T3_1Channel"));
  EXPECT_EQ(shownColour(panel), TestPictures::frameColour(1));
}

TEST(SurroundPanel, APictureRepaintsOnlyWhileItsModeIsShownAndAMissingOneStillReports)
{
  QWidget window;
  window.resize(450, 500);
  auto* panel = new CSurroundPanel(&window, "surround");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  // The counter goes in after the window's first paints have been processed, so that they are not
  // taken for a repaint caused by setImage51.
  EventCounter paints(panel, QEvent::Paint);
  panel->setImage51(filled(2));
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.count(), 0) << "the 5.1 picture is not shown under stereo";
  QSignalSpy is61(panel, &CSurroundPanel::is61CH);
  panel->setSorroundMode(CSurroundPanel::T5_1Channel);
  // The repaint arrives through the event loop, so the test pumps events until it has been
  // counted.
  ASSERT_TRUE(pumpUntil([&] { return paints.count() >= 1; }));
  EXPECT_EQ(shownColour(*panel), TestPictures::frameColour(2));
  // The 6.1 mode has no picture: nothing is drawn, the signal still goes out.
  is61.clear();
  panel->changeSurroundMode(3);
  ASSERT_TRUE(pumpUntil([&] { return !is61.isEmpty(); }));
  EXPECT_TRUE(is61.last().at(0).toBool());
}

TEST(HotspotLabel, OnlyALeftPressStrictlyInsideTheHotSpotIsAClick)
{
  CHotspotLabel label(nullptr, "closeBar");
  label.resize(400, 30);
  QSignalSpy clicked(&label, &CHotspotLabel::hotspotClicked);
  // An unset hot spot contains no point, not even the label's own corner.
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(0, 0));
  QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(250, 10));
  EXPECT_EQ(clicked.count(), 0) << "no hot spot yet";
  // The rectangle covers x 200 to 327 and y 0 to 19. Strictly inside leaves x 201 to 326 and y 1
  // to 18, so 326, 18 clicks and 326, 19 does not.
  label.setHotSpot(QRect(200, 0, 128, 20));
  EXPECT_EQ(label.property("hotSpot").toRect(), QRect(200, 0, 128, 20));
  struct Case {
    Qt::MouseButton button;
    QPoint at;
    bool clicks;
  };
  // clang-format off
  const Case cases[] = {
      {Qt::LeftButton, {200, 10}, false}, {Qt::LeftButton, {201, 10}, true}, {Qt::LeftButton, {327, 10}, false},
      {Qt::LeftButton, {326, 19}, false}, {Qt::LeftButton, {326, 18}, true}, {Qt::RightButton, {250, 10}, false},
      {Qt::MiddleButton, {250, 10}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    clicked.clear();
    QTest::mousePress(&label, c.button, {}, c.at);
    QTest::mouseRelease(&label, c.button, {}, c.at);
    // Counting after the release also shows that the release adds no second click.
    EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0) << c.at.x() << "," << c.at.y() << " button " << int(c.button);
  }
}
