// The EQ curve: band responses and their sum in both modes, the filters, the drawn fill, the
// nearest-band drag and the gain it writes, one recalculation for many changes, and the default,
// copy and paste of the fifteen parameters.
#include "Widgets/CEqCurve.h"
#include "Widgets/CGateCurve.h"
#include "support/SendMouse.h"

#include "DrawnLook.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "WidgetFixtures.h"
#include "proxies/ProxyFixtures.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An unbound curve 128 x 100 with the console's ranges: every band of type 0 at 0 dB.
void flat(CEqCurve& w)
{
  // With 128 pixels for the frequencies 0 to 127, an x position is also a frequency. The centre
  // line is at y 50 and one step of the curve is 2 pixels high, so the tests can turn steps into
  // pixels as steps * 100 / 50.
  w.resize(128, 100);
  w.frequencyMin = 0;
  w.frequencyMax = 127;
  w.gainMin = -180;
  w.gainMax = 180;
  w.filterFlags = 0;
  w.mode = 0;
  for (int b = 0; b < CEqCurve::kBands; ++b) {
    w.bandType[b] = 0;
    w.bandFrequency[b] = qint16(20 + 25 * b);
    w.bandGain[b] = 0;
  }
}

int count(const QImage& image, const QColor& colour)
{
  // rgb() carries full alpha, so only opaque pixels can match; a look drawn onto opaque black has
  // no others.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixel(x, y) == colour.rgb() ? 1 : 0;
  return n;
}

// Counts the looks built for the erase picture (one per recalculation).
class CountingEqCurve : public CEqCurve {
public:
  using CEqCurve::CEqCurve;
  QPixmap lookupPixmapInCache() const override
  {
    // The counter is mutable because the overridden method is const. The call still goes on to the
    // base, so the widget draws as usual.
    ++looks;
    return CEqCurve::lookupPixmapInCache();
  }
  mutable int looks = 0;
};

}  // namespace

TEST(EqCurve, FlatCurveFillsNothing)
{
  CEqCurve w(nullptr, "eq");
  flat(w);
  // The draw must come before curve() is read: the fields are set directly, and it is drawing that
  // recalculates the points from them.
  const QImage image = lookOnBlack(w);
  for (int j = 0; j < CEqCurve::kPoints; ++j)
    EXPECT_EQ(w.curve()[j], 0) << j;
  EXPECT_EQ(count(image, curveFill), 0);
  EXPECT_EQ(image.pixelColor(60, 50), curveOutline) << "the line lies on the centre";
}

TEST(EqCurve, BandsAndSums)
{
  // Gains are in tenths of a dB, so 180 is 18 dB. The expected value is the curve's height in
  // steps at the given point; -25 is the bottom edge, 25 steps of 2 pixels below the centre.
  struct Case {
    const char* what;
    int mode;
    qint16 types[4], frequencies[4], gains[4];
    quint16 filters;
    int point, expected;
    // clang-format off
  } cases[] = {
      {"18 dB bell at its frequency", 0, {0, 0, 0, 0}, {64, 20, 90, 110}, {180, 0, 0, 0}, 0, 64, 18},
      {"one step beside it", 0, {0, 0, 0, 0}, {64, 20, 90, 110}, {180, 0, 0, 0}, 0, 63, 14},
      {"one step above it", 0, {0, 0, 0, 0}, {64, 20, 90, 110}, {180, 0, 0, 0}, 0, 65, 14},
      {"two 6 dB bands add in mode 0", 0, {0, 0, 0, 0}, {64, 64, 90, 110}, {60, 60, 0, 0}, 0, 64, 12},
      {"and combine as powers in mode 1", 1, {0, 0, 0, 0}, {64, 64, 90, 110}, {60, 60, 0, 0}, 0, 64, 10},
      {"low-pass on pulls the top down", 0, {0, 0, 0, 43}, {20, 40, 60, 64}, {0, 0, 0, 0}, CEqCurve::kLowPassOn, 127, -25},
      {"low-pass off does nothing", 0, {0, 0, 0, 43}, {20, 40, 60, 64}, {0, 0, 0, 0}, 0, 127, 0},
      {"high-pass on pulls the bottom down", 0, {44, 0, 0, 0}, {64, 40, 60, 80}, {0, 0, 0, 0}, CEqCurve::kHighPassOn, 0, -25},
      {"a type beyond the table is kept to it", 0, {90, 0, 0, 0}, {64, 40, 60, 80}, {0, 0, 0, 0}, CEqCurve::kHighPassOn, 0, -25},
      {"a frequency beyond the grid is kept to it", 0, {0, 0, 0, 0}, {200, 20, 40, 60}, {180, 0, 0, 0}, 0, 127, 18},
  };
  // clang-format on
  CEqCurve w(nullptr, "eq");
  for (const Case& c : cases) {
    // One widget serves all cases, so each starts by clearing what the one before it set.
    flat(w);
    // Widens the parameter's own range so that the frequency 200 lies within it. What brings that
    // band back to point 127 is then the end of the grid, not frequencyMax.
    w.frequencyMax = 0x7FFF;
    w.mode = c.mode;
    w.filterFlags = c.filters;
    for (int b = 0; b < 4; ++b) {
      w.bandType[b] = c.types[b];
      w.bandFrequency[b] = c.frequencies[b];
      w.bandGain[b] = c.gains[b];
    }
    lookOnBlack(w);
    EXPECT_EQ(w.curve()[c.point], c.expected) << c.what;
  }
  // The response of the 18 dB bell itself.
  flat(w);
  w.bandFrequency[0] = 64;
  w.bandGain[0] = 180;
  lookOnBlack(w);
  // The response is the gain in dB times the prototype entry: 18 * 512 = 9216 at the centre and 18
  // * 409 = 7362 one step beside it. Divided by 512 the latter is about 14.4, the 14 expected in
  // the cases above.
  EXPECT_EQ(w.response(0)[64], 9216);
  EXPECT_EQ(w.response(0)[63], 7362);

  // A single shelf gives the same curve in both modes.
  for (qint16 shelf : {qint16(41), qint16(42)}) {
    flat(w);
    w.bandType[0] = shelf;
    w.bandFrequency[0] = 50;
    w.bandGain[0] = 120;
    lookOnBlack(w);
    // The points are copied because the next draw recalculates the ones curve() points to.
    QList<int> mode0(w.curve(), w.curve() + CEqCurve::kPoints);
    w.mode = 1;
    lookOnBlack(w);
    QList<int> mode1(w.curve(), w.curve() + CEqCurve::kPoints);
    EXPECT_EQ(mode0, mode1) << shelf;
    // Two curves of zeros would also be equal, so the shelf must be seen to lift something.
    EXPECT_GT(*std::max_element(mode0.begin(), mode0.end()), 0);
  }
  // A boost is filled between the curve and the centre line.
  flat(w);
  w.bandFrequency[0] = 64;
  w.bandGain[0] = 180;
  const QImage image = lookOnBlack(w);
  // The curve's top is at 50 - 36 = 14, so y 40 lies between it and the centre line, and y 60 lies
  // on the side a boost leaves unfilled.
  EXPECT_EQ(image.pixelColor(64, 40), curveFill);
  EXPECT_EQ(image.pixelColor(64, 50 - 18 * 100 / 50), curveOutline);
  EXPECT_NE(image.pixelColor(64, 60), curveFill) << "nothing below the centre";
}

