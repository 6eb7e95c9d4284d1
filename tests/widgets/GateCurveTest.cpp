// The gate curve: the transfer functions, the segment plotter, the curve drawn pixel by pixel for a
// gate and a ducker, clamping, the size hint, and the binding to a channel's gate parameters.
#include "Widgets/CGateCurve.h"

#include "DrawnLook.h"
#include "memAPI2/MemParamNumbers.h"
#include "server/ServerFixtures.h"

#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The curve of a 91 x 91 widget: threshold and range within wide limits.
void setUp(CGateCurve& w, short threshold, short range, short type)
{
  w.resize(91, 91);
  w.thresholdMin = -720;
  w.thresholdMax = 180;
  w.rangeMin = -72;
  w.rangeMax = 0;
  w.threshold = threshold;
  w.range = range;
  w.gateType = type;
}

// The diagonal of slope 1 from column `from` to column `to`, at row `rowAtZero` - x.
void addDiagonal(PointSet& s, int from, int to, int rowAtZero)
{
  for (int x = from; x <= to; ++x)
    s.insert({x, rowAtZero - x});
}

}  // namespace

TEST(GateCurve, TransferFunctions)
{
  // A level equal to the threshold counts as below it.
  EXPECT_EQ(gate(-30, -30, -40), -70);
  EXPECT_EQ(gate(-29, -30, -40), -29);
  EXPECT_EQ(duck(-30, -30, -40), -30);
  EXPECT_EQ(duck(-29, -30, -40), -69);
  // Results are kept to 16 bits.
  EXPECT_EQ(gate(-32768, 0, -1), 32767);
  EXPECT_EQ(duck(32767, 0, 1), -32768);
}

TEST(GateCurve, SegmentPlotter)
{
  const struct {
    long x1, y1, x2, y2;
    PointSet expected;
    // clang-format off
  } cases[] = {
      {5, 5, 5, 5, {{5, 5}}},                                  // one point
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},          // along x, divisions cut toward zero
      {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 1}, {0, 0}}},          // the same backwards
      {0, 0, 1, -3, {{0, 0}, {0, -1}, {0, -2}, {1, -3}}},      // along y, upward
      {0, 0, 0, 2, {{0, 0}, {0, 1}, {0, 2}}},                  // vertical
  };
  // clang-format on
  for (const auto& c : cases) {
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
      QPainter p(&image);
      p.translate(8, 8);
      p.setPen(QPen(Qt::white, 0));
      GateCurve_sub(&p, c.x1, c.y1, c.x2, c.y2);
    }
    PointSet drawn;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (image.pixel(x, y) == qRgb(255, 255, 255))
          drawn.insert({x - 8, y - 8});
    EXPECT_EQ(drawn, c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
}

TEST(GateCurve, GateDrawnPixelByPixel)
{
  CGateCurve w;
  setUp(w, -300, -40, 0);
  // Below the threshold the output is 40 dB lower: only inputs -32..-30 dB (outputs -72..-70) show,
  // the first segment starting at its clipped end in column 39.
  PointSet expected{{39, 90}, {40, 90}, {41, 89}, {42, 88}};
  // The step at the threshold: a vertical run in column 42 up to the diagonal.
  for (int y = 88; y >= 48; --y)
    expected.insert({42, y});
  // From -29 dB the diagonal to +18 dB at the top edge.
  addDiagonal(expected, 43, 90, 90);
  EXPECT_EQ(curvePixels(w), expected);

  // A threshold of -305 is -30 dB too (cut toward zero).
  CGateCurve v;
  setUp(v, -305, -40, 0);
  EXPECT_EQ(curvePixels(v), expected);
}

TEST(GateCurve, DuckerDrawnPixelByPixel)
{
  CGateCurve w;
  setUp(w, -300, -40, 1);
  PointSet expected;
  addDiagonal(expected, 0, 42, 90);  // the diagonal up to -30 dB
  for (int y = 48; y <= 86; ++y)  // the drop of 40 dB
    expected.insert({42, y});
  addDiagonal(expected, 43, 90, 130);  // then 40 dB lower
  EXPECT_EQ(curvePixels(w), expected);
}

