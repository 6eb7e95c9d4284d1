// The reverb graph's painting: the layers, the two curves, the knobs and the edit marker, drawn
// into the graph's look through the widget paint base.

#include "KernelLayer/support/AssertSources.h"
#include "Widgets/CReverbGraph/AxisConv.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CReverbGraph/RevShape.h"
#include "Widgets/CReverbGraph/ReverbKnob.h"
#include "Widgets/CReverbGraph/ReverbKnobLookup.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/CReverbGraph/data/ReverbGraphData.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace {

// The level band the layers and the filter curve show, in dB, and its height in pixels.
constexpr float kFloorDb = -60.0f;
// Both ends are used by levelY alone; levels outside the band are drawn on its edge.
constexpr float kTopDb = 0.0f;

const QPoint& D(int k)
{
  return defPoints[k];
}

int levelHeight()
{
  // Pixel y grows downwards, so the lower corner D(0) minus the upper corner D(4) gives a positive
  // height.
  return D(0).y() - D(4).y();
}

// y of a level above a base line at baseY: 0 dB levelHeight() above it, -60 dB on it.
qint32 levelY(int baseY, float level)
{
  // With baseY 200 and a height of 100, -30 dB is half the band and gives y = 150. Limiting first
  // also puts a level of minus infinity on the base line.
  const float l = std::clamp(level, kFloorDb, kTopDb);
  return ReverbUtils::CutToLong(float(baseY) - (l - kFloorDb) / (kTopDb - kFloorDb) * float(levelHeight()));
}

QPen pen(const QColor& colour)
{
  // Width 0 is Qt's cosmetic pen: one pixel wide under any transform.
  return QPen(colour, 0, Qt::SolidLine);
}

const QColor* fillRamp(int k)
{
  return k == 0 ? kLPolyColor : (k == 1 ? kMPolyColor : kHPolyColor);
}

// An index into a point buffer, kept inside it.
size_t at(const std::vector<QPoint>& buffer, long i)
{
  // The buffer must not be empty, since the upper limit would then be -1, below the lower one.
  return size_t(std::clamp<long>(i, 0, long(buffer.size()) - 1));
}

}  // namespace

void CReverbGraph::repaintScreenPrimitive(QPainter& p, const QRect*)
{
  // The grid picture the graph inherits from the picture switcher around it.
  const QPixmap background = palette().brush(backgroundRole()).texture();
  // Without a picture only the plain background is painted. Returning before updateData leaves the
  // stale flags set, so the curves are computed once a picture is there.
  if (background.isNull()) {
    p.fillRect(QRect(QPoint(0, 0), size()), palette().brush(backgroundRole()));
    return;
  }
  updateData();
  p.drawPixmap(0, 0, background);
  // Back to front, so the low layer covers the mid one and that covers the high one. All fills are
  // painted before the first line, so no layer's fill hides another layer's outline.
  for (int k = 2; k >= 0; --k)
    UpdateEnvelopePolyOffscreen(&p, k);
  for (int k = 2; k >= 0; --k)
    UpdateEnvelopeLineOffscreen(&p, k);
  UpdateReverbTimeOffscreen(&p);
  UpdateFilterOffscreen(&p);
  drawKnobs(&p, nullptr);
  // Comes last to lie on top, and needs the points that updateData has brought up to date.
  DrawEditMarker(&p);
}

void CReverbGraph::updateData()
{
  const int order[3] = {kStaleHigh, kStaleMid, kStaleLow};
  for (int layer : order) {
    if (mStale[layer]) {
      // The three layers share mEnvelopeDatas as scratch space. Each call turns its samples into
      // points before the next one overwrites them.
      UpdateEnvelopePoints(layer);
      mStale[layer] = false;
    }
  }
  if (mStale[kStaleReverbTime]) {
    UpdateReverbTimePoints();
    mStale[kStaleReverbTime] = false;
  }
  if (mStale[kStaleFilter]) {
    UpdateFilterPoints();
    mStale[kStaleFilter] = false;
  }
}

void CReverbGraph::UpdateEnvelopePoints(int k)
{
  k = clampLayer(k);
  std::vector<QPoint>& points = mEnvelopePoints[k];
  SYS_ASSERT_IN(NS_AssertSources::kReverbGraph, !points.empty(), "thePoints");
  // The buffer must hold the origin, one point per sample and the end, or the writes below would
  // miss it.
  if (!mRevShape || points.size() != size_t(mEnvelopeCount + 2))
    return;
  mRevShape->GetEnvelopeLine(qint32(k), mEnvelopeDatas.data());
  const QPoint o = mLayerOrigin[k];
  points[0] = o;
  for (long i = 0; i < mEnvelopeCount; ++i) {
    const qint32 y = std::min(levelY(o.y(), mEnvelopeDatas[size_t(i)]), qint32(o.y()));
    // Slot 0 holds the origin, so sample i goes to slot i + 1 while its x is i pixels from the
    // origin.
    points[size_t(i + 1)] = QPoint(int(o.x() + i), y);
  }
  points[size_t(mEnvelopeCount + 1)] = mLayerEnd[k];
}

