/*
 * Makes two channels agree when they are paired, for inputs, buses, AUX, matrix and stereo
 * outputs. PairCopy() selects the work by pair element: table-driven copying in PairCopyCore(),
 * then settings that need their own rules, such as AUX sends, pans, balances and link switches.
 * With reset set, both channels get defaults or opposite pan ends; otherwise the destination takes
 * over the source's values. The root's pair-copying flag is on throughout. The callbacks at the
 * end are also kept in the root, and reach the application only while enabled.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/PairTables.h"

namespace {

// Level of an AUX send that the AUX kind change marks for a refresh.
constexpr qint32 kAuxLevelMarker = 823;
constexpr quint32 kNumAux = 8;
constexpr quint32 kSendValues = Param::kInputAUX::kAUXSendStride;  // on, pre and level of one AUX send

// Holds the root's pair-copying flag on for one pair copy.
class PairCopyingScope {
public:
  // The destructor writes 0 rather than an earlier value, so scopes must not be nested: the inner
  // one would switch the flag off too soon. In return, each way out of PairCopy() clears it.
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
  // Every module's balance element has the one value of the bus balance.
  using Param::kBusBalance::kBalance;
  // The even channel gets the minimum and the odd one the maximum, whichever of them is the
  // source: source 5 sets channels 4 and 5.
  SetRelatedParam(balanceElement, source & ~1u, kBalance, balance->GetIndParamMin(kBalance), mask);
  SetRelatedParam(balanceElement, source | 1u, kBalance, balance->GetIndParamMax(kBalance), mask);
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
    // The on switch of a send depends on the type of its AUX. On reset both channels get the
    // default for type 0 and 0 for other types. Without reset only type 0 switches are copied, and
    // the destination keeps its others.
    for (quint32 a = 0; a < kNumAux && auxType && aux; ++a) {
      const quint32 on = Param::kInputAUX::kAUX1On + Param::kInputAUX::kAUXSendStride * a;
      const qint32 type = auxType->GetIndParam(a, Param::kAUXType::kAUXTypeIndex);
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
        using Param::kInputChannelPan::kChannelPan;
        SetRelatedParam(kInputChannelPan, even, kChannelPan, pan->GetIndParamMin(kChannelPan), mask);
        SetRelatedParam(kInputChannelPan, odd, kChannelPan, pan->GetIndParamMax(kChannelPan), mask);
        // Two neighbouring AUX share one link switch and one pan. If AUX 2 and 3 are both paired
        // and their link is on, AUX 2 sets that pan to the minimum on the even channel and AUX 3
        // to the maximum on the odd channel. The limits are those of the channel pan.
        for (quint32 a = 0; a < kNumAux && auxPair && panLink; ++a) {
          const quint32 link = Param::kScenePanLink::kPanLinkAUX0102 + a / 2;
          if (auxPair->GetIndParam(a, Param::kAUXPair::kPair) != 1 || panLink->GetIndParam(0, link) != 1)
            continue;
          const quint32 auxPan = Param::kInputAUXPan::kAUX0102Pan + a / 2;
          if (a & 1)
            SetRelatedParam(kInputAUXPan, odd, auxPan, pan->GetIndParamMax(kChannelPan), mask);
          else
            SetRelatedParam(kInputAUXPan, even, auxPan, pan->GetIndParamMin(kChannelPan), mask);
        }
      }
    }
    // Link switches are turned on in both modes, and after the table copy, so they end at 1
    // whatever that copy wrote.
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
    using Param::kAUXType::kAUXTypeIndex;
    // Applies when the source AUX has type 0 and the destination type 1. It has to run before the
    // copies below, because PairCopyChAUX() overwrites the destination levels tested here. The
    // levels are only marked dirty, not changed.
    if (auxType && aux && auxType->GetIndParam(source, kAUXTypeIndex) == 0 &&
        auxType->GetIndParam(destination, kAUXTypeIndex) == 1) {
      const quint32 level = Param::kInputAUX::kAUX1Level + Param::kInputAUX::kAUXSendStride * destination;
      for (quint32 i = 0; i < 40; ++i)
        if (aux->GetIndParam(i, level) == kAuxLevelMarker)
          aux->SetIndParamDirty(i, level, kDirtyAllFlags);
    }
    PairCopyCore(&AUXPairTbl, source, destination, reset, mask);
    PairCopyChAUX(source, destination, reset, mask);
    // The solo switches of the AUX masters start at channel 8 of this element, so AUX 2 uses
    // channel 10.
    if (CElement* soloMaster = elementAt(kSetupSoloMasterOn)) {
      using Param::kSetupSoloMasterOn::kSoloMasterOn;
      if (reset) {
        const qint32 d = soloMaster->GetIndParamDefault(kSoloMasterOn);
        soloMaster->SetIndParamAndDirty(source + 8, kSoloMasterOn, d, mask);
        soloMaster->SetIndParamAndDirty(destination + 8, kSoloMasterOn, d, mask);
      } else {
        soloMaster->SetIndParamAndDirty(destination + 8, kSoloMasterOn,
                                        soloMaster->GetIndParam(source + 8, kSoloMasterOn), mask);
      }
    }
    if (reset)
      pairBalance(kAUXBalance, source, mask);
    SetRelatedParam(kAUXComp, source, Param::kAUXComp::kCompLink, 1, mask);
    SetRelatedParam(kAUXComp, destination, Param::kAUXComp::kCompLink, 1, mask);
    return 0;
  }
  // Matrix and stereo pairs have only their balance to set; without reset nothing is written.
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
    // The parameter range includes its last number: a row from 3 to 5 handles three parameters.
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const qint32 v = reset ? element->GetIndParamDefault(p) : element->GetIndParam(source, p);
      const quint32 targets[2] = {source, destination};
      // A reset starts at the source and writes the default to both channels; a copy starts at
      // index 1 and leaves the source alone. Rows with mode 1 write to the element directly,
      // others go through SetRelatedParam().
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
  // All four elements are needed, so if one is missing nothing is written, not even the pair
  // switch.
  if (!aux || !auxPan || !inputPair || !panLink)
    return;
  // The order of the two AUX does not matter: 2 and 3 add up to 5 and give pair 1, 6 and 7 give
  // pair 3.
  const quint32 k = (source + destination) / 4;  // the AUX pan pair
  const quint32 n = aux->GetNumChannels();
  SetRelatedParam(kAUXPair, source, Param::kAUXPair::kPair, 1, mask);
  if (reset) {
    SetRelatedParam(kScenePanLink, 0, Param::kScenePanLink::kPanLinkAUX0102 + k, 0, mask);
    // The defaults of the first AUX serve for the sends of both AUX in the pair.
    const qint32 d[kSendValues] = {aux->GetIndParamDefault(Param::kInputAUX::kAUX1On),
                                   aux->GetIndParamDefault(Param::kInputAUX::kAUX1Pre),
                                   aux->GetIndParamDefault(Param::kInputAUX::kAUX1Level)};
    for (quint32 i = 0; i < n; ++i) {
      for (quint32 s = 0; s < kSendValues; ++s) {
        // Sends lie one after another with three values each, so the level of AUX 2 is parameter 3
        // * 2 + 2 = 8.
        SetRelatedParam(kInputAUX, i, kSendValues * source + s, d[s], mask);
        SetRelatedParam(kInputAUX, i, kSendValues * destination + s, d[s], mask);
      }
      qint32 pan = 0;
      using Param::kInputAUXPan::kAUX0102Pan;  // every AUX pan has the first one's range
      // Paired input channels are spread to the two ends of the pan, even to the minimum and odd
      // to the maximum. An unpaired channel gets 0.
      if (inputPair->GetIndParam(i, Param::kInputPair::kPair) == 1)
        pan = (i & 1) ? auxPan->GetIndParamMax(kAUX0102Pan) : auxPan->GetIndParamMin(kAUX0102Pan);
      SetRelatedParam(kInputAUXPan, i, k, pan, mask);
    }
    return;
  }
  for (quint32 i = 0; i < n; ++i) {
    for (quint32 s = 0; s < kSendValues; ++s)
      SetRelatedParam(kInputAUX, i, kSendValues * destination + s, aux->GetIndParam(i, kSendValues * source + s), mask);
    // While the pan link of this AUX pair is on, the channel's existing AUX pan is kept.
    if (panLink->GetIndParam(0, Param::kScenePanLink::kPanLinkAUX0102 + k) == 0)
      SetRelatedParam(kInputAUXPan, i, k, 0, mask);
  }
}

// The root holds one callback of each kind, so a new one replaces that set through another
// element.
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
  // Read once, so the pointer tested is the one called.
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
  // Without a registered function, or with callbacks switched off, the notice is dropped and not
  // sent later.
  if (m_root->GetElmCallbackEnable() && proc)
    proc(n);
}
