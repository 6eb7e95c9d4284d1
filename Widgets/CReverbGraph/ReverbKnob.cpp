// The reverb graph's edit knobs.

#include "Widgets/CReverbGraph/ReverbKnob.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CReverbGraph/RevShape.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QBitmap>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Converts between a parameter value, a knob's place on its track and the value kept by the
// server. Time knobs go through the current RevShape, frequency knobs use a logarithmic diagonal
// track, and the remaining knobs move in proportion to their value. A drag does not change m_value
// itself: mouseMoveEvent computes a value, setValue writes it to the server, and process reads it
// back and passes it to the graph. connectMemAPI must have fetched the server's range before
// either direction of that conversion can work.
const QColor kDisabledTextColor(106, 116, 121);
const QColor kNormalTextColor(255, 255, 255);

// The lowest and highest frequency of the diagonal frequency tracks, in Hz.
constexpr float kLowestHz = 20.0f;
constexpr float kHighestHz = 20000.0f;

// The length in ms of the visible time axis. The index is clamped, so a zoom of -1 reads the first
// range.
float zoomSpan(int zoom)
{
  return float(kZoomRange[std::clamp(zoom, 0, kNumZoomRanges - 1)]);
}

// As timePosition shows, 1 is reverb time, 3 initial delay, 6 room size, 7 high ratio, 8 low ratio
// and 9 decay. A tag added here also needs a case in timePosition and fromTime, or it is treated
// as decay.
bool isTimeTag(long tag)
{
  return tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 8 || tag == 9;
}

// 4 is the high-pass, 5 the low-pass and 12 the low frequency, which is the default case in the
// two conversions below.
bool isFrequencyTag(long tag)
{
  return tag == 4 || tag == 5 || tag == 12;
}

// Hz of a frequency knob's device value.
float frequencyOf(long tag, float v)
{
  switch (tag) {
  case 4:
    return ReverbUtils::ConvCVLIBtoDisp_HPF(v);
  case 5:
    return ReverbUtils::ConvCVLIBtoDisp_LPF(v);
  default:
    return ReverbUtils::ConvCVLIBtoDisp_LowFreq(v);
  }
}

// The inverse of frequencyOf; both must treat a tag alike, or a dragged knob would not stay under
// the pointer.
float fromFrequency(long tag, float hz)
{
  switch (tag) {
  case 4:
    return ReverbUtils::ConvDisptoCVLIB_HPF(hz);
  case 5:
    return ReverbUtils::ConvDisptoCVLIB_LPF(hz);
  default:
    return ReverbUtils::ConvDisptoCVLIB_LowFreq(hz);
  }
}

}  // namespace

const QColor kEditLineColor(204, 255, 0);

// The zoom to return to after an initial delay drag, shared by all knobs; -1 means that none is
// saved.
int ReverbKnob::m_sSavedZoom = -1;

ReverbKnob::ReverbKnob(long tag, const QPoint& trackStart, const QPoint& trackEnd, const QPoint& textPos, int textWidth,
                       const char* imageName, bool hasDisable, QObject* parent, const char* name)
    : QObject(parent), m_hasDisable(hasDisable), m_trackStart(trackStart), m_trackEnd(trackEnd), m_tag(tag),
      m_textPos(textPos), m_textWidth(textWidth)
{
  setObjectName(QString::fromLatin1(name));
  QString file = QString::fromLatin1(imageName);
  const QString prefix = QString::fromLatin1(imagePrefix);
  m_image = NS_Utilities::loadPixmap(file, &prefix);
  if (!m_image.isNull()) {
    m_knobWidth = m_image.width();
    // Half the picture also for three-frame pictures.
    m_knobHeight = m_image.height() / 2;
    if (!m_image.hasAlphaChannel()) {
      // A picture without alpha gets its mask from Qt, which takes the background colour from the
      // corners and clears it inwards from the edges.
      const QBitmap mask = m_image.createHeuristicMask(true);
      if (!mask.isNull())
        m_image.setMask(mask);
    }
  }
}

ReverbKnob::~ReverbKnob()
{
  unbindFromServer();
}

CReverbGraph* ReverbKnob::getParent() const
{
  auto* graph = qobject_cast<CReverbGraph*>(parent());
  SYS_ASSERT(graph, "graph");
  return graph;
}

RevShape* ReverbKnob::getCurrentShape() const
{
  CReverbGraph* graph = getParent();
  return graph ? graph->getRevShape() : nullptr;
}