TEST(EqCurve, GainForALevel)
{
  CEqCurve w(nullptr, "eq");
  flat(w);
  lookOnBlack(w);
  // Flat: 18 steps need 18 * 512 - 256 units at the band's 512: 35 half-dB.
  EXPECT_EQ(w.getGainFromEq(18), 175);
  // By the same sum 40 steps would need 39.5 dB, far above the 18 dB of gainMax.
  EXPECT_EQ(w.getGainFromEq(40), 180) << "kept to the gain range";
  EXPECT_EQ(w.getGainFromEq(-25), -180);
}

TEST(EqCurve, PressSelectsTheNearestBandAndATieTheLower)
{
  CEqCurve w(nullptr, "eq");
  flat(w);
  for (int b = 0; b < 4; ++b)
    w.bandFrequency[b] = qint16(20 * (b + 1));  // 20, 40, 60, 80
  // The bands meet halfway: x 30 is 10 away from both 20 and 40 and goes to band 0, while 31 is
  // nearer to 40. Past the last band, 127 still selects band 3.
  const struct {
    int x, band;
  } cases[] = {{0, 0}, {29, 0}, {30, 0}, {31, 1}, {50, 1}, {51, 2}, {127, 3}};
  for (const auto& c : cases) {
    sendMouse(w, QEvent::MouseButtonPress, QPoint(c.x, 50));
    EXPECT_EQ(w.selectedBand(), c.band) << c.x;
    sendMouse(w, QEvent::MouseButtonRelease, QPoint(c.x, 50));
  }
}

