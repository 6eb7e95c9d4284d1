// The response graph's binding: the observed keys, the model's reload, the writes, flat and default.

#include "Widgets/CVEQGraph/CVEQGraph.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/LinearVEQParam.h"
#include "Widgets/CVEQGraph/VEQParam.h"
#include "Widgets/CVEQGraph/data/VEQGraphData.h"
#include "Widgets/CVEQGraph/data/VEQParamData.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QDataStream>

namespace {

constexpr const char* kPointerImage = "VEQPointer.png";
// The band frequencies, moved by one step and back after a change of the sample rate.
constexpr int kBandFreqParams[kVEQGraphBands] = {Param::kEffect::kEffectParam2,  Param::kEffect::kEffectParam6,
                                                 Param::kEffect::kEffectParam10, Param::kEffect::kEffectParam14,
                                                 Param::kEffect::kEffectParam18, Param::kEffect::kEffectParam22};
// The distance between bands.
constexpr int kBandStride = Param::kEffect::kEffectParam6 - Param::kEffect::kEffectParam2;

double rateOfCode(long code)
{
  switch (code) {
  case 0:
    return 44100.0;
  case 1:
    return 48000.0;
  case 2:
    return 88200.0;
  case 3:
    return 96000.0;
  // An unlisted code counts as 48 kHz, so the model is always given one of these four positive
  // rates.
  default:
    return 48000.0;
  }
}

}  // namespace

CVEQGraph::CVEQGraph(QWidget* parent, const char* name) : TPaintedWidget<QLabel>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  m_selectedBand = 0;
  QString pointer = QString::fromLatin1(kPointerImage);
  m_pointer = NS_Utilities::loadPixmap(pointer);
  // The model has to exist before the next two calls: ChangeHighFreq() reads its sample rate and
  // setDefault() writes its parameters.
  m_model = std::make_unique<CVEQ>();
  ChangeHighFreq();
  setDefault();
  setNumDefaultKind(0);
}

CVEQGraph::~CVEQGraph()
{
  // Unbinding comes before the model and the converters go, because process() uses both.
  unbindFromServer();
  m_model.reset();
  m_converters.clear();
}

VEQParam* CVEQGraph::converter(int position) const
{
  // Until InitialiseEffect() has run the count is 0 and every position gives null, which is how
  // process() notices that the converters are still to be built.
  return position >= 0 && position < converterCount() ? m_converters[size_t(position)].get() : nullptr;
}

void CVEQGraph::setDefault()
{
  for (int i = 0; i < kVEQNumValues; ++i)
    m_model->setParameter(i, Default.values[i]);
}

unsigned long CVEQGraph::keyOf(int position) const
{
  return TServerValues::buildUniqueKey(effectElement(), Param::kEffect::kEffectParam1 + position,
                                       quint32(mem_channel()));
}

void CVEQGraph::connectMemAPI()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  incSilent();
  for (int p = 0; p < kObservedPositions; ++p) {
    // Removing the key first keeps a repeated bind from registering the graph twice for it.
    s->unregisterObserver(this, keyOf(p));
    s->registerObserver(this, keyOf(p), nullptr, false);
  }
  CSimpleNotifier* rate = s->fsNotifier();
  SYS_ASSERT_IN(NS_AssertSources::kVEQGraph, rate, "server.fsNotifier()");
  // Once however often the graph is bound: a second connection would reload and nudge twice.
  if (rate)
    connect(rate, SIGNAL(valueChanged(int)), this, SLOT(handle_sampleFreqChange(int)), Qt::UniqueConnection);
  decSilent();
}

void CVEQGraph::InitialiseEffect(TMemAPIBasic& server)
{
  TServerValues& s = *serverValues(&server);
  // The keys and the ranges are those of the graph's own address.
  if (!m_converters.empty() || !memAPIReady())
    return;
  const quint32 e = effectElement();
  const int c = mem_channel();
  for (int p = 0; p < kObservedPositions; ++p) {
    s.unregisterObserver(this, keyOf(p));
    s.registerObserver(this, keyOf(p), nullptr, false);
    // Two numberings meet here: the value range is looked up by model index, the memory limits
    // below by parameter position. Converters are appended in position order, which converter()
    // relies on.
    const VEQParamRange& range = paramRanges[memAPI2Effect(p)];
    const long memMax = s.getIndParamMax(e, quint32(Param::kEffect::kEffectParam1 + p), c);
    const long memMin = s.getIndParamMin(e, quint32(Param::kEffect::kEffectParam1 + p), c);
    if (VEQParam* conv = VEQParam::createParam(range.kind, int(memMin), int(memMax), range.min, range.max))
      m_converters.emplace_back(conv);
  }
}

// Writes to the server only and leaves the model alone; the model picks the value up when the
// observed key brings process() back with ERegularCase.
void CVEQGraph::write(int index, long value)
{
  server()->setIndParam(mem_library(), mem_element(), index, mem_channel(), value, TServerValues::dirtyAllFlags());
}