// Uses a plain cast instead of getParent, so a missing graph gives -1 without an assertion.
int ReverbKnob::getZoom() const
{
  CReverbGraph* graph = qobject_cast<CReverbGraph*>(parent());
  if (!graph)
    return -1;
  // The initial delay knob is measured on the first range whatever the graph shows, in step with
  // GetKnobRect.
  return m_tag == 3 ? 0 : graph->getZoom();
}

float ReverbKnob::timePosition(RevShape* shape) const
{
  switch (m_tag) {
  case 1:
    return shape->GetReverbTimeEditNob();
  case 3:
    return shape->GetInitialDelayEditNob();
  case 6:
    return shape->GetIRoomSizeEditNob();
  case 7:
    return shape->GetHighRatioNob();
  case 8:
    return shape->GetLowRatioNob();
  default:
    return shape->GetDecayEditNob();
  }
}

// The shape returns short values here, so dragging a time knob yields whole device values.
float ReverbKnob::fromTime(RevShape* shape, float ms) const
{
  switch (m_tag) {
  case 1:
    return shape->GetReverbTimeParam(ms);
  case 3:
    return shape->GetInitialDelayParam(ms);
  case 6:
    return shape->GetRoomSizeParam(ms);
  case 7:
    return shape->GetHighRatioParam(ms);
  case 8:
    return shape->GetLowRatioParam(ms);
  default:
    return shape->GetDecayParam(ms);
  }
}

// Fills and returns the caller's rectangle. The coordinates leave out theGraphOffset, which
// mouseMoveEvent adds before it calls Pos2Sec or Pos2Freq.
QRect& ReverbKnob::GetKnobRect(QRect& r) const
{
  CReverbGraph* graph = getParent();
  const int z = graph ? graph->getZoom() : 0;
  RevShape* shape = graph ? graph->getRevShape() : nullptr;
  SYS_ASSERT(shape, "revShape");
  const QPoint& s = m_trackStart;
  const QPoint& e = m_trackEnd;
  qint32 left = s.x();
  qint32 top = s.y();
  if (isTimeTag(m_tag)) {
    const float span = m_tag == 3 ? zoomSpan(0) : zoomSpan(z);
    float t = shape ? timePosition(shape) : 0.0f;
    t = std::max(t, 0.0f);
    // A position beyond the visible range leaves the knob at the end of its track instead of
    // outside the graph.
    t = std::min(t, span);
    left = ReverbUtils::Float2Pos(t, 0, span, s.x(), e.x());
    top = s.y();
  } else if (isFrequencyTag(m_tag)) {
    float f = frequencyOf(m_tag, float(m_value));
    f = std::max(f, kLowestHz);
    f = std::min(f, kHighestHz);
    left = ReverbUtils::Log2Pos(f, kLowestHz, kHighestHz, s.x(), e.x());
    top = ReverbUtils::Log2Pos(f, kLowestHz, kHighestHz, s.y(), e.y());
    // The diagonal track rises to the right, so its end has the smaller y and serves as the lower
    // bound.
    top = std::max(top, qint32(e.y()));
    top = std::min(top, qint32(s.y()));
  } else {
    const float v = graph ? graph->GetParameter(m_tag) : 0.0f;
    const float span = m_max - m_min;
    // With a range of 0 to 10 and a value of 5, a is 0.5 and the knob is halfway along the track.
    // An empty range puts it at the start instead of dividing by zero.
    const float a = span != 0.0f ? (v - m_min) / span : 0.0f;
    left = ReverbUtils::CutToLong(float(e.x() - s.x()) * a + float(s.x()));
    top = ReverbUtils::CutToLong(float(e.y() - s.y()) * a + float(s.y()));
    top = std::max(top, qint32(e.y()));
    top = std::min(top, qint32(s.y()));
  }
  left = std::max(left, qint32(s.x()));
  left = std::min(left, qint32(e.x()));
  r.setCoords(left, top, left + m_knobWidth, top + m_knobHeight);
  return r;
}

// Asks which value the right edge of the view stands for. If even that is no higher than the
// parameter's minimum, no visible position could set anything else and the knob is disabled: a
// high ratio of 0.8 at the edge disables knob 7. Without a graph or shape the knob counts as
// enabled.
bool ReverbKnob::IsEnabled() const
{
  RevShape* shape = getCurrentShape();
  SYS_ASSERT(shape, "shape");
  const int zoom = getZoom();
  if (zoom < 0 || !shape)
    return true;
  const float w = zoomSpan(zoom);
  switch (m_tag) {
  case 7:
    return !(shape->GetHighRatioParam_Float(w) <= 1.0f);
  case 8:
    return !(shape->GetLowRatioParam_Float(w) <= 1.0f);
  case 6:
    return !(shape->GetRoomSizeParam_Float(w) <= 0.0f);
  default:
    return true;
  }
}