// An equaliser curve on the EQ of input channel ch, in a window of its own, with the server's
// writes and reads of that channel's EQ.
struct BoundEqCurve {
  explicit BoundEqCurve(int channel) : ch(channel), w(new CEqCurve(&window, "eq"))
  {
    w->resize(128, 100);
    w->setNamedAddress(QStringLiteral("FEkInputEQ"));
  }
  // Kept apart from the constructor so that a test can write the channel's values first and then
  // let the widget pick them up on connecting.
  void bind() { f.s().assignServerChannel(&window, ch); }
  void set(int param, long v)
  {
    f.s().setIndParam(kElInputEQ, param, ch, v, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  long get(int param) { return f.s().getIndParam(kElInputEQ, param, ch, 0); }

  // The order of these members matters. The window exists before the curve it is the parent of,
  // and on destruction it deletes the curve while the fixture, declared first, is still there.
  ProxyFixture f;
  QWidget window;
  const int ch;
  CEqCurve* w;
};

TEST(EqCurve, BoundDragWritesFrequencyThenGainOfTheBand)
{
  BoundEqCurve t(5);
  ProxyFixture& f = t.f;
  CEqCurve* w = t.w;
  constexpr int ch = 5;
  const auto set = [&](int param, long v) { t.set(param, v); };
  const auto get = [&](int param) { return t.get(param); };
  for (int b = 0; b < 4; ++b) {
    set(CEqCurve::kTypeParam[b], 0);
    set(CEqCurve::kFrequencyParam[b], 20 * (b + 1));
    set(CEqCurve::kGainParam[b], 0);
  }
  set(CEqCurve::kEQMode, 0);
  set(CEqCurve::kEQHPFOn, 0);
  set(CEqCurve::kEQLPFOn, 0);
  t.bind();
  ASSERT_TRUE(w->connected());
  // Binding only posts an update, so the event loop has to run before the fields hold the model's
  // values. Pressing earlier would look for the nearest band among old frequencies.
  EXPECT_TRUE(runUntil([&] { return !w->updatePosted() && w->bandFrequency[3] == 80; }));
  ASSERT_EQ(w->frequencyMax, f.s().getIndParamMax(kElInputEQ, 2, ch));

  // Band 2 (60): 10 px right and half the height up: frequency 70, the curve 25 steps up.
  sendMouse(*w, QEvent::MouseButtonPress, QPoint(60, 50));
  EXPECT_EQ(w->selectedBand(), 2);
  // Moving from y 50 to 0 is 50 pixels, or 25 steps.
  sendMouse(*w, QEvent::MouseMove, QPoint(70, 0));
  EXPECT_EQ(get(9), 70);
  EXPECT_EQ(get(10), f.s().getIndParamMax(kElInputEQ, 3, ch)) << "+25 steps is beyond the gain range";
  // 36 pixels above the centre are 18 steps, which need 17.5 dB at the band's own frequency.
  sendMouse(*w, QEvent::MouseMove, QPoint(70, 50 - 18 * 100 / 50));
  EXPECT_EQ(get(10), 175);
  sendMouse(*w, QEvent::MouseButtonRelease, QPoint(70, 14));
  sendMouse(*w, QEvent::MouseMove, QPoint(90, 14));
  EXPECT_EQ(get(9), 70) << "no writes after the release";
  // The model's change comes back as the curve.
  EXPECT_TRUE(runUntil([&] { return !w->updatePosted() && w->bandGain[2] == 175; }));
  // The written 17.5 dB is rounded up to the 18 steps that were dragged to, so the curve meets the
  // mouse again.
  EXPECT_EQ(w->curve()[70], 18);
}

TEST(EqCurve, ManyChangesOneRecalculation)
{
  ProxyFixture f;
  QWidget window;
  auto* w = new CountingEqCurve(&window, "eq");
  w->resize(128, 100);
  w->setNamedAddress(QStringLiteral("FEkInputEQ"));
  f.s().assignServerChannel(&window, 1);
  EXPECT_TRUE(runUntil([&] { return !w->updatePosted(); }));
  // Binding has caused a recalculation of its own, which must be finished and left out of the
  // count.
  w->looks = 0;
  for (int i = 0; i < CEqCurve::kWatchedParams; ++i)
    w->process(nullptr, 0, 0);
  // The calls only leave an update posted; the look is built when the event loop delivers it, once
  // for all of them.
  EXPECT_TRUE(w->updatePosted());
  EXPECT_EQ(w->looks, 0);
  EXPECT_TRUE(runUntil([&] { return !w->updatePosted(); }));
  EXPECT_EQ(w->looks, 1);
}

TEST(EqCurve, DefaultCopyAndPasteOfAllFifteen)
{
  BoundEqCurve t(2);
  ProxyFixture& f = t.f;
  CEqCurve* w = t.w;
  constexpr int ch = 2;
  t.bind();
  const auto set = [&](int param, long v) { t.set(param, v); };
  const auto get = [&](int param) { return t.get(param); };
  set(3, 60);
  set(13, -90);
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  w->copyParameters(out, 0);
  // Each watched parameter takes one record of fixed size in the stream.
  EXPECT_EQ(buffer.size(), int(CEqCurve::kWatchedParams) * int(TParamInfo::kStreamSize));

  // The defaults replace 60 and -90 in the model, so finding them again after the paste proves
  // that they came from the stream.
  w->reset2defaults(0);
  for (int i = 0; i < CEqCurve::kWatchedParams; ++i)
    EXPECT_EQ(get(i), f.s().getIndParamDefault(kElInputEQ, i, ch)) << i;

  // Both streams share the buffer's position, which stands at the end after the copy; without the
  // rewind there would be nothing to read.
  buffer.seek(0);
  QDataStream in(&buffer);
  w->pasteParameters(in, 0);
  EXPECT_EQ(get(3), 60);
  EXPECT_EQ(get(13), -90);
  // The paste writes to the model, and the curve follows through a posted update as with other
  // changes.
  EXPECT_TRUE(w->updatePosted());
  EXPECT_TRUE(runUntil([&] { return !w->updatePosted(); }));
}