void CVEQGraph::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  clrReloadRequested();
  TServerValues* s = server();
  const quint32 e = effectElement();
  const int c = mem_channel();
  QDataStream* stream = TMemOperation(data, operation).stream();
  switch (operation) {
  case ERegularCase: {
    // The rate goes in before the parameters because the bands take a new rate only when they are
    // set again, which the loop below does.
    m_model->setSampleRate(
        rateOfCode(s->getIndParam(Elem::kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0, 0)));
    ChangeHighFreq();
    for (int p = 0; p < kObservedPositions; ++p) {
      const long m = s->getIndParam(e, quint32(Param::kEffect::kEffectParam1 + p), c, 0);
      VEQParam* conv = converter(p);
      // The first reload may come before any converter exists, so they are built on demand. A
      // position that still has none sets its model parameter to 0.
      if (!conv) {
        InitialiseEffect(*memAPI());
        conv = converter(p);
      }
      m_model->setParameter(memAPI2Effect(p), conv ? conv->toEffect(int(m)) : 0.0f);
    }
    break;
  }
  case EDefaultCase:
  case EAltDefaultCase:
    for (qint32 index : VEQGraphIndex)
      write(index, s->getIndParamDefault(e, quint32(index), c));
    break;
  case EPasteCase:
    if (stream) {
      // One record per turn, tried against that turn's parameter only.
      for (qint32 index : VEQGraphIndex) {
        TParamInfoReader record(stream);
        if (record.valid() && record.identicalElements(mem_element(), index))
          write(index, record.value);
      }
    }
    break;
  case ECopyCase:
    if (stream)
      for (qint32 index : VEQGraphIndex)
        TParamInfoWriter(*this, s->getIndParam(e, quint32(index), c, 0), stream, index);
    break;
  default:
    break;
  }
  refreshLook();
}

void CVEQGraph::SetVolatileData(long tag, float value)
{
  m_currentTag = tag;
  m_currentValue = value;
}

void CVEQGraph::GetVolatileData(long& tag, float& value) const
{
  tag = m_currentTag;
  value = m_currentValue;
}

void CVEQGraph::valueChanged()
{
  long tag = 0;
  float value = 0.0f;
  GetVolatileData(tag, value);
  if (!memAPIReady() || !serverValid(server()))
    return;
  // The tag is a model index and is mapped back to a parameter position here. A tag without a
  // position, or one whose converter is not built yet, writes nothing.
  const int p = effect2MemAPI(int(tag));
  if (p >= 0 && p < converterCount())
    write(Param::kEffect::kEffectParam1 + p, m_converters[size_t(p)]->toMem(value));
}

void CVEQGraph::handle_sampleFreqChange(int)
{
  ++m_rateChanges;
  reloadMemoryAPIValues();
  TServerValues* s = server();
  if (memAPIReady() && serverValid(s)) {
    for (int index : kBandFreqParams) {
      const long m = s->getIndParam(effectElement(), quint32(index), mem_channel(), 0);
      // The original value has to be written last: a stored 40 goes to 39 and back to 40, so each
      // band ends where it began.
      write(index, m - 1);
      write(index, m);
    }
  }
  refreshLook();
}

void CVEQGraph::doFlat()
{
  if (!memAPIReady() || !serverValid(server()) || !m_model)
    return;
  // Types below 2 are those whose point has no level of its own (see setG1Status()), so for them
  // flat does not rest on the gain alone and this parameter is set to 0 as well.
  if (m_model->GetEq1Sel() < 2)
    write(Param::kEffect::kEffectParam4, 0);
  if (m_model->GetEq6Sel() < 2)
    write(Param::kEffect::kEffectParam24, 0);
  for (int b = 0; b < kVEQGraphBands; ++b)
    if (auto* gain = dynamic_cast<LinearVEQParam*>(converter(kBandStride * b + 2)))
      write(Param::kEffect::kEffectParam3 + kBandStride * b, gain->getFlat());
  refreshLook();
}

void CVEQGraph::doDefault()
{
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s) || !m_model)
    return;
  // Wider than the default cases of process(), which reset only the parameters in VEQGraphIndex:
  // this covers all 27, one more than the graph observes.
  for (int index = Param::kEffect::kEffectParam1; index <= Param::kEffect::kEffectParam27; ++index)
    write(index, s->getIndParamDefault(effectElement(), quint32(index), mem_channel()));
  refreshLook();
}

// Status 0, for types 0 and 1, pins the point of band 1 to the 0 dB line and bars dragging its
// level; status 1 lets both follow the gain.
void CVEQGraph::setG1Status(int type)
{
  m_g1Status = type < 2 ? 0 : 1;
}

void CVEQGraph::setG6Status(int type)
{
  m_g6Status = type < 2 ? 0 : 1;
}

// Gives the model index that valueChanged() expects as its tag, or -1 for a band outside 1..6.
qint32 CVEQGraph::GetFreqTag(short band)
{
  return band >= 1 && band <= kVEQGraphBands ? kVEQBandTags[band - 1].freq : -1;
}

qint32 CVEQGraph::GetLevTag(short band)
{
  return band >= 1 && band <= kVEQGraphBands ? kVEQBandTags[band - 1].lev : -1;
}

qint32 CVEQGraph::GetQTag(short band)
{
  return band >= 1 && band <= kVEQGraphBands ? kVEQBandTags[band - 1].q : -1;
}

// The position is not checked against the table, so callers must keep it within 0..25.
qint32 CVEQGraph::memAPI2Effect(int position)
{
  return s_indexMap[position];
}

int CVEQGraph::effect2MemAPI(int modelIndex)
{
  for (int p = 0; p < kVEQNumLoaded; ++p)
    if (s_indexMap[p] == modelIndex)
      return p;
  return -1;
}
