// The picture switcher (cycling, image groups, the strip's top slice, the background mode, tabs)
// and the sliding panel (opening and closing tick by tick, its signals, jumping open).
#include "Widgets/CAnimMenu.h"
#include "Widgets/CPixmapSwitcher.h"

#include "TestPictures.h"
#include "WidgetFixtures.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Each test builds its widget from plainly coloured pictures, a colour for each index, so that a
// single pixel tells which picture is shown. The switcher tests set the path prefix before the
// image list, then change the index by toggling, by setCurrentImage or by a mouse press, and
// compare index, colour and signal count. The panel tests let the panel's own timer run in Qt's
// event loop and record what it reports, except for the last one, where setOpen reaches the end
// state without a tick.
TEST(PixmapSwitcher, ToggleCyclesAndTheCurrentIndexEmitsNothing)
{
  TestPictures pictures;
  CPixmapSwitcher s(nullptr, "graph");
  s.setPathPrefix(pictures.prefix());
  s.setImageList(pictures.plainList("g", QSize(20, 10), 4));
  QSignalSpy changed(&s, &CPixmapSwitcher::indexChanged);
  QList<int> seen;
  for (int i = 0; i < 4; ++i) {
    s.toggleImage();
    seen << s.getCurrentImageID();
  }
  EXPECT_EQ(seen, (QList<int>{1, 2, 3, 0}));
  EXPECT_EQ(changed.count(), 4);
  EXPECT_EQ(shownColour(s), TestPictures::frameColour(0));
  // After four toggles index 0 is already shown, and 4 and -1 lie just outside the range 0 to 3,
  // so the count stays at 4.
  s.setCurrentImage(0);
  s.setCurrentImage(4);
  s.setCurrentImage(-1);
  EXPECT_EQ(changed.count(), 4);
  s.setCurrentImage(2);
  EXPECT_EQ(shownColour(s), TestPictures::frameColour(2));
}

TEST(PixmapSwitcher, GroupOneTakesTheSecondHalfAtTheNextChange)
{
  TestPictures pictures;
  CPixmapSwitcher s;
  s.setPathPrefix(pictures.prefix());
  s.setImageList(pictures.plainList("h", QSize(16, 16), 8));
  s.setCurrentImage(2);
  EXPECT_EQ(shownColour(s), TestPictures::frameColour(2));
  s.setImageGroup(true);
  EXPECT_EQ(shownColour(s), TestPictures::frameColour(2)) << "nothing redrawn yet";
  // Going to 1 and back makes index 2 a change again. With eight pictures the second half starts
  // at 4, so index 2 now shows picture 2 + 4 = 6.
  s.setCurrentImage(1);
  s.setCurrentImage(2);
  EXPECT_EQ(s.pictureOf(2).toImage().pixelColor(0, 0), TestPictures::frameColour(6));
  EXPECT_EQ(shownColour(s), TestPictures::frameColour(6));
}

TEST(PixmapSwitcher, StripModeDrawsTheTopSliceAtItsHeight)
{
  TestPictures pictures;
  CPixmapSwitcher s;
  s.setnSubImages(3);
  s.setPathPrefix(pictures.prefix());
  s.setImageList(pictures.strip("s.png", QSize(24, 60), 3, false, 5));
  // 60 pixels over 3 frames give 20, so y = 19 is the last row of the top frame, which has the
  // strip's first colour, 5.
  EXPECT_EQ(s.height(), 20);
  EXPECT_EQ(shownColour(s, QPoint(3, 19)), TestPictures::frameColour(5));
}

TEST(PixmapSwitcher, TabsStrictlyInsideTheAreaChooseByPosition)
{
  TestPictures pictures;
  QWidget window;
  auto* s = new CPixmapSwitcher(&window, "meterTabs");
  s->setPathPrefix(pictures.prefix());
  s->setUsesPalleteBitmap(true);
  s->setImageList(pictures.plainList("t", QSize(422, 41), 5));
  s->setTabbed(true);
  s->setTabArea(QRect(18, 27, 384, 13));
  // The background mode: the picture is the widget's background, which its children show.
  EXPECT_EQ(CWidgetPaintBase::backgroundPicture(s).toImage().pixelColor(0, 0), TestPictures::frameColour(0));
  struct Case {
    QPoint at;
    int index;
  };
  // A tab is 384 / 5 = 76.8 wide; the area's border counts as outside.
  const Case cases[] = {{{100, 30}, 1}, {{18, 30}, 1},  {{19, 30}, 0},  {{400, 30}, 4}, {{401, 30}, 4},
                        {{300, 27}, 4}, {{300, 39}, 4}, {{250, 38}, 3}, {{200, 10}, 3}};
  // The cases share one switcher, so their order matters: a press outside must leave the index of
  // the case before. x = 250 gives (250 - 18) / 76.8 = 3.02, tab 3. x = 300 would give tab 3 as
  // well, but y = 27 and y = 39 are the first and last row of the area, so 4 stays.
  for (const Case& c : cases) {
    QTest::mousePress(s, Qt::LeftButton, {}, c.at);
    EXPECT_EQ(s->getCurrentImageID(), c.index) << c.at.x() << "," << c.at.y();
  }
  EXPECT_EQ(CWidgetPaintBase::backgroundPicture(s).toImage().pixelColor(0, 0), TestPictures::frameColour(3));
  EXPECT_EQ(shownColour(*s, QPoint(5, 5)), TestPictures::frameColour(3));
  s->setTabbed(false);
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(s->getCurrentImageID(), 3);
}

