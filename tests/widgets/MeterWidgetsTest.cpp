// The bar meter, the threshold lamp and the time-code counter: levels from the meter relay's
// hand-over drive the drawn bar and its peak segment, the three threshold tables, the lamp's
// states, the counter's two forms, its repaints, requests and renewal.
#include "meters/MeterFixtures.h"

#include "Widgets/CMeter.h"
#include "Widgets/CThresholdMeter.h"
#include "Widgets/CTimeDisplay.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QColor kLit(0xff, 0x00, 0x00);
const QColor kUnder(0x00, 0x00, 0x40);

QPixmap solid(int w, int h, const QColor& colour)
{
  QPixmap p(w, h);
  p.fill(colour);
  return p;
}

// The meter's look as drawn: its erase picture, drawn again.
QImage look(CMeter& meter)
{
  meter.updateErasePixmap(nullptr);
  return meter.erasePixmap().toImage();
}

// Rows (vertical) or columns (horizontal) that show the lit picture.
QList<int> litLines(const QImage& image, bool vertical)
{
  QList<int> lines;
  const int n = vertical ? image.height() : image.width();
  for (int i = 0; i < n; ++i) {
    const QColor c = vertical ? image.pixelColor(image.width() / 2, i) : image.pixelColor(i, image.height() / 2);
    if (c == kLit)
      lines.append(i);
  }
  return lines;
}

// A window whose background (kUnder) shows wherever the bar is dark.
struct MeterWindow {
  MeterWindow()
  {
    window.resize(300, 300);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, kUnder);
    window.setPalette(p);
  }
  QWidget window;
};

void levels(CMeter& meter, int level, int peak)
{
  const quint8 data[4] = {quint8(level >> 7), quint8(level & 0x7F), quint8(peak >> 7), quint8(peak & 0x7F)};
  meter.process(data, 0, 0);
}

struct SegmentCase {
  bool reduction;
  bool points32;
  QSize picture;
  int level;
  int index;
};

TEST(MeterWidget, SegmentsOfTheThreeTables)
{
  // clang-format off
  const SegmentCase cases[] = {
      // 12 segments over 48 dB.
      {false, false, {10, 144}, 0, 0},     {false, false, {10, 144}, 2051, 0},  {false, false, {10, 144}, 2052, 1},
      {false, false, {10, 144}, 3436, 7},  {false, false, {10, 144}, 4094, 11}, {false, false, {10, 144}, 4095, 12},
      {false, false, {10, 144}, 16383, 12},
      // Gain reduction.
      {true, false, {10, 144}, 3330, 0},   {true, false, {10, 144}, 3331, 1},   {true, false, {10, 144}, 4095, 11},
      {true, false, {10, 144}, 8191, 11},  {true, false, {10, 144}, 16383, 11},
      // 32 points, vertical and horizontal (a 10 x 10 picture is horizontal).
      {false, true, {10, 160}, 1030, 0},   {false, true, {10, 160}, 1031, 1},   {false, true, {10, 160}, 4095, 31},
      {false, true, {10, 160}, 8190, 31},  {false, true, {10, 160}, 8191, 32},  {false, false, {10, 10}, 4095, 31},
      {false, false, {10, 10}, 8191, 32},  {false, false, {192, 8}, 16383, 32},
  };
  // clang-format on
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reduction << c.points32 << " " << c.picture.width() << "x"
                                    << c.picture.height() << " level " << c.level);
    CMeter meter;
    meter.setReductionMode(c.reduction);
    meter.setPoints32Mode(c.points32);
    meter.setMeterImage(solid(c.picture.width(), c.picture.height(), kLit));
    EXPECT_EQ(meter.meterLevelIndex(quint16(c.level)), c.index);
    levels(meter, c.level, 0);
    EXPECT_EQ(meter.value(), c.index);
  }
  CMeter square;
  square.setMeterImage(solid(10, 10, kLit));
  EXPECT_FALSE(square.vertical());
  EXPECT_EQ(square.maxValue(), 32);
  EXPECT_EQ(square.size(), QSize(10, 10));
}

