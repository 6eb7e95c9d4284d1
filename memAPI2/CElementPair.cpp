#include "memAPI2/CElement.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/PairTables.h"

namespace {

// Level of an AUX send that the AUX kind change marks for a refresh.
constexpr qint32 kAuxLevelMarker = 823;
constexpr quint32 kNumAux = 8;

// Holds the root's pair-copying flag on for one pair copy.
class PairCopyingScope {
public:
  explicit PairCopyingScope(CMixerMemory* root) : m_root(root) { m_root->SetPairCopying(1); }
  ~PairCopyingScope() { m_root->SetPairCopying(0); }
  PairCopyingScope(const PairCopyingScope&) = delete;
  PairCopyingScope& operator=(const PairCopyingScope&) = delete;

private:
  CMixerMemory* m_root;
};

}  // namespace

qint16 CElement::pairBalance(quint32 balanceElement, quint32 source, quint32 mask)
{
  CElement* balance = elementAt(balanceElement);
  if (!balance)
    return kMemOutOfRange;
  SetRelatedParam(balanceElement, source & ~1u, 0, balance->GetIndParamMin(0), mask);
  SetRelatedParam(balanceElement, source | 1u, 0, balance->GetIndParamMax(0), mask);
  return 0;
}

qint16 CElement::PairCopy(quint32 element, quint32 source, quint32 destination, quint8 reset, quint32 mask)
{
  using namespace MemElem;
  PairCopyingScope pairCopying(m_root);
  const quint32 even = source & ~1u;
  const quint32 odd = source | 1u;

  switch (element) {
  case kInputPair: {
    PairCopyCore(&ChPairTbl, source, destination, reset, mask);
    CElement* auxType = elementAt(kAUXType);
    CElement* aux = elementAt(kInputAUX);
    for (quint32 a = 0; a < kNumAux && auxType && aux; ++a) {
      const quint32 on = 3 * a;
      const qint32 type = auxType->GetIndParam(a, 0);
      if (reset) {
        const qint32 v = type != 0 ? 0 : aux->GetIndParamDefault(on);
        SetRelatedParam(kInputAUX, source, on, v, mask);
        SetRelatedParam(kInputAUX, destination, on, v, mask);
      } else if (type == 0) {
        SetRelatedParam(kInputAUX, destination, on, aux->GetIndParam(source, on), mask);
      }
    }
    if (reset) {
      CElement* pan = elementAt(kInputChannelPan);
      CElement* auxPair = elementAt(kAUXPair);
      CElement* panLink = elementAt(kScenePanLink);
      if (pan) {
        SetRelatedParam(kInputChannelPan, even, 0, pan->GetIndParamMin(0), mask);
        SetRelatedParam(kInputChannelPan, odd, 0, pan->GetIndParamMax(0), mask);
        for (quint32 a = 0; a < kNumAux && auxPair && panLink; ++a) {
          if (auxPair->GetIndParam(a, 0) != 1 || panLink->GetIndParam(0, a / 2) != 1)
            continue;
          if (a & 1)
            SetRelatedParam(kInputAUXPan, odd, a / 2, pan->GetIndParamMax(0), mask);
          else
            SetRelatedParam(kInputAUXPan, even, a / 2, pan->GetIndParamMin(0), mask);
        }
      }
    }
    SetRelatedParam(kInputGate, source, Param::kInputGate::kGateLink, 1, mask);
    SetRelatedParam(kInputGate, destination, Param::kInputGate::kGateLink, 1, mask);
    SetRelatedParam(kInputComp, source, Param::kInputComp::kCompLink, 1, mask);
    SetRelatedParam(kInputComp, destination, Param::kInputComp::kCompLink, 1, mask);
    return 0;
  }
  case kBusPair:
    PairCopyCore(&BusPairTbl, source, destination, reset, mask);
    if (reset)
      pairBalance(kBusBalance, source, mask);
    SetRelatedParam(kBusComp, source, Param::kBusComp::kCompLink, 1, mask);
    SetRelatedParam(kBusComp, destination, Param::kBusComp::kCompLink, 1, mask);
    return 0;
  case kAUXPair: {
    CElement* auxType = elementAt(kAUXType);
    CElement* aux = elementAt(kInputAUX);
    if (auxType && aux && auxType->GetIndParam(source, 0) == 0 && auxType->GetIndParam(destination, 0) == 1) {
      const quint32 level = 3 * destination + 2;
      for (quint32 i = 0; i < 40; ++i)
        if (aux->GetIndParam(i, level) == kAuxLevelMarker)
          aux->SetIndParamDirty(i, level, kDirtyAllFlags);
    }
    PairCopyCore(&AUXPairTbl, source, destination, reset, mask);
    PairCopyChAUX(source, destination, reset, mask);
    if (CElement* soloMaster = elementAt(kSetupSoloMasterOn)) {
      if (reset) {
        const qint32 d = soloMaster->GetIndParamDefault(0);
        soloMaster->SetIndParamAndDirty(source + 8, 0, d, mask);
        soloMaster->SetIndParamAndDirty(destination + 8, 0, d, mask);
      } else {
        soloMaster->SetIndParamAndDirty(destination + 8, 0, soloMaster->GetIndParam(source + 8, 0), mask);
      }
    }
    if (reset)
      pairBalance(kAUXBalance, source, mask);
    SetRelatedParam(kAUXComp, source, Param::kAUXComp::kCompLink, 1, mask);
    SetRelatedParam(kAUXComp, destination, Param::kAUXComp::kCompLink, 1, mask);
    return 0;
  }
  case kMatrixPair:
    if (reset)
      pairBalance(kMatrixBalance, source, mask);
    return 0;
  case kStereoPair:
    if (reset)
      pairBalance(kStereoBalance, source, mask);
    return 0;
  default:
    return kMemOutOfRange;
  }
}

