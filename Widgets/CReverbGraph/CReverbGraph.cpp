// The reverb graph widget: construction, parameters, zoom, mouse and binding.

#include "Widgets/CReverbGraph/CReverbGraph.h"

#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CReverbGraph/RevShape.h"
#include "Widgets/CReverbGraph/ReverbKnob.h"
#include "Widgets/CReverbGraph/ReverbKnobLookup.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/CReverbGraph/data/ReverbGraphData.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Which curves a parameter tag makes stale: low, mid, high envelope, reverb-time curve, filter.
struct TStaleRow {
  // SetParameter lays these out in the order of the kStale indices, so a new curve needs a flag in
  // both places.
  bool low, mid, high, reverbTime, filter;
};
TStaleRow staleFor(long tag)
{
  switch (tag) {
  case 1:
  case 3:
  case 6:
  case 12:
    return {true, true, true, true, false};
  case 2:
  case 9:
  case 11:
    return {true, true, true, false, false};
  case 7:
    return {false, false, true, true, false};
  case 8:
    return {true, true, false, true, false};
  case 4:
  case 5:
    return {true, true, true, false, true};
  // Tag 10 ends here as well: its value is stored in the shape but makes no curve stale and causes
  // no repaint.
  default:
    return {false, false, false, false, false};
  }
}

}  // namespace