TEST(MeterWidget, BarAndPeakSegmentAsDrawn)
{
  MeterWindow w;
  CMeter meter(&w.window, "bar");
  meter.setMeterImage(solid(10, 144, kLit));
  // Three segments of 12 pixels lit from the bottom, the peak segment at the eighth.
  levels(meter, 2563, 3585);
  EXPECT_EQ(meter.value(), 3);
  EXPECT_EQ(meter.peakIndex(), 8);
  QList<int> lit = litLines(look(meter), true);
  QList<int> expected;
  for (int y = 144 - 8 * 12; y < 144 - 7 * 12; ++y)
    expected.append(y);
  for (int y = 144 - 3 * 12; y < 144; ++y)
    expected.append(y);
  EXPECT_EQ(lit, expected);
  EXPECT_EQ(meter.erasePixmap().toImage().pixelColor(5, 10), kUnder) << "the window shows through";

  // A peak at or below the bar draws nothing of its own.
  for (int peak : {2563, 2052, 0}) {
    levels(meter, 2563, peak);
    lit = litLines(look(meter), true);
    EXPECT_EQ(lit.size(), 36) << peak;
    EXPECT_EQ(lit.first(), 108) << peak;
  }

  // Horizontal: the bar grows from the left, the peak segment stands apart.
  CMeter across(&w.window, "across");
  across.setMeterImage(solid(192, 8, kLit));
  levels(across, 1695, 3074);  // 3 and 13 of 32 segments of 6 pixels
  lit = litLines(look(across), false);
  ASSERT_EQ(lit.size(), 3 * 6 + 6);
  EXPECT_EQ(lit.first(), 0);
  EXPECT_EQ(lit[17], 17);
  EXPECT_EQ(lit[18], 12 * 6);
}

TEST(MeterWidget, ReductionRestsEmptyAndIgnoresThePeak)
{
  MeterWindow w;
  CMeter meter(&w.window, "reduction");
  meter.setReductionMode(true);
  meter.setMeterImage(solid(10, 144, kLit));
  EXPECT_EQ(meter.value(), 12);
  EXPECT_EQ(meter.level(), 65535);
  EXPECT_TRUE(litLines(look(meter), true).isEmpty());
  // The relay's resting value 3F 7F shows nothing either.
  levels(meter, 8191, 4095);
  EXPECT_EQ(meter.peakLevel(), 0);
  EXPECT_TRUE(litLines(look(meter), true).isEmpty());
  // Less level, more reduction: the bar grows down from below the first segment.
  levels(meter, 3331, 4095);
  EXPECT_EQ(meter.value(), 1);
  const QList<int> lit = litLines(look(meter), true);
  ASSERT_FALSE(lit.isEmpty());
  EXPECT_EQ(lit.first(), 13);
  EXPECT_EQ(lit.last(), 144 - 12 - 1);
  // A swap to a reduction picture of its own.
  CMeter swapped(&w.window, "swapped");
  const QPixmap level = solid(10, 144, Qt::green);
  swapped.setMeterImage(level);
  swapped.setReductionImage(solid(10, 144, kLit));
  swapped.setReductionMode(true);
  levels(swapped, 3331, 0);
  EXPECT_FALSE(litLines(look(swapped), true).isEmpty());
  EXPECT_EQ(swapped.reductionImage().toImage(), level.toImage());
}

