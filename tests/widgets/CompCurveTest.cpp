// The dynamics curve: the transfer functions and knee corrections, the compander's make-up and
// expansion, the straight line of ratio 1, an unknown type, the pixels of a drawn curve, and the
// binding to the five parameters of a channel's compressor.
#include "Widgets/CCompCurve.h"
#include "Widgets/CGateCurve.h"

#include "DrawnLook.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "server/ServerFixtures.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void setUp(CCompCurve& w, short type, short thresholdTenths, short ratio, short knee, short gain)
{
  w.resize(91, 91);
  w.thresholdMin = -540;
  w.thresholdMax = 0;
  w.gainMin = 0;
  w.gainMax = 180;
  w.compType = type;
  w.threshold = thresholdTenths;
  w.ratio = ratio;
  w.knee = knee;
  w.gain = gain;
}

}  // namespace

TEST(CompCurve, TransferFunctions)
{
  const struct {
    const char* what;
    int result, expected;
  } cases[] = {
      {"compress above the threshold", compress(0, 0.25, -20, 0), -15},
      {"compress below the threshold", compress(-40, 0.25, -20, 0), -40},
      {"knee step 2 at the threshold", compress(-20, 0.25, -20, 4), -21},
      {"knee step 2 beyond its reach", compress(-25, 0.25, -20, 4), -25},
      {"knee step 5 at the threshold", compress(-20, 0.5, -20, 10), -23},
      {"ratio 1 has no knee", compress(-20, 1.0, -20, 10), -20},
      {"knee codes beyond 5 do nothing", compress(-20, 0.5, -20, 12), -20},
      {"expand below the threshold", expand(-30, 0.5, -20, 0), -40},
      {"expand above the threshold", expand(-10, 0.5, -20, 0), -10},
      {"a ratio of 0 acts as 0.01", expand(-21, 0.0, -20, 0), expand(-21, 0.01, -20, 0)},
      {"ratio table by value", int(ratioOf(9) * 100), 25},
      {"ratio value kept to the table", int(ratioOf(40) * 100), 0},
      {"negative ratio value", int(ratioOf(-1) * 100), 100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.result, c.expected) << c.what;
  EXPECT_EQ(kneeCorrection(0, 6, 0.5), 4);
  EXPECT_EQ(kneeCorrection(6, 6, 0.5), 2);
  EXPECT_EQ(kneeCorrection(7, 6, 0.5), 0);
  EXPECT_EQ(kneeCorrection(10, 8, 0.5), 2);
  EXPECT_EQ(kneeCorrection(14, 10, 0.5), 2);
}

TEST(CompCurve, CompanderExample)
{
  // Threshold -20 dB, ratio 4:1, width 31 (expansion point -51 dB), gain at its maximum: g = -15.
  CCompCurve w(nullptr, "curve");
  setUp(w, CCompCurve::kCompanderH, -200, 9, 30, 180);
  const struct {
    int in, out;
  } cases[] = {{0, 0}, {-20, -6}, {-52, -41}, {-60, -81}};
  for (const auto& c : cases)
    EXPECT_EQ(w.outputLevel(c.in, -20), c.out) << c.in;
  // The soft compander expands at 1.5:1 below the point: -45 - 9 x 0.5, truncated.
  w.compType = CCompCurve::kCompanderS;
  EXPECT_EQ(w.outputLevel(-60, -20), -49);
}

TEST(CompCurve, RatioOneIsTheStraightLinePlusGain)
{
  CCompCurve w(nullptr, "curve");
  for (short type : {short(CCompCurve::kComp), short(CCompCurve::kExpander)}) {
    setUp(w, type, -200, 0, 10, 60);
    for (int in = -72; in <= 18; in += 3)
      EXPECT_EQ(w.outputLevel(in, -20), in + 6) << type << " " << in;
  }
}

TEST(CompCurve, DrawnPixels)
{
  CCompCurve w(nullptr, "curve");
  // Output = input: the diagonal from the bottom left to the top right corner.
  setUp(w, CCompCurve::kComp, -200, 0, 0, 0);
  PointSet diagonal;
  for (int x = 0; x <= 90; ++x)
    diagonal.insert({x, 90 - x});
  EXPECT_EQ(curvePixels(w), diagonal);

  // A type outside 0..3 draws a horizontal line at 0 dB (row 18).
  setUp(w, 7, -200, 9, 0, 0);
  PointSet flat;
  for (int x = 0; x <= 90; ++x)
    flat.insert({x, 18});
  EXPECT_EQ(curvePixels(w), flat);

  // A compressor with the gain pushing the top out of the square drops vertically there.
  setUp(w, CCompCurve::kComp, 0, 0, 0, 180);
  const PointSet pixels = curvePixels(w);
  EXPECT_TRUE(pixels.contains({0, 72})) << "-72 dB in gives -54 dB out";
  EXPECT_FALSE(pixels.contains({90, 0}));
  for (const auto& p : pixels)
    EXPECT_LE(p.first, 72) << "nothing right of the column where +18 dB is reached";

  // Narrower than the square: columns that share a pixel are drawn as one segment.
  w.resize(46, 46);
  setUp(w, CCompCurve::kComp, -200, 0, 0, 0);
  w.resize(46, 46);
  const PointSet narrow = curvePixels(w);
  EXPECT_TRUE(narrow.contains({0, 45}));
  EXPECT_TRUE(narrow.contains({45, 0}));
}

TEST(CompCurve, FollowsTheCompressorParametersOfItsChannel)
{
  NS_LookupUtility::AddRef();
  {
    ServerFixture f;
    TMemAPI& s = *f.server;
    QWidget window;
    auto* w = new CCompCurve(&window, "curve");
    w->resize(91, 91);
    w->setNamedAddress(QStringLiteral("FEkInputComp/kCompThreshold"));
    EXPECT_EQ(w->numDefaultKind(), 0);
    EXPECT_FALSE(w->isUndoEnable());
    s.assignServerChannel(&window, 4);
    ASSERT_TRUE(w->memAPIReady());
    const quint32 e = quint32(s.translateElementIndex(w->mem_library(), w->mem_element()));
    EXPECT_EQ(w->threshold, short(s.getIndParam(e, quint32(w->mem_index()), 4)));
    EXPECT_EQ(w->thresholdMin, short(s.getIndParamMin(e, quint32(w->mem_index()), 4)));
    EXPECT_EQ(w->gainMax, short(s.getIndParamMax(e, Param::kInputComp::kCompGain, 4)));
    EXPECT_EQ(w->ratioMax, short(s.getIndParamMax(e, Param::kInputComp::kCompRatio, 4)));
    EXPECT_EQ(w->kneeMax, short(s.getIndParamMax(e, Param::kInputComp::kCompKnee, 4)));

    // Each sibling reaches the widget through its own key.
    const struct {
      int param;
      const short* field;
    } siblings[] = {{Param::kInputComp::kCompRatio, &w->ratio},
                    {Param::kInputComp::kCompGain, &w->gain},
                    {Param::kInputComp::kCompKnee, &w->knee},
                    {Param::kInputComp::kCompType, &w->compType}};
    for (const auto& sib : siblings) {
      const long now = s.getIndParam(e, quint32(sib.param), 4);
      const long other =
          now == s.getIndParamMax(e, quint32(sib.param), 4) ? s.getIndParamMin(e, quint32(sib.param), 4) : now + 1;
      const qint64 look = w->erasePixmap().cacheKey();
      s.setIndParam(int(e), sib.param, 4, other, TServerValues::dirtyAllFlags(), kPostToDevice);
      EXPECT_TRUE(pumpUntil([&] { return *sib.field == short(other); })) << sib.param;
      EXPECT_NE(w->erasePixmap().cacheKey(), look) << sib.param;
    }

    // Defaults, pastes, copies and alternative defaults change nothing.
    w->compType = 99;
    for (int op = 1; op <= 4; ++op)
      w->process(nullptr, op, 0);
    EXPECT_EQ(w->compType, 99);
    w->reloadMemoryAPIValues();
    EXPECT_NE(w->compType, 99);

    w->disconnectMemAPI();
    EXPECT_FALSE(w->connected());
    EXPECT_TRUE(f.settle());
  }
  NS_LookupUtility::Release();
}
