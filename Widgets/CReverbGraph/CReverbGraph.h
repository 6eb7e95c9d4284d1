// The interactive graph of the hall, room and plate reverb editors: a pseudo-three-dimensional box
// with the reverb time over frequency on its floor, the high- and low-pass response on its left wall
// and the low, mid and high decay envelopes as layers, with ten draggable knobs on top. It owns the
// shape model every curve is computed from; its knobs feed it through SetParameter. Bound only to
// hand its address and channel to its knobs; it ignores every update itself.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <vector>

class QMouseEvent;
class QPainter;
class QPixmap;
class ReverbKnob;
class RevShape;

class CReverbGraph : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(revType reverbType READ reverbType WRITE setReverbType)
  TMEMPROXY_TOOLKIT_FACE

public:
  enum revType { Large_Hall = 0, Medium_Hall = 1, Warm_Room = 2, Woody_Room = 3, Plate_1 = 4, Plate_2 = 5 };
  Q_ENUM(revType)

  explicit CReverbGraph(QWidget* parent = nullptr, const char* name = nullptr);
  ~CReverbGraph() override;

  TMemProxy* realMemoryProxy(QMouseEvent* e) override;
  // The graph's address is only the prefix of its knobs' addresses ("FEkEffect/"), which names no
  // parameter and so never resolves: the knobs are bound on the binding channel all the same.
  void assignServer(TMemAPIBasic* server, int channel) override;
  // For the same reason the binding never hides the graph.
  bool disableAutoHide() const override { return true; }
  // Gives every knob its address after the graph's own and binds it on the graph's channel.
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  void SetParameter(long tag, float value);
  float GetParameter(long tag) const;
  void setEditTag(long tag);
  long editTag() const { return mEditTag; }
  int getZoom() const { return mZoom; }
  RevShape* getRevShape() const { return mRevShape; }
  revType reverbType() const { return mRevType; }
  bool autoZoom() const { return mAutoZoom; }
  bool mouseReleased() const { return mMouseReleased; }
  void setDefaults(int program);
  void AutoZoom(long tag);
  void OpeningAutoZoom();
  // The zoom rule: the first zoom whose span, less 5 %, is longer than the time (in ms) at which the
  // reverb ends; the widest when none is.
  static int ZoomForEndTime(double ms);

  void drawKnobs(QPainter* p, const QPixmap* picture);
  void drawGraph(QPainter*, QRect&) {}
  void DrawEditMarker(QPainter* p);
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

  // The layers' points (origin, the samples, end), the curves' points, and the colours, as painted.
  const std::vector<QPoint>& envelopePoints(int layer) const { return mEnvelopePoints[clampLayer(layer)]; }
  const std::vector<QPoint>& reverbTimePoints() const { return mReverbTimePoints; }
  const std::vector<QPoint>& filterPoints() const { return mFilterPoints; }
  QPoint layerOrigin(int layer) const { return mLayerOrigin[clampLayer(layer)]; }
  QPoint layerEnd(int layer) const { return mLayerEnd[clampLayer(layer)]; }
  QColor lineColor(int layer) const { return mLineColor[clampLayer(layer)]; }
  QColor fillColor(int layer) const { return mFillColor[clampLayer(layer)]; }
  // Stale flags: 0..2 the envelopes low, mid, high; 3 the reverb-time curve; 4 the filter curve.
  bool isStale(int which) const { return which >= 0 && which < kNumStale && mStale[which]; }

  static constexpr long kEnvelopeCount = 280;
  static constexpr long kCurveCount = 90;

public Q_SLOTS:
  void setZoom(int zoom);
  void setReverbType(const CReverbGraph::revType t);
  void setAutoZoom(bool nAZ) { mAutoZoom = nAZ; }

Q_SIGNALS:
  void zoomUpdated(int zoom);

protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent*) override;

private:
  enum { kStaleLow = 0, kStaleMid = 1, kStaleHigh = 2, kStaleReverbTime = 3, kStaleFilter = 4, kNumStale = 5 };
  static int clampLayer(int k) { return k < 0 ? 0 : (k > 2 ? 2 : k); }
  void scheduleRepaint();
  void bindKnobs(TMemAPIBasic* server, int channel);
  void applyZoomRule();
  void updateData();
  void UpdateEnvelopePoints(int k);
  void UpdateReverbTimePoints();
  void UpdateFilterPoints();
  void UpdateEnvelopePolyOffscreen(QPainter* p, int k);
  void UpdateEnvelopeLineOffscreen(QPainter* p, int k);
  void UpdateReverbTimeOffscreen(QPainter* p);
  void UpdateFilterOffscreen(QPainter* p);

  RevShape* mRevShape;
  long mEditTag = -1;
  int mZoom = 8;
  QPoint mLayerOrigin[3];
  QPoint mLayerEnd[3];
  std::vector<QPoint> mEnvelopePoints[3];
  std::vector<QPoint> mReverbTimePoints;
  std::vector<QPoint> mFilterPoints;
  std::vector<float> mEnvelopeDatas;
  long mEnvelopeCount = kEnvelopeCount;
  std::vector<float> mReverbTimeDatas;
  long mReverbTimeCount = kCurveCount;
  std::vector<float> mFilterDatas;
  long mFilterCount = kCurveCount;
  bool mStale[kNumStale] = {};
  QColor mLineColor[3];
  QColor mFillColor[3];
  revType mRevType = Large_Hall;
  ReverbKnob* mPressedKnob = nullptr;
  bool mAutoZoom = false;
  bool mMouseReleased = true;
  // The look must be drawn again before the next paint.
  bool mLookStale = true;
  // The channel of the last binding, -1 before it: the effect unit the graph shows.
  int mBoundChannel = -1;
};