TEST(MeterWidget, RelayHandOverDrivesTheBarAndOnlineChangeResets)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  MeterWindow w;
  auto* meter = new CMeter(&w.window, "input3");
  meter->setMeterImage(solid(10, 144, kLit));
  meter->setNamedAddress("FEkMeterInputRaw/kMeterChannel");
  f.server->assignServerChannel(meter, 3);
  ASSERT_TRUE(meter->connected());
  EXPECT_EQ(f.server->meterRequestCount(), 1);
  ASSERT_NE(f.relay().existingChannel(3), nullptr);
  // The device reports input 3 at 3329 (6 segments); the relay hands it over on the GUI thread.
  f.readOnInputThread(meterReply(0, 0, 3, {3329}));
  EXPECT_EQ(meter->value(), 0) << "nothing before the hand-over";
  f.relay().updateMeter();
  EXPECT_EQ(meter->value(), 6);
  EXPECT_EQ(litLines(meter->erasePixmap().toImage(), true).size(), 6 * 12);
  // Peak hold: the highest level stays as the peak segment while the bar falls.
  emit f.relay().peakHoldChanged(1);
  f.readOnInputThread(meterReply(0, 0, 3, {3840}));
  f.relay().updateMeter();
  f.readOnInputThread(meterReply(0, 0, 3, {2308}));
  f.relay().updateMeter();
  EXPECT_EQ(meter->value(), 2);
  EXPECT_EQ(meter->peakIndex(), 10);
  EXPECT_EQ(litLines(meter->erasePixmap().toImage(), true).size(), 3 * 12);
  // Peak hold off: the peak is released with the next hand-over.
  emit f.relay().peakHoldChanged(0);
  f.readOnInputThread(meterReply(0, 0, 3, {2308}));
  f.relay().updateMeter();
  EXPECT_EQ(meter->peakIndex(), 0);
  // Going offline resets the meter.
  emit f.server->onlineChanged(false);
  EXPECT_EQ(meter->value(), 0);
  EXPECT_TRUE(litLines(meter->erasePixmap().toImage(), true).isEmpty());
  // Unbinding withdraws the request.
  delete meter;
  EXPECT_EQ(f.server->meterRequestCount(), 0);
}

TEST(MeterWidget, LevelsFromAnotherThreadPostOneUpdate)
{
  MeterFixture f;
  MeterWindow w;
  CMeter meter(&w.window, "posted");
  meter.setMeterImage(solid(10, 144, kLit));
  meter.setNamedAddress("FEkMeterInputRaw/kMeterChannel");
  f.server->assignServerChannel(&meter, 0);
  std::thread reader([&] {
    levels(meter, 2563, 0);
    levels(meter, 3074, 0);
  });
  reader.join();
  EXPECT_EQ(meter.pendingEvents(), 1);
  EXPECT_TRUE(pumpUntil([&] { return meter.value() == 5; }));
}

// Threshold lamp pictures: inactive, at or above, below.

TEST(ThresholdMeter, StatesOfLevelThresholdAndOnline)
{
  CThresholdMeter lamp;
  lamp.setThresholdLevel(1000);
  EXPECT_EQ(lamp.thresholdLevel(), 1000);
  auto level = [&](int v) {
    const quint8 data[4] = {quint8(v >> 7), quint8(v & 0x7F), 0x7F, 0x7F};
    lamp.process(data, 0, 0);
    return lamp.thresholdState();
  };
  struct Case {
    bool online;
    int state;
    int level;
    int picture;
  };
  const Case cases[] = {{false, 1, 5000, 0}, {true, 0, 5000, 0}, {true, 1, 999, 2},
                        {true, 1, 1000, 1},  {true, -1, 0, 2},   {false, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.online << " " << c.state << " " << c.level);
    lamp.onlineChange(c.online);
    lamp.changeState(c.state);
    EXPECT_EQ(level(c.level), c.picture);
  }
  // Going online or offline drops the level first.
  lamp.onlineChange(true);
  lamp.changeState(1);
  EXPECT_EQ(level(1500), 1);
  lamp.onlineChange(true);
  EXPECT_EQ(lamp.level(), 0);
  EXPECT_EQ(lamp.thresholdState(), 2);
  lamp.setThresholdLevel(-1);
  EXPECT_EQ(lamp.thresholdLevel(), 65535);
}

