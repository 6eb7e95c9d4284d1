// The image-strip meter: levels to frames through its own bound list and a server table, the strip
// layouts, strips chosen by index, frame 0 on binding and on every online change, a redraw only when
// the frame changes, levels from another thread, and a bound list that outlives a resize.
#include "Widgets/CPixmapMeter.h"

#include "BoundWidgetFixtures.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "TestPictures.h"

#include <QTest>

#include <thread>

namespace {

const char* const kMeterAddress = "FEkMeterEffectRaw/kMeterOut1";

void feed(CPixmapMeter& meter, int level)
{
  const UINT8 data[4] = {UINT8((level >> 7) & 0x7F), UINT8(level & 0x7F), 0, 0};
  meter.process(data, TMemProxyBasic::ERegularCase, 0);
}

class PixmapMeterBound : public BoundWidgetTest {};

}  // namespace

TEST(PixmapMeter, OwnBoundListMapsLevelsToFrames)
{
  struct Case {
    int frames;
    const char* bounds;
    int level;
    int frame;
  };
  // The last bound is never searched.
  // clang-format off
  const Case cases[] = {
      {3, "10;20;30", 0x0F, 0},     {3, "10;20;30", 0x10, 1},      {3, "10;20;30", 0x1F, 1},
      {3, "10;20;30", 0x20, 2},     {3, "10;20;30", 0x3FFF, 2},    {4, "100;800;2000;3FFF", 0x0FF, 0},
      {4, "100;800;2000;3FFF", 0x100, 1}, {4, "100;800;2000;3FFF", 0x7FF, 1}, {4, "100;800;2000;3FFF", 0x800, 2},
      {4, "100;800;2000;3FFF", 0x2000, 3}, {4, "100;800;2000;3FFF", 0x3FFF, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    CPixmapMeter meter;
    // The order of the two settings does not matter.
    meter.setBoundList(c.bounds);
    meter.setnSubImages(c.frames);
    feed(meter, c.level);
    EXPECT_EQ(meter.subImage(), c.frame) << c.bounds << " level " << c.level;
    EXPECT_EQ(meter.meterLevelIndex(quint16(c.level)), c.frame);
  }
}

TEST(PixmapMeter, StripLayoutsSizeTheMeterAndShowTheFrame)
{
  TestPictures pictures;
  pictures.strip("row.png", QSize(150, 10), 3, true);
  pictures.strip("col.png", QSize(12, 90), 3, false);
  CPixmapMeter row(nullptr, "row");
  row.setnSubImages(3);
  row.setBoundList("1;2;3");
  row.setSubDirection(CPixmapMeter::RowImages);
  row.setPathPrefix(pictures.prefix());
  row.setImageList("row.png");
  EXPECT_EQ(row.size(), QSize(50, 10));
  feed(row, 2);
  ASSERT_EQ(row.subImage(), 2);
  // Frame 2 is taken from x = 100; the look is the erase picture.
  EXPECT_EQ(shownColour(row), TestPictures::frameColour(2));
  EXPECT_EQ(row.erasePixmap().toImage().pixelColor(49, 9), TestPictures::frameColour(2));

  CPixmapMeter column(nullptr, "column");
  column.setnSubImages(3);
  column.setBoundList("1;2;3");
  column.setPathPrefix(pictures.prefix());
  column.setImageList("col.png");
  EXPECT_EQ(column.size(), QSize(12, 30));
  feed(column, 1);
  EXPECT_EQ(shownColour(column, QPoint(5, 29)), TestPictures::frameColour(1));
}

TEST(PixmapMeter, StripsAreChosenByIndexWithinTheList)
{
  TestPictures pictures;
  pictures.strip("a.png", QSize(10, 40), 2, false, 0);
  pictures.strip("b.png", QSize(10, 40), 2, false, 10);
  CPixmapMeter meter(nullptr, "tape");
  meter.setnSubImages(2);
  meter.setPathPrefix(pictures.prefix());
  meter.setImageList("a.png;;b.png");
  EXPECT_EQ(meter.stripCount(), 2) << "empty names are dropped";
  EXPECT_EQ(meter.classifyState(), "CPixmapMeter/tape/0");
  meter.setCurrentImage(1);
  EXPECT_EQ(meter.currentImage(), 1);
  EXPECT_EQ(meter.classifyState(), "CPixmapMeter/tape/1");
  EXPECT_EQ(shownColour(meter), TestPictures::frameColour(10));
  for (int outside : {2, -1, 7}) {
    meter.setCurrentImage(outside);
    EXPECT_EQ(meter.currentImage(), 1) << outside;
  }
}

TEST(PixmapMeter, FrameCountBelowOneIsOneAndAnIndexPastTheFramesShowsFrameZero)
{
  CPixmapMeter meter;
  meter.setnSubImages(0);
  EXPECT_EQ(meter.nSubImages(), 1);
  meter.setnSubImages(-4);
  EXPECT_EQ(meter.nSubImages(), 1);
  // Without a bound list every threshold is 0xFFFF: only frame 0.
  meter.setnSubImages(5);
  feed(meter, 0x3FFF);
  EXPECT_EQ(meter.subImage(), 0);
}

TEST(PixmapMeter, ResizingTheFramesRereadsTheBoundListWithoutAStaleTable)
{
  CPixmapMeter meter;
  meter.setnSubImages(3);
  meter.setBoundList("10;20;30");
  feed(meter, 0x35);
  EXPECT_EQ(meter.subImage(), 2);
  // The thresholds are reallocated by every resize; the search reads the new ones.
  meter.setnSubImages(60);
  EXPECT_EQ(meter.maxIndex(), 59);
  feed(meter, 0x35);
  EXPECT_EQ(meter.subImage(), 3);
  feed(meter, 0x05);
  meter.setnSubImages(2);
  feed(meter, 0x35);
  EXPECT_EQ(meter.subImage(), 1);
}

TEST_F(PixmapMeterBound, ServerTableOfTheReverbReachesEveryFrame)
{
  auto* meter = new CPixmapMeter(&window, "reverbMeter");
  meter->setnSubImages(51);
  meter->setMeterTableId(1140);
  meter->setNamedAddress(kMeterAddress);
  bind(meter, 0);
  ASSERT_TRUE(meter->connected());
  EXPECT_TRUE(meter->usesServerTable());
  EXPECT_EQ(meter->maxIndex(), 50);
  EXPECT_EQ(server().meterRequestCount(), 1);
  const std::pair<int, int> levels[] = {{0, 0}, {2000, 0}, {2001, 1}, {4040, 49}, {4095, 50}, {0x3FFF, 50}};
  for (const auto& [level, frame] : levels) {
    feed(*meter, level);
    EXPECT_EQ(meter->subImage(), frame) << level;
  }
  // The bound list is read-only while bound.
  WarningCatcher warnings;
  meter->setnSubImages(4);
  EXPECT_TRUE(warnings.saw("ASSERT: \"!connected()\" in Widgets/CPixmapMeter"));
  meter->disconnectMemAPI();
  EXPECT_FALSE(meter->connected());
  EXPECT_EQ(server().meterRequestCount(), 0);
}

TEST_F(PixmapMeterBound, EveryOnlineChangeDropsTheMeterToFrameZero)
{
  auto* meter = new CPixmapMeter(&window, "outMeter");
  meter->setnSubImages(10);
  meter->setBoundList("1;2;3;4;5;6;7;8;9;A");
  meter->setNamedAddress(kMeterAddress);
  meter->setMeterTableId(999);  // unknown: the meter's own list
  bind(meter, 0);
  EXPECT_FALSE(meter->usesServerTable());
  feed(*meter, 7);
  ASSERT_EQ(meter->subImage(), 7);
  emit server().onlineChanged(false);
  EXPECT_EQ(meter->subImage(), 0);
  EXPECT_EQ(meter->levelIndex(), 0);
  feed(*meter, 3);
  emit server().onlineChanged(true);
  EXPECT_EQ(meter->subImage(), 0);
}

TEST_F(PixmapMeterBound, EqualLevelsRedrawOnceAndOtherThreadsOnlyPost)
{
  TestPictures pictures;
  pictures.strip("m.png", QSize(8, 40), 4);
  auto* meter = new CPixmapMeter(&window, "drawMeter");
  meter->setnSubImages(4);
  meter->setBoundList("10;20;30;40");
  meter->setPathPrefix(pictures.prefix());
  meter->setImageList("m.png");
  meter->setNamedAddress(kMeterAddress);
  bind(meter, 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EventCounter paints(meter, QEvent::Paint);
  feed(*meter, 0x15);
  ASSERT_TRUE(pumpUntil([&] { return paints.count() >= 1; }));
  const int once = paints.count();
  feed(*meter, 0x15);
  feed(*meter, 0x16);  // the same frame
  QCoreApplication::processEvents();
  EXPECT_EQ(paints.count(), once);
  EXPECT_EQ(shownColour(*meter), TestPictures::frameColour(1));

  // A level from another thread is computed there and shown after the posted rerun.
  std::thread reader([&] { feed(*meter, 0x35); });
  reader.join();
  EXPECT_EQ(meter->levelIndex(), 3);
  EXPECT_EQ(meter->subImage(), 1) << "frames change on the GUI thread only";
  ASSERT_TRUE(pumpUntil([&] { return meter->subImage() == 3; }));
}