void ReverbKnob::initValue(int v)
{
  // Sets the knob and the graph without writing to the server, and tells the graph even when the
  // value is unchanged.
  m_value = v;
  if (CReverbGraph* graph = qobject_cast<CReverbGraph*>(parent()))
    graph->SetParameter(m_tag, float(v));
}

void ReverbKnob::mousePressEvent(QMouseEvent* e)
{
  m_dragging = 1;
  m_pressPos = e->position().toPoint();
  // The rectangle and the pointer position at the press are the fixed base for the whole drag;
  // mouseMoveEvent adds the pointer's movement to them.
  GetKnobRect(m_pressRect);
  m_drawState = 1;
  if (CReverbGraph* graph = getParent()) {
    graph->setEditTag(m_tag);
    if (m_tag == 3) {
      // Pos2Sec measures this knob on the first range, so the graph has to show that range during
      // the drag. The old zoom must be read before it is replaced.
      m_sSavedZoom = graph->getZoom();
      graph->setZoom(0);
    }
  }
}

void ReverbKnob::mouseReleaseEvent(QMouseEvent*)
{
  m_dragging = 0;
  m_drawState = 0;
  if (CReverbGraph* graph = getParent()) {
    graph->setEditTag(-1);
    // Only an initial delay drag has saved a zoom, so releasing another knob leaves the graph's
    // zoom alone.
    if (m_sSavedZoom >= 0) {
      graph->setZoom(m_sSavedZoom);
      m_sSavedZoom = -1;
    }
  }
}

// Despite the name, the result is in ms, as fromTime expects. The point includes theGraphOffset,
// which is taken off again: with a track start of 100, an offset of 10 and x = 210, the knob is
// 100 pixels along the track.
float ReverbKnob::Pos2Sec(const QPoint& d) const
{
  const int zoom = getZoom();
  if (zoom < 0)
    return 0.0f;
  const QPoint& o = theGraphOffset;
  return ReverbUtils::Pos2Float(d.x() - (m_trackStart.x() + o.x()), 0, zoomSpan(zoom), 0,
                                m_trackEnd.x() - m_trackStart.x());
}

float ReverbKnob::Pos2Freq(const QPoint& d) const
{
  const QPoint& o = theGraphOffset;
  // Averages the movement to the right and upwards, so moving along just one axis counts half. The
  // length is measured the same way: a track 200 wide and 100 high has length 150, and its end
  // point also gives 150, the highest frequency.
  const int along = ((d.x() - (m_trackStart.x() + o.x())) + ((m_trackStart.y() + o.y()) - d.y())) / 2;
  const int length = ((m_trackEnd.x() - m_trackStart.x()) + (m_trackStart.y() - m_trackEnd.y())) / 2;
  return ReverbUtils::Pos2Log(along, kLowestHz, kHighestHz, 0, length);
}

void ReverbKnob::mouseMoveEvent(QMouseEvent* e)
{
  if (m_dragging != 1)
    return;
  const QPoint p = e->position().toPoint();
  const QPoint& o = theGraphOffset;
  // The knob's corner moves by as much as the pointer has, so it does not jump to where it was
  // grabbed. With the corner at 120, an offset of 10, a press at 125 and the pointer at 135, x
  // becomes 140.
  const QPoint d(m_pressRect.left() + o.x() + (p.x() - m_pressPos.x()),
                 m_pressRect.top() + o.y() + (p.y() - m_pressPos.y()));
  const float ms = Pos2Sec(d);
  const float hz = Pos2Freq(d);
  RevShape* shape = getCurrentShape();
  if (!shape)
    return;
  float v;
  if (isTimeTag(m_tag)) {
    v = fromTime(shape, ms);
  } else if (isFrequencyTag(m_tag)) {
    v = fromFrequency(m_tag, hz);
  } else {
    // Along the straight track from the pointer itself, divided in float.
    const int length = m_trackEnd.x() - m_trackStart.x();
    v = length != 0 ? float(p.x() - (m_trackStart.x() + o.x()) + 3) / float(length) * (m_max - m_min) : m_min;
  }
  v = std::max(v, m_min);
  v = std::min(v, m_max);
  // Movement that gives the value already held causes no write to the server.
  if (v != float(m_value))
    setValue(v);
}

void ReverbKnob::setValue(float newVal)
{
  TServerValues* s = server();
  // A disabled knob still receives mouse events, so the value is stopped here. A silent count
  // other than zero blocks the write too.
  if (!IsEnabled() || !serverValid(s) || !memAPIReady() || silentCount() != 0)
    return;
  const int value = effect2MemAPI(int(m_tag), newVal, m_serverMin, m_serverMax, m_min, m_max);
  s->setIndParam(mem_library(), mem_element(), mem_index(), mem_channel(), value, TServerValues::dirtyAllFlags());
}