void CReverbGraph::UpdateReverbTimePoints()
{
  SYS_ASSERT_IN(NS_AssertSources::kReverbGraph, !mReverbTimeDatas.empty(), "mReverbTimeDatas");
  if (!mRevShape || mReverbTimeDatas.empty())
    return;
  mRevShape->GetReverbTimeCurve(mReverbTimeDatas.data(), qint32(mReverbTimeCount));
  AxisConv conv;
  // The value rectangle is as wide as the floor, so x keeps its distance from the left edge and
  // only shifts along the slanted axis. Sample i enters with y = D(0).y() - i, giving v = i /
  // mReverbTimeCount: of 90 samples, number 45 lands halfway between D(0) and D(1).
  conv.SetAxisX(qint32(D(0).x()), qint32(D(0).y()), qint32(D(3).x()), qint32(D(0).y() - mReverbTimeCount),
                qint32(D(0).x()), qint32(D(0).y()), qint32(D(1).x()), qint32(D(1).y()), qint32(D(3).x() - D(0).x()));
  const float span = float(kZoomRange[mZoom]);
  for (long i = 0; i < mReverbTimeCount; ++i) {
    qint32 x =
        ReverbUtils::CutToLong(float(D(0).x()) + mReverbTimeDatas[size_t(i)] / span * float(D(3).x() - D(0).x()));
    // The zoom's span fills the floor's width: with 2000 ms, a time of 500 ms lies a quarter of
    // the way across. Longer times stay on the right edge.
    x = std::clamp(x, qint32(D(0).x()), qint32(D(3).x()));
    qint32 y = qint32(D(0).y() - i);
    conv.GetPoint(&x, &y);
    mReverbTimePoints[size_t(i)] = QPoint(x, y);
  }
}

void CReverbGraph::UpdateFilterPoints()
{
  SYS_ASSERT_IN(NS_AssertSources::kReverbGraph, !mFilterDatas.empty(), "mFilterDatas");
  if (!mRevShape || mFilterDatas.empty())
    return;
  mRevShape->GetFilterCurve(mFilterDatas.data(), qint32(mFilterCount));
  AxisConv conv;
  // Here x is the slanted axis: sample i moves i / mFilterCount of the way from D(0) to D(1). The
  // height passed is negative because levels rise towards smaller y, and the level keeps its pixel
  // distance from the base.
  conv.SetAxisY(qint32(D(0).x()), qint32(D(0).y()), qint32(D(0).x() + mFilterCount), qint32(D(4).y()), qint32(D(0).x()),
                qint32(D(0).y()), qint32(D(1).x()), qint32(D(1).y()), qint32(D(4).y() - D(0).y()));
  for (long i = 0; i < mFilterCount; ++i) {
    qint32 x = qint32(D(0).x() + i);
    // D(4) is the upper corner and so has the smaller y, which std::clamp needs as its lower
    // limit.
    qint32 y = std::clamp(levelY(D(0).y(), mFilterDatas[size_t(i)]), qint32(D(4).y()), qint32(D(0).y()));
    conv.GetPoint(&x, &y);
    mFilterPoints[size_t(i)] = QPoint(x, y);
  }
}

void CReverbGraph::UpdateEnvelopePolyOffscreen(QPainter* p, int k)
{
  k = clampLayer(k);
  // The pen takes the fill's colour, so the polygon shows no border; the outline is drawn in a
  // later pass.
  p->setPen(pen(mFillColor[k]));
  p->setBrush(QBrush(mFillColor[k], Qt::SolidPattern));
  const std::vector<QPoint>& points = mEnvelopePoints[k];
  p->drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
}

void CReverbGraph::UpdateEnvelopeLineOffscreen(QPainter* p, int k)
{
  k = clampLayer(k);
  const std::vector<QPoint>& points = mEnvelopePoints[k];
  p->setPen(pen(mLineColor[k]));
  p->drawPolyline(points.data(), int(points.size()));
  // A polyline does not close itself, unlike the polygon above, so the base line is added here.
  p->drawLine(points.back(), points.front());
  p->setPen(pen(fillRamp(k)[10]));
  const int baseY = mLayerOrigin[k].y();
  for (long i = 0; i < mEnvelopeCount; ++i) {
    const QPoint& q = points[size_t(i + 1)];
    // Each layer hatches its own third of the columns, so the hatches of overlapping layers
    // interleave: x = 300 belongs to layer 0, 301 to layer 1 and 302 to layer 2.
    if (q.x() % 3 == k)
      p->drawLine(QPoint(q.x(), baseY), q);
  }
}

void CReverbGraph::UpdateReverbTimeOffscreen(QPainter* p)
{
  p->setPen(pen(kReverbTimeCurveColor));
  p->drawPolyline(mReverbTimePoints.data(), int(mReverbTimePoints.size()));
}

