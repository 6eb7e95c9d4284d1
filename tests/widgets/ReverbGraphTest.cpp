// The reverb graph and its knobs without a server: the knob look-ups, the zoom and its rule, the
// mouse forwarding, the knob rectangles and the painting.

#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CReverbGraph/RevShape.h"
#include "Widgets/CReverbGraph/ReverbKnob.h"
#include "Widgets/CReverbGraph/ReverbKnobLookup.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/CReverbGraph/data/ReverbGraphData.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "support/ReverbKnobRect.h"
#include "support/SendMouse.h"

#include <QImage>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace {

ReverbKnob* knobOf(CReverbGraph& g, int tag)
{
  return ReverbKnobLookup::findChild(&g.children(), tag);
}

// A knob with a fixed 10 x 10 rectangle at its track start (a tag without a track of its own reads
// the graph's value 0 and sits at the start).
ReverbKnob* fixedKnob(CReverbGraph& g, int tag, QPoint at)
{
  auto* k = new ReverbKnob(tag, at, at + QPoint(100, 0), QPoint(0, 0), 10, "none.png", false, &g, "extra");
  k->setMinValue(0);
  k->setMaxValue(1);
  k->setKnobWidth(10);
  k->setKnobHeight(10);
  return k;
}

}  // namespace