void CElement::PairCopyCore(const PairTable* table, quint32 source, quint32 destination, quint8 reset, quint32 mask)
{
  const quint16 rows = PairTableRowCount(table);
  for (quint16 r = 0; r < rows; ++r) {
    const PairTableRow row = PairTableRowAt(table, r);
    CElement* element = elementAt(row.element);
    if (!element)
      continue;
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const qint32 v = reset ? element->GetIndParamDefault(p) : element->GetIndParam(source, p);
      const quint32 targets[2] = {source, destination};
      for (int t = reset ? 0 : 1; t < 2; ++t) {
        if (row.mode == 1)
          element->SetIndParamAndDirty(targets[t], p, v, mask);
        else
          SetRelatedParam(row.element, targets[t], p, v, mask);
      }
    }
  }
}

void CElement::PairCopyChAUX(quint32 source, quint32 destination, quint8 reset, quint32 mask)
{
  using namespace MemElem;
  CElement* aux = elementAt(kInputAUX);
  CElement* auxPan = elementAt(kInputAUXPan);
  CElement* inputPair = elementAt(kInputPair);
  CElement* panLink = elementAt(kScenePanLink);
  if (!aux || !auxPan || !inputPair || !panLink)
    return;
  const quint32 k = (source + destination) / 4;  // the AUX pan pair
  const quint32 n = aux->GetNumChannels();
  SetRelatedParam(kAUXPair, source, 0, 1, mask);
  if (reset) {
    SetRelatedParam(kScenePanLink, 0, k, 0, mask);
    const qint32 d[3] = {aux->GetIndParamDefault(0), aux->GetIndParamDefault(1), aux->GetIndParamDefault(2)};
    for (quint32 i = 0; i < n; ++i) {
      for (quint32 s = 0; s < 3; ++s) {
        SetRelatedParam(kInputAUX, i, 3 * source + s, d[s], mask);
        SetRelatedParam(kInputAUX, i, 3 * destination + s, d[s], mask);
      }
      qint32 pan = 0;
      if (inputPair->GetIndParam(i, 0) == 1)
        pan = (i & 1) ? auxPan->GetIndParamMax(0) : auxPan->GetIndParamMin(0);
      SetRelatedParam(kInputAUXPan, i, k, pan, mask);
    }
    return;
  }
  for (quint32 i = 0; i < n; ++i) {
    for (quint32 s = 0; s < 3; ++s)
      SetRelatedParam(kInputAUX, i, 3 * destination + s, aux->GetIndParam(i, 3 * source + s), mask);
    if (panLink->GetIndParam(0, k) == 0)
      SetRelatedParam(kInputAUXPan, i, k, 0, mask);
  }
}

void CElement::SetChPairCallbackProc(PairCallbackProc proc)
{
  m_root->SetChPairCallbackProc(proc);
}
void CElement::SetBusPairCallbackProc(PairCallbackProc proc)
{
  m_root->SetBusPairCallbackProc(proc);
}
void CElement::SetAUXPairCallbackProc(PairCallbackProc proc)
{
  m_root->SetAUXPairCallbackProc(proc);
}

void CElement::ChPairCallback(quint16 n)
{
  PairCallbackProc proc = m_root->GetChPairCallbackProc();
  if (m_root->GetElmCallbackEnable() && proc)
    proc(n);
}

void CElement::BusPairCallback(quint16 n)
{
  PairCallbackProc proc = m_root->GetBusPairCallbackProc();
  if (m_root->GetElmCallbackEnable() && proc)
    proc(n);
}

void CElement::AUXPairCallback(quint16 n)
{
  PairCallbackProc proc = m_root->GetAUXPairCallbackProc();
  if (m_root->GetElmCallbackEnable() && proc)
    proc(n);
}