void ReverbKnob::DrawPrimitive(QPainter* p)
{
  bool disabled = false;
  if (!m_image.isNull()) {
    // The frames lie below each other: normal, pressed and, if m_hasDisable is set, disabled.
    // m_drawState selects one of the first two.
    const int h = m_hasDisable ? m_image.height() / 3 : m_image.height() / 2;
    disabled = !IsEnabled();
    if (disabled) {
      SYS_ASSERT(m_hasDisable, "m_hasDisable");
      p->drawPixmap(0, 0, m_image, 0, 2 * h, m_image.width(), h - 1);
    } else if (m_drawState == 0 || m_drawState == 1) {
      p->drawPixmap(0, 0, m_image, 0, m_drawState * h, m_image.width(), h - 1);
    }
  }
  // Disabled takes precedence over dragging. Without a picture, disabled stays false and the text
  // is never grey.
  const QColor colour = disabled ? kDisabledTextColor : (m_dragging ? kEditLineColor : kNormalTextColor);
  p->setPen(QPen(colour, 0, Qt::SolidLine));

  QString text = QStringLiteral("None");
  TServerValues* s = server();
  if (serverValid(s)) {
    auto* memapi = qobject_cast<TMemAPI*>(s);
    CReverbGraph* graph = getParent();
    // The graph's value is preferred to m_value. The text stays "None" unless the server is valid
    // and supplies a display string.
    const int value = graph ? ReverbUtils::CutToLong(graph->GetParameter(m_tag)) : m_value;
    QPixmap scratch;
    if (memapi && memAPIReady()) {
      const int element = s->translateElementIndex(mem_library(), mem_element());
      memapi->getDisplayStringForEffectValue(quint32(element), quint32(mem_index()), mem_absCh(), text, scratch, value);
    }
    text = text.trimmed();
  }
  p->drawText(QRect(m_textPos.x(), m_textPos.y(), m_textWidth, 9), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

void ReverbKnob::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  // The range queries and the observer key take the translated element index, while setIndParam is
  // given the library and the untranslated element.
  const int e = s->translateElementIndex(mem_library(), mem_element());
  s->registerObserver(this, TServerValues::buildUniqueKey(quint32(e), mem_index(), quint32(mem_channel())), nullptr,
                      false);
  m_serverMax = int(s->getIndParamMax(quint32(e), quint32(mem_index()), mem_channel()));
  m_serverMin = int(s->getIndParamMin(quint32(e), quint32(mem_index()), mem_channel()));
}

void ReverbKnob::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  TServerValues* s = server();
  QDataStream* stream = TMemOperation(data, operation).stream();
  const quint32 e = quint32(s->translateElementIndex(mem_library(), mem_element()));
  const quint32 index = quint32(mem_index());
  const int channel = mem_channel();
  // Takes a value in the server's own range and leaves m_value alone; the regular case is what
  // updates the knob.
  const auto write = [&](long value) {
    s->setIndParam(mem_library(), mem_element(), mem_index(), channel, value, TServerValues::dirtyAllFlags());
  };
  switch (operation) {
  case ERegularCase: {
    const long sv = s->getIndParam(e, index, channel, 0);
    const float fv = memAPI2Effect(int(m_tag), int(sv), m_serverMin, m_serverMax, m_min, m_max);
    CReverbGraph* graph = qobject_cast<CReverbGraph*>(parent());
    const int whole = ReverbUtils::CutToLong(fv);
    // Only a change of the whole value reaches the graph, which then gets the unrounded one: with
    // m_value at 12, a value of 12.4 changes nothing, while 13.4 stores 13 and passes on 13.4.
    if (graph && whole != m_value) {
      m_value = whole;
      graph->SetParameter(m_tag, fv);
    }
    break;
  }
  case EDefaultCase:
  case EAltDefaultCase:
    // The alternative default is the ordinary one.
    write(s->getIndParamDefault(e, index, channel));
    break;
  case EPasteCase:
    if (stream) {
      TParamInfoReader record(stream);
      // A record for another element or index is ignored, so a paste cannot put one parameter's
      // value into another.
      if (record.valid() && record.identicalElements(mem_element(), mem_index()))
        write(record.value);
    }
    break;
  case ECopyCase:
    // Copies the server value without converting it to the effect range, which is why the paste
    // case can write it back directly.
    if (stream)
      TParamInfoWriter(*this, s->getIndParam(e, index, channel, 0), stream, -1);
    break;
  default:
    break;
  }
}