namespace {

QPixmap panelPicture(int colourIndex)
{
  QPixmap p(60, 200);
  p.fill(TestPictures::frameColour(colourIndex));
  return p;
}

}  // namespace

TEST(AnimMenu, OpensAndClosesTwoPixelsATickWithItsSignals)
{
  CAnimMenu menu(nullptr, "panel");
  menu.setCloseImage(panelPicture(0));
  menu.setMoveImage(panelPicture(1));
  menu.setOpenImage(panelPicture(2));
  EXPECT_EQ(menu.size(), QSize(60, 200));
  QList<int> states;
  QList<bool> shows;
  QList<int> positionsAtOpen;
  int ticks = 0;
  QObject::connect(&menu, &CAnimMenu::stateChanged, [&](CAnimMenu::AnimWindowStatus s) {
    states << int(s);
    if (s == CAnimMenu::AnimOpen)
      positionsAtOpen << menu.position();
  });
  QObject::connect(&menu, &CAnimMenu::showMenu, [&](bool on) { shows << on; });
  menu.startAnimation();
  ASSERT_NE(menu.timer(), nullptr);
  EXPECT_EQ(menu.timer()->parent(), &menu);
  QObject::connect(menu.timer(), &QTimer::timeout, [&] { ++ticks; });
  EXPECT_EQ(states, QList<int>{CAnimMenu::AnimOpening});
  // During the animation another start changes nothing.
  menu.startAnimation();
  EXPECT_EQ(states.size(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu.getOpen(); }, 30000));
  // At two pixels a tick the panel reports open only past its height of 200: 101 ticks bring it to
  // 202, and closing takes the same 101 back to 0.
  EXPECT_EQ(ticks, 101);
  EXPECT_EQ(positionsAtOpen, QList<int>{202});
  EXPECT_EQ(shows, QList<bool>{true});
  EXPECT_EQ(shownColour(menu), TestPictures::frameColour(2));

  // The counter was connected once, to the timer of the opening run, so reaching 101 again also
  // shows that closing uses the same timer.
  ticks = 0;
  menu.startAnimation();
  EXPECT_EQ(shows, (QList<bool>{true, false}));
  EXPECT_EQ(states.last(), CAnimMenu::AnimClosing);
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu.status() == CAnimMenu::AnimClosed; }, 30000));
  EXPECT_EQ(menu.position(), 0);
  EXPECT_EQ(ticks, 101);
  EXPECT_EQ(states,
            (QList<int>{CAnimMenu::AnimOpening, CAnimMenu::AnimOpen, CAnimMenu::AnimClosing, CAnimMenu::AnimClosed}));
  EXPECT_EQ(shows, (QList<bool>{true, false})) << "closing shows nothing";
  EXPECT_EQ(shownColour(menu), TestPictures::frameColour(0));
}

TEST(AnimMenu, TheRollingPictureCoversTheClosePictureFromTheTop)
{
  CAnimMenu menu;
  menu.setCloseImage(panelPicture(0));
  menu.setMoveImage(panelPicture(1));
  menu.startAnimation();
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu.position() >= 40; }, 30000));
  // Stopping first keeps the position from moving on before it is read; the long interval then
  // leaves the timer active with no tick due during the checks.
  menu.timer()->stop();
  menu.timer()->start(100000);  // held still mid-way
  const int p = menu.position();
  EXPECT_EQ(shownColour(menu, QPoint(5, p - 1)), TestPictures::frameColour(1));
  EXPECT_EQ(shownColour(menu, QPoint(5, p + 1)), TestPictures::frameColour(0));
  menu.timer()->stop();
}

TEST(AnimMenu, SetOpenJumpsAndReports)
{
  CAnimMenu menu;
  menu.setCloseImage(panelPicture(0));
  menu.setOpenImage(panelPicture(2));
  QSignalSpy states(&menu, &CAnimMenu::stateChanged);
  QSignalSpy shows(&menu, &CAnimMenu::showMenu);
  menu.setOpen(true);
  EXPECT_TRUE(menu.getOpen());
  // The jump lands on the panel height itself, 200, not on the 202 that the ticks reach.
  EXPECT_EQ(menu.position(), 200);
  // No event loop has run since the call, so both signals must come from within setOpen.
  ASSERT_EQ(states.count(), 1);
  EXPECT_EQ(states.first().at(0).value<CAnimMenu::AnimWindowStatus>(), CAnimMenu::AnimOpen);
  ASSERT_EQ(shows.count(), 1);
  EXPECT_TRUE(shows.first().at(0).toBool());
  EXPECT_EQ(shownColour(menu), TestPictures::frameColour(2));
  menu.setOpen(false);
  EXPECT_FALSE(menu.getOpen());
  EXPECT_EQ(shownColour(menu), TestPictures::frameColour(0));
}