void CReverbGraph::UpdateFilterOffscreen(QPainter* p)
{
  p->setPen(pen(kFilterCurveColor));
  p->drawPolyline(mFilterPoints.data(), int(mFilterPoints.size()));
}

void CReverbGraph::drawKnobs(QPainter* p, const QPixmap*)
{
  for (QObject* child : children()) {
    auto* knob = qobject_cast<ReverbKnob*>(child);
    if (!knob)
      continue;
    QRect r;
    knob->GetKnobRect(r);
    // Each knob draws itself from its own top left corner. resetTransform goes back to no
    // transform at all, not to an earlier one, so the painter must arrive without one.
    p->translate(r.topLeft());
    knob->DrawPrimitive(p);
    p->resetTransform();
  }
}

void CReverbGraph::DrawEditMarker(QPainter* p)
{
  if (mEditTag == -1)
    return;
  ReverbKnob* knob = nullptr;
  for (QObject* child : children()) {
    auto* k = qobject_cast<ReverbKnob*>(child);
    // A disabled knob gets no marker, even while its tag is the edited one.
    if (k && k->getTag() == mEditTag && k->IsEnabled()) {
      knob = k;
      break;
    }
  }
  if (!knob)
    return;
  QRect r;
  knob->GetKnobRect(r);
  p->setPen(pen(kEditLineColor));
  const auto square = [p](int x, int y) { p->drawRect(QRect(x - 2, y - 2, 5, 5)); };
  const auto line = [p](int x1, int y1, int x2, int y2) { p->drawLine(x1, y1, x2, y2); };
  switch (mEditTag) {
  case 1:
  case 3:
  case 9: {
    // The knob's distance from the left edge. With D(0).x() at 50 and the knob's left at 97 it is
    // 50, and the same distance is used from D(1) and from each layer's origin.
    const int o = r.left() - D(0).x() + 3;
    line(D(0).x() + o, r.top(), D(0).x() + o, D(0).y());
    line(D(0).x() + o, D(0).y(), D(1).x() + o, D(1).y());
    for (int k = 0; k < kNumEnvelopeLayers; ++k) {
      const QPoint origin = mLayerOrigin[k];
      const QPoint& q = mEnvelopePoints[k][at(mEnvelopePoints[k], o)];
      // Stops two pixels below the point, at the edge of the square drawn around it.
      line(origin.x() + o, origin.y(), origin.x() + o, q.y() + 2);
      square(origin.x() + o, q.y());
    }
    break;
  }
  case 4: {
    // This knob hangs above the box, so its line runs from its bottom down to the filter curve,
    // ending above the square.
    const int o = r.left() - D(4).x() + 3;
    const QPoint& f = mFilterPoints[at(mFilterPoints, o)];
    line(D(4).x() + o, r.bottom(), D(0).x() + o, f.y() - 2);
    square(D(0).x() + o, f.y());
    break;
  }
  case 5: {
    // Measured from the knob's right side, unlike tag 4.
    const int o = r.right() - D(4).x() - 5;
    const QPoint& f = mFilterPoints[at(mFilterPoints, o - 1)];
    line(D(4).x() + o, r.bottom(), D(0).x() + o, f.y() - 2);
    square(D(0).x() + o, f.y());
    break;
  }
  case 6: {
    const int o = r.left() - D(0).x() + 3;
    // The outline of a slice through the box at the knob's position, from the knob's top round the
    // corners; the separate line closes it.
    const QPoint outline[] = {{D(0).x() + o, r.top()},
                              {D(0).x() + o, D(0).y()},
                              {D(1).x() + o, D(1).y()},
                              {D(5).x() + o, D(5).y()},
                              {D(4).x() + o, D(4).y()}};
    p->drawPolyline(outline, 5);
    p->drawLine(outline[4], outline[0]);
    break;
  }
  case 7: {
    const int o = r.left() - D(1).x() + 3;
    line(D(1).x() + o, r.bottom(), D(1).x() + o, D(1).y() - 2);
    square(D(1).x() + o, D(1).y());
    break;
  }
  case 8: {
    const int o = r.left() - D(1).x() + 3;
    line(D(1).x() + o, r.bottom(), D(1).x() + o, D(1).y());
    line(D(1).x() + o, D(1).y(), D(0).x() + o, D(0).y());
    square(D(0).x() + o, D(0).y());
    break;
  }
  case 12: {
    const int o = r.left() - D(3).x();
    const QPoint& t = mReverbTimePoints[at(mReverbTimePoints, o - 1)];
    // The knob moves along the slanted right edge, one pixel up for each pixel to the right: o =
    // 20 gives y = D(3).y() - 19 and curve sample 19, both one less than o.
    const int y = D(3).y() - o + 1;
    line(D(3).x() + o, r.top(), D(3).x() + o, y);
    line(D(3).x() + o, y, t.x() + 3, y);
    square(t.x() + 1, y);
    break;
  }
  default:
    break;
  }
}