TEST(GateCurve, ValuesOutsideTheLimitsAreClampedAndKept)
{
  CGateCurve w;
  setUp(w, 500, -90, 0);
  curvePixels(w);
  EXPECT_EQ(w.threshold, 180);
  EXPECT_EQ(w.range, -72);
  w.threshold = -800;
  w.range = 5;
  curvePixels(w);
  EXPECT_EQ(w.threshold, -720);
  EXPECT_EQ(w.range, 0);
}

TEST(GateCurve, PaintedThroughTheWidgetBase)
{
  QWidget window;
  window.resize(200, 200);
  auto* w = new CGateCurve(&window, "gate");
  EXPECT_EQ(w->objectName(), QStringLiteral("gate"));
  EXPECT_EQ(w->sizeHint(), QSize(40, 30));
  setUp(*w, -300, -40, 0);
  const QImage shown = w->grab().toImage();
  int curve = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) == curveOutline.rgb())
        ++curve;
  EXPECT_EQ(curve, curvePixels(*w).size());
  EXPECT_EQ(shown.pixel(43, 47), curveOutline.rgb());

  // A background picture of its own sets the size hint and lies under the curve.
  QPixmap background(91, 91);
  background.fill(QColor(10, 20, 30));
  CWidgetPaintBase::setBackgroundPicture(w, background);
  EXPECT_EQ(w->sizeHint(), QSize(91, 91));
  QImage image(91, 91, QImage::Format_ARGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    w->repaintScreenPrimitive(p, nullptr);
  }
  EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(image.pixel(43, 47), curveOutline.rgb());
}

TEST(GateCurve, FollowsTheGateParametersOfItsChannel)
{
  NS_LookupUtility::AddRef();
  {
    ServerFixture f;
    TMemAPI& s = *f.server;
    QWidget window;
    auto* w = new CGateCurve(&window, "curve");
    w->setNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));
    EXPECT_EQ(w->numDefaultKind(), 0);
    EXPECT_FALSE(w->isUndoEnable());
    s.assignServerChannel(&window, 3);
    ASSERT_TRUE(w->memAPIReady());
    const quint32 e = quint32(s.translateElementIndex(w->mem_library(), w->mem_element()));
    const quint32 i = quint32(w->mem_index());
    EXPECT_EQ(w->threshold, short(s.getIndParam(e, i, 3)));
    EXPECT_EQ(w->thresholdMin, short(s.getIndParamMin(e, i, 3)));
    EXPECT_EQ(w->thresholdMax, short(s.getIndParamMax(e, i, 3)));
    EXPECT_EQ(w->range, short(s.getIndParam(e, Param::kInputGate::kGateRange, 3)));
    EXPECT_EQ(w->rangeMax, short(s.getIndParamMax(e, Param::kInputGate::kGateRange, 3)));
    EXPECT_EQ(w->gateType, short(s.getIndParam(e, Param::kInputGate::kGateType, 3)));

    // A change of the type reaches the widget through its own key.
    const long type = s.getIndParam(e, Param::kInputGate::kGateType, 3);
    const long other = type == s.getIndParamMax(e, Param::kInputGate::kGateType, 3)
                           ? s.getIndParamMin(e, Param::kInputGate::kGateType, 3)
                           : type + 1;
    s.setIndParam(int(e), Param::kInputGate::kGateType, 3, other, TServerValues::dirtyAllFlags(), kPostToDevice);
    EXPECT_TRUE(pumpUntil([&] { return w->gateType == short(other); }));

    // Defaults, pastes, copies and alternative defaults leave the widget as it is.
    const qint64 look = w->erasePixmap().cacheKey();
    w->gateType = 99;
    for (int op = 1; op <= 4; ++op)
      w->process(nullptr, op, 0);
    EXPECT_EQ(w->gateType, 99);
    EXPECT_EQ(w->erasePixmap().cacheKey(), look);
    // A refresh reads everything again.
    w->reloadMemoryAPIValues();
    EXPECT_EQ(w->gateType, short(other));
    EXPECT_NE(w->erasePixmap().cacheKey(), look);

    // Off the GUI thread the widget only asks for an update; the reading is done on the GUI thread.
    w->gateType = 99;
    std::thread other_thread([&] { w->process(nullptr, 0, 0); });
    other_thread.join();
    EXPECT_EQ(w->gateType, 99);
    EXPECT_TRUE(pumpUntil([&] { return w->gateType == short(other); }));

    w->disconnectMemAPI();
    EXPECT_FALSE(w->connected());
    EXPECT_TRUE(f.settle());
  }
  NS_LookupUtility::Release();
}