CReverbGraph::CReverbGraph(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  // The graph paints every pixel itself: no erasing before a repaint.
  setAttribute(Qt::WA_NoSystemBackground, true);
  // The shape comes first: the view range, the line maximum and setDefaults below all write to it.
  mRevShape = new RevShape;
  mRevShape->SetReverbType(0);
  mRevType = Large_Hall;
  for (int k = 0; k < kNumEnvelopeLayers; ++k) {
    mLayerOrigin[k] = kEnvelopeBases[k].origin;
    mLayerEnd[k] = kEnvelopeBases[k].end;
  }
  // One sample per pixel of the time axis. The point buffers hold two more, for the layer's origin
  // and end, which close the outline along the base line.
  mEnvelopeCount = defPoints[3].x() - defPoints[0].x();
  for (auto& points : mEnvelopePoints)
    points.assign(size_t(mEnvelopeCount + 2), QPoint());
  mEnvelopeDatas.assign(size_t(mEnvelopeCount), 0.0f);
  mReverbTimeCount = defPoints[1].x() - defPoints[0].x();
  mReverbTimePoints.assign(size_t(mReverbTimeCount), QPoint());
  mReverbTimeDatas.assign(size_t(mReverbTimeCount), 0.0f);
  mFilterCount = mReverbTimeCount;
  mFilterPoints.assign(size_t(mFilterCount), QPoint());
  mFilterDatas.assign(size_t(mFilterCount), 0.0f);
  std::fill(std::begin(mStale), std::end(mStale), false);
  mLineColor[0] = kLLineColor[0];
  mLineColor[1] = kMLineColor[0];
  mLineColor[2] = kHLineColor[0];
  mFillColor[0] = kLPolyColor[0];
  mFillColor[1] = kMPolyColor[0];
  mFillColor[2] = kHPolyColor[0];
  mRevShape->SetViewRange(float(kZoomRange[mZoom]));
  mRevShape->SetLineMax(qint32(mEnvelopeCount));
  mAutoZoom = false;
  mMouseReleased = true;
  // The knobs become children of the graph, and bindKnobs numbers them in child order, so the
  // order of this table decides which parameter each knob is bound to.
  for (const TReverbKnobDef& def : kReverbKnobDefs) {
    auto* knob = new ReverbKnob(def.tag, def.trackStart, def.trackEnd, def.textPos, def.textWidth, def.picture,
                                def.hasDisable, this, def.objectName);
    knob->setMaxValue(def.maximum);
    knob->setMinValue(def.minimum);
    knob->setStringConvert(def.convert);
  }
  // Runs after the knobs exist, because it hands each of them its starting value as well as
  // filling the shape.
  setDefaults(0);
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CReverbGraph::~CReverbGraph()
{
  // Unbinding comes first, while the knobs and the shape are still there.
  unbindFromServer();
  // The knobs go before the shape they read.
  qDeleteAll(findChildren<ReverbKnob*>(Qt::FindDirectChildrenOnly));
  delete mRevShape;
}

void CReverbGraph::scheduleRepaint()
{
  // update() alone would only show the stored look again; the flag makes paintEvent redraw it
  // first.
  mLookStale = true;
  update();
}

void CReverbGraph::SetParameter(long tag, float value)
{
  // The fraction is cut, not rounded: 2.9 is stored as 2.
  const short i = short(ReverbUtils::CutToLong(value));
  switch (tag) {
  case 1:
    mRevShape->SetReverbTime_param(i);
    break;
  case 2:
    mRevShape->SetDiffusion(i);
    break;
  case 3:
    mRevShape->SetInitialDelay_param(i);
    break;
  case 4:
    mRevShape->SetHPF_param(i);
    break;
  case 5:
    mRevShape->SetLPF_param(i);
    break;
  case 6:
    mRevShape->SetRoomSize(i);
    break;
  case 7:
    mRevShape->SetHighRatio_param(i);
    break;
  case 8:
    mRevShape->SetLowRatio_param(i);
    break;
  case 9:
    mRevShape->SetDecay(i);
    break;
  case 10:
    mRevShape->SetMix(i);
    break;
  case 11:
    mRevShape->SetReverbType(i);
    break;
  case 12:
    mRevShape->SetLowFreq_param(i);
    break;
  default:
    break;
  }
  // Follows the setter above, so that the zoom is chosen from the new end time. AutoZoom itself
  // decides which tags count.
  if (tag >= 0 && tag <= 13)
    AutoZoom(tag);
  if (tag == 2) {
    // The value picks the fill shade and is limited to the ramp, so an outlying value takes the
    // first or last shade. The lines keep entry 10 whatever the value.
    const int d = std::clamp(int(i), 0, kNumColorRampEntries - 1);
    mLineColor[0] = kLLineColor[10];
    mLineColor[1] = kMLineColor[10];
    mLineColor[2] = kHLineColor[10];
    mFillColor[0] = kLPolyColor[d];
    mFillColor[1] = kMPolyColor[d];
    mFillColor[2] = kHPolyColor[d];
  }
  const TStaleRow row = staleFor(tag);
  const bool flags[kNumStale] = {row.low, row.mid, row.high, row.reverbTime, row.filter};
  bool any = false;
  for (int k = 0; k < kNumStale; ++k) {
    if (flags[k]) {
      // Flags are only ever added here; updateData clears each one after recomputing its curve, so
      // several changes before a paint cost one computation.
      mStale[k] = true;
      any = true;
    }
  }
  if (any)
    scheduleRepaint();
}

float CReverbGraph::GetParameter(long tag) const
{
  switch (tag) {
  case 1:
    return mRevShape->GetReverbTime();
  case 2:
    return mRevShape->GetDiffusion();
  case 3:
    return mRevShape->GetInitialDelay();
  case 4:
    return mRevShape->GetHPF();
  case 5:
    return mRevShape->GetLPF();
  case 6:
    return mRevShape->GetRoomSize();
  case 7:
    return mRevShape->GetHighRatio();
  case 8:
    return mRevShape->GetLowRatio();
  case 9:
    return mRevShape->GetDecay();
  case 10:
    return mRevShape->GetMix();
  case 11:
    return mRevShape->GetReverbType();
  case 12:
    return mRevShape->GetLowFreq();
  default:
    return 0.0f;
  }
}

void CReverbGraph::setEditTag(long tag)
{
  mEditTag = tag;
  // No curve is marked stale: only the marker changes, and the points already computed are drawn
  // again.
  scheduleRepaint();
}

void CReverbGraph::setDefaults(int program)
{
  if (program < 0 || program >= kNumPrograms)
    return;
  const ReverbProgram& record = ProgramDefault[program];
  for (int tag = 0; tag <= 13; ++tag) {
    const float value = record.values[tag];
    // A tag without a knob still reaches the shape through SetParameter below, so the model is
    // filled completely either way.
    if (ReverbKnob* knob = ReverbKnobLookup::findChild(&children(), tag))
      knob->initValue(ReverbUtils::CutToLong(value));
    SetParameter(tag, value);
  }
}

void CReverbGraph::setReverbType(const CReverbGraph::revType t)
{
  if (t == mRevType)
    return;
  // Stored before the defaults are loaded, so that reverbType() already answers with the new type
  // if loading them leads back here.
  mRevType = t;
  setDefaults(int(t));
  // Two programs share one shape type: Woody_Room, 3, gives 1 and Plate_1, 4, gives 2. This
  // replaces the type that tag 11 of the defaults has just set. The curves still pick it up, since
  // setDefaults only marks them stale and they are computed at the next paint.
  mRevShape->SetReverbType(short(int(t) / 2));
}

void CReverbGraph::setZoom(int zoom)
{
  if (zoom == mZoom)
    return;
  mZoom = std::clamp(zoom, kZoomMin, kZoomMax);
  // The shape must have the new range before the next paint, where the curves marked stale below
  // are computed from it.
  mRevShape->SetViewRange(float(kZoomRange[mZoom]));
  emit zoomUpdated(mZoom);
  std::fill(std::begin(mStale), std::end(mStale), true);
  scheduleRepaint();
}

void CReverbGraph::applyZoomRule()
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kReverbGraph, mRevShape, "mRevShape"))
    return;
  setZoom(ZoomForEndTime(mRevShape->GetReverbTimeEditNob()));
}

int CReverbGraph::ZoomForEndTime(double ms)
{
  for (int i = kZoomMin; i <= kZoomMax; ++i) {
    // The margin keeps the end of the reverb off the right edge: a span of 2000 ms serves times
    // below 1900 ms, and 1900 itself goes on to the next zoom.
    if (ms < double(kZoomRange[i]) * 0.95)
      return i;
  }
  return kZoomMax;
}