TEST(ThresholdMeter, ShowsOnlyPicturesItHas)
{
  CThresholdMeter lamp(nullptr, "two");
  // Two names: the below-threshold picture does not exist, the lamp keeps its last picture.
  lamp.setImageList("GalleryThreshold_Off.png;GalleryThreshold_Above.png");
  EXPECT_EQ(lamp.imageList(), "GalleryThreshold_Off.png;GalleryThreshold_Above.png");
  EXPECT_EQ(lamp.imageCount(), 2);
  EXPECT_EQ(lamp.size(), QSize(14, 14));
  lamp.setThresholdLevel(1000);
  lamp.onlineChange(true);
  lamp.changeState(1);
  const quint8 high[4] = {0x10, 0, 0, 0};
  lamp.process(high, 0, 0);
  EXPECT_EQ(lamp.currentImage(), 1);
  const quint8 low[4] = {0, 1, 0, 0};
  lamp.process(low, 0, 0);
  EXPECT_EQ(lamp.thresholdState(), 2);
  EXPECT_EQ(lamp.currentImage(), 1);
  EXPECT_EQ(CWidgetPaintBase::lookCacheKey(&lamp, QString::number(lamp.currentImage())), "CThresholdMeter/two/1");
}

TEST(ThresholdMeter, BoundToTableStateAndThresholdParameters)
{
  MeterFixture f;
  QWidget window;
  auto* lamp = new CThresholdMeter(&window, "gate");
  lamp->setImageList("GalleryThreshold_Off.png;GalleryThreshold_Above.png;GalleryThreshold_Below.png");
  lamp->setMeterThresholdTableId(1);
  lamp->setStateNamedAddress("FEkInputChannelOn");
  lamp->setThresholdNamedAddress("FEkInputGate/kGateKeyIn");
  lamp->setNamedAddress("FEkMeterInputRaw/kMeterGateOut");
  f.server->setIndParam(25, 0, 2, 1, TServerValues::dirtyAllFlags(), kPostNone);
  f.server->setIndParam(29, 2, 2, 3, TServerValues::dirtyAllFlags(), kPostNone);
  f.server->assignServerChannel(lamp, 2);
  ASSERT_TRUE(lamp->connected());
  EXPECT_EQ(f.server->meterRequestCount(), 1) << "a connected lamp asks for its meter";
  int entries = 0;
  const unsigned short* table = f.server->meterTable(1, entries);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(lamp->maximumIndex(), entries - 1);
  pumpUntil([&] { return lamp->thresholdState() != 0; }, 5);
  // Threshold 3 is entry 3 of table 1 (187).
  f.readOnInputThread(meterReply(0, 4, 2, {187}));
  f.relay().updateMeter();
  EXPECT_EQ(lamp->currentImage(), 1);
  f.readOnInputThread(meterReply(0, 4, 2, {186}));
  f.relay().updateMeter();
  EXPECT_EQ(lamp->currentImage(), 2);
  // A negative threshold counts by its size; one beyond the table takes its last usable entry.
  lamp->changeThreshold(-4);
  EXPECT_EQ(lamp->currentImage(), 2) << "186 is below entry 4 (210)";
  lamp->changeThreshold(500);
  const int last = table[entries - 1];
  f.readOnInputThread(meterReply(0, 4, 2, {last - 1}));
  f.relay().updateMeter();
  EXPECT_EQ(lamp->currentImage(), 2);
  f.readOnInputThread(meterReply(0, 4, 2, {last}));
  f.relay().updateMeter();
  EXPECT_EQ(lamp->currentImage(), 1) << "the last usable entry";
  // The state parameter of the bound channel switches the lamp off.
  f.server->setIndParam(25, 0, 2, 0L, TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(pumpUntil([&] { return lamp->currentImage() == 0; }, 10));
  // The lamp follows the device's online state through the server's signal.
  f.readOnInputThread(meterReply(0, 4, 2, {last}));
  f.relay().updateMeter();
  ASSERT_NE(lamp->level(), 0);
  emit f.server->onlineChanged(false);
  EXPECT_EQ(lamp->level(), 0) << "going offline drops the level";
  delete lamp;
  EXPECT_EQ(f.server->meterRequestCount(), 0);
}

QByteArray timeCode(std::initializer_list<int> counter)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22});
  for (int v : counter)
    m.append(char(v));
  m.append(char(0xF7));
  return m;
}

const QByteArray kTimeCodeOn = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x00, 0xF7});
const QByteArray kTimeCodeOff = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x7F, 0xF7});