TEST(ReverbKnobLookup, LastKnobUnderTheMouseAndFirstKnobOfATag)
{
  CReverbGraph g(nullptr, "graph");
  ReverbKnob* a = fixedKnob(g, 13, QPoint(420, 2));
  ReverbKnob* b = fixedKnob(g, 13, QPoint(425, 7));
  struct Case {
    QPoint at;
    ReverbKnob* expected;
    // clang-format off
  } cases[] = {
      {{427, 9}, b},   // both: the later one
      {{420, 2}, a},   // a's top-left corner
      {{430, 2}, a},   // a's right edge (inclusive)
      {{435, 17}, b},  // b's bottom-right corner
      {{436, 17}, nullptr},
      {{500, 300}, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(c.at), QPointF(c.at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    EXPECT_EQ(ReverbKnobLookup::findChild(&g.children(), &e), c.expected) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(g.realMemoryProxy(&e), c.expected ? static_cast<TMemProxy*>(c.expected) : nullptr);
  }
  EXPECT_EQ(ReverbKnobLookup::findChild(&g.children(), 13), a);
  EXPECT_EQ(ReverbKnobLookup::findChild(&g.children(), 99), nullptr);
  EXPECT_EQ(ReverbKnobLookup::findChild(static_cast<const QObjectList*>(nullptr), 1), nullptr);
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(ReverbKnobLookup::findChild(static_cast<const QObjectList*>(nullptr), &e), nullptr);
}

TEST(ReverbGraph, ZoomRuleAndSetZoom)
{
  struct Case {
    double ms;
    int zoom;
  } cases[] = {{0, 0}, {474, 0}, {475, 1}, {949.9, 1}, {950, 2}, {23749, 7}, {23750, 8}, {1e9, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(CReverbGraph::ZoomForEndTime(c.ms), c.zoom) << c.ms;

  CReverbGraph g(nullptr, "graph");
  QSignalSpy spy(&g, &CReverbGraph::zoomUpdated);
  g.setZoom(42);
  EXPECT_EQ(g.getZoom(), 8);
  EXPECT_FLOAT_EQ(g.getRevShape()->mViewRange, 50000.0f);
  g.setZoom(0);
  spy.clear();
  g.setZoom(-3);  // differs from 0: emitted again
  EXPECT_EQ(g.getZoom(), 0);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
  g.setZoom(0);
  EXPECT_EQ(spy.count(), 1);
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(g.isStale(k)) << k;
}

TEST(ReverbGraph, ConstructionSettlesOnTheZoomOfLargeHall)
{
  CReverbGraph g(nullptr, "graph");
  EXPECT_EQ(g.reverbType(), CReverbGraph::Large_Hall);
  EXPECT_EQ(g.numDefaultKind(), 0);
  EXPECT_FALSE(g.isUndoEnable());
  EXPECT_EQ(g.editTag(), -1);
  EXPECT_TRUE(g.mouseReleased());
  EXPECT_FALSE(g.autoZoom());
  const double end = g.getRevShape()->GetReverbTimeEditNob();
  EXPECT_EQ(g.getZoom(), CReverbGraph::ZoomForEndTime(end));
  EXPECT_LT(g.getZoom(), 8);
  EXPECT_FLOAT_EQ(g.getRevShape()->mViewRange, float(kZoomRange[g.getZoom()]));
  EXPECT_EQ(g.GetParameter(1), 26);
  EXPECT_EQ(g.GetParameter(3), 200);
  EXPECT_EQ(g.GetParameter(0), 0);
  EXPECT_EQ(g.GetParameter(13), 0);
  EXPECT_EQ(g.GetParameter(14), 0);

  // Ten knobs in creation order, with their ranges; the property enumeration.
  const long tags[] = {1, 3, 7, 8, 2, 6, 9, 12, 4, 5};
  int n = 0;
  for (QObject* child : g.children()) {
    auto* k = qobject_cast<ReverbKnob*>(child);
    if (!k)
      continue;
    ASSERT_LT(n, 10);
    EXPECT_EQ(k->getTag(), tags[n]);
    EXPECT_EQ(k->maxValue(), kReverbKnobDefs[n].maximum);
    EXPECT_EQ(k->minValue(), kReverbKnobDefs[n].minimum);
    EXPECT_EQ(k->stringConvert(), kReverbKnobDefs[n].convert);
    ++n;
  }
  EXPECT_EQ(n, 10);
  const QMetaEnum e = QMetaEnum::fromType<CReverbGraph::revType>();
  EXPECT_EQ(e.keyCount(), 6);
  EXPECT_EQ(e.keyToValue("Plate_2"), 5);
  EXPECT_TRUE(g.setProperty("reverbType", QVariant::fromValue(CReverbGraph::Warm_Room)));
  EXPECT_EQ(g.reverbType(), CReverbGraph::Warm_Room);
  EXPECT_EQ(g.getRevShape()->GetReverbType(), 1);
  EXPECT_EQ(knobOf(g, 1)->currentValue(), 2);  // the Warm Room program's reverb time
}

TEST(ReverbGraph, SetParameterMarksCurvesAndColours)
{
  QWidget bg;
  auto* graph = new CReverbGraph(&bg, "graph");
  CReverbGraph& g = *graph;
  g.resize(504, 372);
  QPixmap grid(504, 372);
  grid.fill(Qt::black);
  // Paint once so that every curve is fresh.
  CWidgetPaintBase::setBackgroundPicture(&bg, grid);
  g.updateErasePixmap(nullptr);
  for (int k = 0; k < 5; ++k)
    ASSERT_FALSE(g.isStale(k)) << k;
  // low, mid, high, reverb time, filter
  // clang-format off
  const std::map<long, std::array<bool, 5>> marks = {
      {0, {false, false, false, false, false}}, {1, {true, true, true, true, false}},
      {2, {true, true, true, false, false}},     {4, {true, true, true, false, true}},
      {7, {false, false, true, true, false}},    {8, {true, true, false, true, false}},
      {10, {false, false, false, false, false}}, {12, {true, true, true, true, false}},
  };
  // clang-format on
  for (const auto& [tag, expected] : marks) {
    g.SetParameter(tag, g.GetParameter(tag));
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(g.isStale(k), expected[size_t(k)]) << "tag " << tag << " flag " << k;
    g.updateErasePixmap(nullptr);
  }
  // Diffusion colours: line colours from entry 10, fill colours from the clamped value.
  const struct {
    float value;
    int entry;
  } colours[] = {{12, 10}, {-1, 0}, {6, 6}};
  for (const auto& c : colours) {
    g.SetParameter(2, c.value);
    EXPECT_EQ(g.lineColor(1), kMLineColor[10]);
    EXPECT_EQ(g.fillColor(0), kLPolyColor[c.entry]);
    EXPECT_EQ(g.fillColor(1), kMPolyColor[c.entry]);
    EXPECT_EQ(g.fillColor(2), kHPolyColor[c.entry]);
  }
  EXPECT_EQ(g.fillColor(1), QColor(6, 71, 132));
}

TEST(ReverbGraph, KnobRectanglesOfAnUnboundLargeHallGraph)
{
  CReverbGraph g(nullptr, "graph");
  // Sizes: the picture's width and half its height, one more pixel each way for the inclusive edges.
  const struct {
    int tag;
    int w, h;
  } sizes[] = {{1, 129, 11}, {3, 129, 11}, {7, 83, 15},  {8, 95, 15}, {2, 87, 10},
               {6, 91, 16},  {9, 88, 11},  {12, 76, 20}, {4, 44, 30}, {5, 44, 30}};
  for (const auto& s : sizes) {
    const ReverbKnob* k = knobOf(g, s.tag);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->knobWidth(), s.w) << s.tag;
    EXPECT_EQ(k->knobHeight(), s.h) << s.tag;
    const QRect r = rectOf(k);
    EXPECT_EQ(r.width(), s.w + 1) << s.tag;
    EXPECT_EQ(r.height(), s.h + 1) << s.tag;
  }
  // Initial delay 20 ms on its fixed 500 ms track: 36 + 20 / 500 * 280 rounded.
  EXPECT_EQ(rectOf(knobOf(g, 3)).topLeft(), QPoint(47, 331));
  // Diffusion 10 of 0..10: the track end.
  EXPECT_EQ(rectOf(knobOf(g, 2)).topLeft(), QPoint(406, 122));
  // High-pass value 0 is 20 Hz: the track start.
  EXPECT_EQ(rectOf(knobOf(g, 4)).topLeft(), QPoint(36, 125));
  // Time knobs stand on their track's row inside the track.
  for (int tag : {1, 6, 7, 8, 9}) {
    const ReverbKnob* k = knobOf(g, tag);
    const QRect r = rectOf(k);
    const TReverbKnobDef* def = nullptr;
    for (const TReverbKnobDef& d : kReverbKnobDefs)
      if (d.tag == tag)
        def = &d;
    EXPECT_EQ(r.top(), def->trackStart.y()) << tag;
    EXPECT_GE(r.left(), def->trackStart.x()) << tag;
    EXPECT_LE(r.left(), def->trackEnd.x()) << tag;
  }
  // Frequency knobs run up their diagonal track: 45 degrees, so x and y move alike.
  for (int tag : {12, 5}) {
    const ReverbKnob* k = knobOf(g, tag);
    const QRect r = rectOf(k);
    const TReverbKnobDef* def = nullptr;
    for (const TReverbKnobDef& d : kReverbKnobDefs)
      if (d.tag == tag)
        def = &d;
    EXPECT_NEAR(r.left() - def->trackStart.x(), def->trackStart.y() - r.top(), 1) << tag;
    EXPECT_GT(r.left(), def->trackStart.x()) << tag;
    EXPECT_LT(r.left(), def->trackEnd.x()) << tag;
  }
}

TEST(ReverbGraph, InitialDelayKnobPressedAtZoomFiveShowsTheShortSpan)
{
  QWidget parent;
  auto* g = new CReverbGraph(&parent, "graph");
  g->resize(504, 372);
  g->setZoom(5);
  const QRect delay = rectOf(knobOf(*g, 3));
  sendMouse(*g, QEvent::MouseButtonPress, delay.center());
  EXPECT_EQ(g->getZoom(), 0);
  EXPECT_EQ(g->editTag(), 3);
  EXPECT_FALSE(g->mouseReleased());
  EXPECT_EQ(ReverbKnob::savedZoom(), 5);
  EXPECT_TRUE(knobOf(*g, 3)->isDragging());
  // The knob stays on its 500 ms track at zoom 0 too.
  EXPECT_EQ(rectOf(knobOf(*g, 3)).left(), delay.left());
  sendMouse(*g, QEvent::MouseButtonRelease, delay.center());
  EXPECT_EQ(g->getZoom(), 5);
  EXPECT_EQ(g->editTag(), -1);
  EXPECT_TRUE(g->mouseReleased());
  EXPECT_EQ(ReverbKnob::savedZoom(), -1);

  // Another knob leaves the zoom alone.
  const QRect time = rectOf(knobOf(*g, 1));
  sendMouse(*g, QEvent::MouseButtonPress, time.center());
  EXPECT_EQ(g->getZoom(), 5);
  EXPECT_EQ(g->editTag(), 1);
  sendMouse(*g, QEvent::MouseButtonRelease, time.center());
  EXPECT_EQ(g->editTag(), -1);

  // A left press outside every knob: the release still ends it, so auto zoom works afterwards.
  sendMouse(*g, QEvent::MouseButtonPress, QPoint(250, 5));
  EXPECT_FALSE(g->mouseReleased());
  sendMouse(*g, QEvent::MouseButtonRelease, QPoint(250, 5));
  EXPECT_TRUE(g->mouseReleased());
  g->setAutoZoom(true);
  g->SetParameter(1, g->GetParameter(1));
  EXPECT_EQ(g->getZoom(), CReverbGraph::ZoomForEndTime(g->getRevShape()->GetReverbTimeEditNob()));

  // Auto zoom off: the reverb time leaves the zoom, the shape type re-zooms.
  g->setAutoZoom(false);
  g->setZoom(8);
  g->SetParameter(1, 5);
  EXPECT_EQ(g->getZoom(), 8);
  g->SetParameter(11, 0);
  EXPECT_EQ(g->getZoom(), CReverbGraph::ZoomForEndTime(g->getRevShape()->GetReverbTimeEditNob()));
}

TEST(ReverbGraph, PaintsLayersOnTheirBaseLinesCurvesInTheBoxAndTheMarker)
{
  QWidget parent;
  parent.resize(504, 372);
  QPixmap grid(504, 372);
  grid.fill(QColor(20, 20, 20));
  CWidgetPaintBase::setBackgroundPicture(&parent, grid);
  auto* g = new CReverbGraph(&parent, "graph");
  g->resize(504, 372);
  g->SetParameter(2, 5);
  g->setZoom(5);
  g->updateErasePixmap(nullptr);
  QImage img = g->erasePixmap().toImage();
  ASSERT_EQ(img.size(), QSize(504, 372));

  const QPoint origins[3] = {{60, 272}, {90, 242}, {120, 212}};
  for (int k = 0; k < 3; ++k) {
    const auto& p = g->envelopePoints(k);
    ASSERT_EQ(p.size(), size_t(282));
    EXPECT_EQ(p.front(), origins[k]);
    EXPECT_EQ(p.back(), origins[k] + QPoint(280, 0));
    for (size_t i = 1; i + 1 < p.size(); ++i) {
      EXPECT_EQ(p[i].x(), origins[k].x() + int(i) - 1);
      EXPECT_LE(p[i].y(), origins[k].y());
      EXPECT_GE(p[i].y(), origins[k].y() - 84);
    }
    // The envelope starts above its base line.
    EXPECT_LT(p[size_t(40)].y(), origins[k].y() - 10) << k;
  }
  // Every reverb-time point on the floor, every filter point on the left wall.
  for (const QPoint& q : g->reverbTimePoints()) {
    EXPECT_GE(q.y(), 203);
    EXPECT_LE(q.y(), 293);
    EXPECT_GE(q.x(), 39 + (293 - q.y()));
    EXPECT_LE(q.x(), 319 + (293 - q.y()));
  }
  for (const QPoint& q : g->filterPoints()) {
    EXPECT_GE(q.x(), 39);
    EXPECT_LE(q.x(), 129);
    EXPECT_LE(q.y(), 293 - (q.x() - 39));
    EXPECT_GE(q.y(), 209 - (q.x() - 39));
  }

  // Hatching of the low layer (drawn last): in columns x mod 3 = 0 just above its base line, the
  // fill colour in the others; away from the curves and knobs.
  const auto nearCurve = [&](int x, int y) {
    for (const auto* points : {&g->reverbTimePoints(), &g->filterPoints()})
      for (const QPoint& q : *points)
        if (std::abs(q.x() - x) <= 1 && std::abs(q.y() - y) <= 1)
          return true;
    return false;
  };
  const auto& low = g->envelopePoints(0);
  int hatch = 0, fill = 0;
  const QColor hatchColour = kLPolyColor[10];
  const QColor fillColour = kLPolyColor[5];
  for (size_t i = 1; i + 1 < low.size(); ++i) {
    const int x = low[i].x();
    const int y = 272 - 1;
    if (low[i].y() > y - 2 || nearCurve(x, y))
      continue;
    const QColor c = img.pixelColor(x, y);
    if (x % 3 == 0) {
      EXPECT_EQ(c, hatchColour) << x;
      ++hatch;
    } else {
      EXPECT_EQ(c, fillColour) << x;
      ++fill;
    }
  }
  EXPECT_GT(hatch, 10);
  EXPECT_GT(fill, 20);
  // The base lines of the mid and high layers show beyond the layers in front of them (in columns
  // without their own hatch).
  EXPECT_EQ(img.pixelColor(360, 242), kMLineColor[10]);
  EXPECT_EQ(img.pixelColor(394, 212), kHLineColor[10]);

  // No marker before a press; the reverb-time knob's marker while it is dragged.
  const QRect r = rectOf(knobOf(*g, 1));
  const int mx = 39 + (r.left() - 39 + 3);
  EXPECT_NE(img.pixelColor(mx, 305), kEditLineColor);
  sendMouse(*g, QEvent::MouseButtonPress, r.center());
  g->updateErasePixmap(nullptr);
  img = g->erasePixmap().toImage();
  EXPECT_EQ(img.pixelColor(mx, 305), kEditLineColor);
  // Its squares on the three layers, at the layer's level in that column.
  const int o = r.left() - 39 + 3;
  for (int k = 0; k < 3; ++k) {
    const QPoint q = g->envelopePoints(k)[size_t(o)];
    EXPECT_EQ(img.pixelColor(origins[k].x() + o - 2, q.y()), kEditLineColor) << k;
  }
  sendMouse(*g, QEvent::MouseButtonRelease, r.center());

  // Without a background picture: an erased area only.
  CWidgetPaintBase::setBackgroundPicture(&parent, QPixmap());
  g->updateErasePixmap(nullptr);
  img = g->erasePixmap().toImage();
  EXPECT_NE(img.pixelColor(360, 242), kMLineColor[10]);
}