void CReverbGraph::AutoZoom(long tag)
{
  // Tag 11 gets through even with auto zoom off; tags 1, 6 and -1 need it on.
  if (!(mAutoZoom || tag == 11 || tag == 3))
    return;
  // The scale must not change under a knob being dragged. mouseReleaseEvent calls again once the
  // button is up.
  if (!mMouseReleased)
    return;
  if (tag != -1 && tag != 1 && tag != 11 && tag != 6)
    return;
  applyZoomRule();
}

void CReverbGraph::OpeningAutoZoom()
{
  TServerValues* s = server();
  if (!serverValid(s))
    return;
  // The unit the graph is bound to.
  const int unit = memAPIReady() ? mem_channel() : std::max(mBoundChannel, 0);
  // These values go straight into the shape rather than through SetParameter, so neither the auto
  // zoom setting nor a held button can stop the zoom rule below.
  mRevShape->SetReverbTime_param(short(s->getIndParam(Elem::kEffect, Param::kEffect::kEffectParam1, unit, 0)));
  mRevShape->SetInitialDelay_param(short(s->getIndParam(Elem::kEffect, Param::kEffect::kEffectParam2, unit, 0)));
  mRevShape->SetRoomSize(short(s->getIndParam(Elem::kEffect, Param::kEffect::kEffectParam6, unit, 0)));
  applyZoomRule();
}

TMemProxy* CReverbGraph::realMemoryProxy(QMouseEvent* e)
{
  // The knob found for the mouse event stands in for the graph, which has no parameter of its own;
  // null when there is none.
  ReverbKnob* knob = ReverbKnobLookup::findChild(&children(), e);
  return knob ? static_cast<TMemProxy*>(knob) : nullptr;
}

void CReverbGraph::assignServer(TMemAPIBasic* server, int channel)
{
  mBoundChannel = channel;
  TMemProxy::assignServer(server, channel);
  // With the memAPI ready, the knobs are left to connectMemAPI, which binds them to that API
  // instead of this server.
  if (!memAPIReady() && serverValid(server))
    bindKnobs(server, channel);
}

void CReverbGraph::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !s)
    return;
  bindKnobs(memAPI(), mem_channel());
}

void CReverbGraph::bindKnobs(TMemAPIBasic* s, int channel)
{
  const QString prefix = namedAddress();
  int n = 0;
  for (QObject* child : children()) {
    auto* knob = qobject_cast<ReverbKnob*>(child);
    if (!knob)
      continue;
    // Only knobs are counted, so other children leave no gaps. With the prefix "FEkEffect/" the
    // third knob gets "FEkEffect/kEffectParam3". The number comes from the position among the
    // children, not from the knob's tag.
    ++n;
    // The address must be set before assignServer, which binds the knob by it.
    knob->setNamedAddress(prefix + QStringLiteral("kEffectParam%1").arg(n));
    knob->assignServer(s, channel);
  }
  scheduleRepaint();
}

void CReverbGraph::disconnectMemAPI()
{
  TMemProxy::disconnectMemAPI();
}

void CReverbGraph::process(const UINT8*, int, UInt32) {}

void CReverbGraph::mousePressEvent(QMouseEvent* e)
{
  // Cleared before the button test, so pressing another button during a drag lets go of the knob.
  mPressedKnob = nullptr;
  if (e->button() != Qt::LeftButton)
    return;
  // Set before the knob sees the press, so that a value it sends back through SetParameter cannot
  // change the zoom.
  mMouseReleased = false;
  mPressedKnob = ReverbKnobLookup::findChild(&children(), e);
  if (mPressedKnob)
    mPressedKnob->mousePressEvent(e);
}

void CReverbGraph::mouseMoveEvent(QMouseEvent* e)
{
  if (!mPressedKnob)
    return;
  mMouseReleased = false;
  mPressedKnob->mouseMoveEvent(e);
}

void CReverbGraph::mouseReleaseEvent(QMouseEvent* e)
{
  // Every left release ends the press, on a knob or not, so that auto zoom works again.
  if (e->button() == Qt::LeftButton)
    mMouseReleased = true;
  if (mPressedKnob) {
    // Must be true before the knob handles the release and before AutoZoom runs, as AutoZoom does
    // nothing while the button counts as held. The call below then makes up for the zooming held
    // back during the drag.
    mMouseReleased = true;
    mPressedKnob->mouseReleaseEvent(e);
    if (mEditTag != 3)
      AutoZoom(mEditTag);
  }
  mPressedKnob = nullptr;
}

void CReverbGraph::paintEvent(QPaintEvent*)
{
  if (mLookStale) {
    // Cleared before redrawing, so that a repaint scheduled while the look is being drawn is not
    // lost.
    mLookStale = false;
    updateErasePixmap(nullptr);
  }
  paintLook();
}