TEST(TimeDisplayWidget, TheTwoForms)
{
  struct Case {
    quint8 bytes[5];
    const char* text;
  };
  const Case cases[] = {{{0, 1, 2, 3, 4}, "01:02:03.04"},
                        {{1, 1, 0, 5, 6}, "0128.05.06"},
                        {{0, 23, 59, 59, 29}, "23:59:59.29"},
                        {{5, 127, 127, 99, 9}, "16383.99.09"}};
  for (const Case& c : cases)
    EXPECT_EQ(CTimeDisplay::formatCounter(c.bytes), QString::fromLatin1(c.text));
  CTimeDisplay display;
  EXPECT_EQ(display.updateFrequency(), 20);
  EXPECT_EQ(display.paintInterval(), 200);
  for (int f : {0, -3}) {
    display.setUpdateFrequency(f);
    EXPECT_EQ(display.updateFrequency(), 25);
  }
  // A rate of 1 to 3 counts as 4.
  for (int f : {1, 3, 4}) {
    display.setUpdateFrequency(f);
    EXPECT_EQ(display.paintInterval(), 1000) << f;
  }
  const QSize hint = display.sizeHint();
  const QFontMetrics metrics(display.font());
  const QRect box = metrics.boundingRect("00:00:00.00");
  EXPECT_EQ(hint.width(), std::max(box.width(), box.right() + 1) + 10);
  EXPECT_EQ(hint.height(), metrics.ascent() * 80 / 100 + 10);
}

TEST(TimeDisplayWidget, MessagesRepaintsRequestsAndRenewal)
{
  MeterFixture f;
  QWidget window;
  auto* display = new CTimeDisplay(&window, "counter");
  display->resize(display->sizeHint());
  f.server->assignServerChannel(display, 0);
  window.show();
  ASSERT_TRUE(display->isVisible());
  EXPECT_EQ(f.transport->messages().last(), kTimeCodeOn);
  TObserverProxy* relay = f.server->findObserver(TServerValues::kTimeCodeKey);
  ASSERT_NE(relay, nullptr);
  EXPECT_TRUE(relay->direct());
  EXPECT_EQ(relay->attachedCount(), 1);

  // A reply read on the input thread is shown on the GUI thread.
  f.readOnInputThread(timeCode({0, 1, 2, 3, 4}));
  EXPECT_EQ(display->pendingChanges(), 1);
  ASSERT_TRUE(pumpUntil([&] { return display->text() == "01:02:03.04"; }));
  const int paints = display->paintCount();
  // The same counter again is no change and paints nothing.
  f.readOnInputThread(timeCode({0, 1, 2, 3, 4}));
  pumpUntil([&] { return display->pendingEvents() == 0; });
  EXPECT_EQ(display->pendingChanges(), 0);
  EXPECT_EQ(display->paintCount(), paints);
  f.readOnInputThread(timeCode({1, 1, 0, 5, 6}));
  ASSERT_TRUE(pumpUntil([&] { return display->text() == "0128.05.06"; }));
  // A message of another length, or a wrong frame, changes nothing.
  f.readOnInputThread(timeCode({0, 9, 9, 9, 9, 9}));
  const quint8 wrong[12] = {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0, 7, 7, 7, 7, 0xF7};
  display->process(wrong, 0, 0);
  EXPECT_EQ(display->pendingChanges(), 0);

  // Renewal: the first update after the interval asks again.
  f.transport->clear();
  display->setRenewalInterval(1);
  EXPECT_TRUE(pumpUntil([&] {
    display->updateIfNeeded();
    return f.transport->messages().contains(kTimeCodeOn);
  }));
  display->setRenewalInterval(CTimeDisplay::kRenewalInterval);

  // A counter shown while the device was away asks again when it comes online.
  f.server->setOnline(false);
  f.transport->clear();
  f.server->setOnline(true);
  EXPECT_TRUE(f.transport->messages().contains(kTimeCodeOn));

  // Hiding stops the counter and ends the registration.
  f.transport->clear();
  window.hide();
  EXPECT_EQ(f.transport->messages(), QList<QByteArray>{kTimeCodeOff});
  EXPECT_EQ(relay->attachedCount(), 0);
  delete display;
}

}  // namespace
