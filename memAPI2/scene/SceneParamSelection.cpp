// The selection of scene parameters by class and channel: the pair checks, the search of a value's
// row, whether a row is selected for a channel, and the recall-safe test with its pair rule.

#include "memAPI2/scene/SceneParamClasses.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

namespace {
using Elem::kAUXComp;
using Elem::kAUXOutGroup;
using Elem::kAUXPair;
using Elem::kBusComp;
using Elem::kBusOutGroup;
using Elem::kBusPair;
using Elem::kInputComp;
using Elem::kInputGate;
using Elem::kInputGroup;
using Elem::kInputPair;
using Elem::kInputSurround;

// Reads one value and gives 0 when the table or the element is absent, or when the channel or
// parameter is out of range, so the checks below take unavailable data as not linked or not
// selected. The element number is not range-checked and must be a valid index.
qint32 valueOf(CElement** elements, quint32 element, quint32 channel, quint32 param)
{
  CElement* e = elements ? elements[element] : nullptr;
  if (!e || channel >= e->GetNumChannels() || param >= e->GetNumParams())
    return 0;
  return e->GetIndParam(channel, param);
}
}  // namespace

quint8 checkPairInput(CElement** elements, quint32 ch)
{
  return valueOf(elements, kInputPair, ch, Param::kInputPair::kPair) != 0;
}
// Either the input pair or the gate's own link is enough. The pair value must be exactly 1 here,
// while checkPairInput accepts any nonzero value: a pair value of 2 links the fader rows but
// leaves the gate to its own link.
quint8 checkPairInputGate(CElement** elements, quint32 ch)
{
  return valueOf(elements, kInputPair, ch, Param::kInputPair::kPair) == 1 ||
         valueOf(elements, kInputGate, ch, Param::kInputGate::kGateLink) == 1;
}
quint8 checkPairInputComp(CElement** elements, quint32 ch)
{
  return valueOf(elements, kInputPair, ch, Param::kInputPair::kPair) == 1 ||
         valueOf(elements, kInputComp, ch, Param::kInputComp::kCompLink) == 1;
}
quint8 checkPairInputSurr(CElement** elements, quint32 ch)
{
  return valueOf(elements, kInputPair, ch, Param::kInputPair::kPair) == 1 ||
         valueOf(elements, kInputSurround, ch, Param::kInputSurround::kSurroundLink) == 1;
}
quint8 checkPairBus(CElement** elements, quint32 ch)
{
  return valueOf(elements, kBusPair, ch, Param::kBusPair::kPair) != 0;
}
quint8 checkPairBusComp(CElement** elements, quint32 ch)
{
  return valueOf(elements, kBusPair, ch, Param::kBusPair::kPair) == 1 ||
         valueOf(elements, kBusComp, ch, Param::kBusComp::kCompLink) == 1;
}
quint8 checkPairAUX(CElement** elements, quint32 ch)
{
  return valueOf(elements, kAUXPair, ch, Param::kAUXPair::kPair) != 0;
}
quint8 checkPairAUXComp(CElement** elements, quint32 ch)
{
  return valueOf(elements, kAUXPair, ch, Param::kAUXPair::kPair) == 1 ||
         valueOf(elements, kAUXComp, ch, Param::kAUXComp::kCompLink) == 1;
}
// Rows with this check are never linked, so IndParamIsSefed decides them by the given channel
// alone.
quint8 checkPairDefault(CElement**, quint32)
{
  return 0;
}

quint8 SearchIndParamInRelationTable(quint32 element, quint32 param, const ParamClassificationTable** row)
{
  *row = nullptr;
  // Parameters in a gap between rows stay unclassified: kInputComp has rows for 0-1 and 3-9, so
  // parameter 2 returns 0 and leaves the row null.
  for (quint32 i = 0; i < kClassifiedSceneRowCount; ++i) {
    const ParamClassificationTable& r = classifiedScenePrmTable[i];
    if (r.element == element && r.firstParam <= param && param <= r.lastParam) {
      *row = &r;
      return 1;
    }
  }
  return 0;
}

quint8 TableElementIsSelected(CElement** elements, const TargetSelectParam* d, const ParamClassificationTable* row,
                              quint32 channel)
{
  // Two conditions must both hold: the class is chosen, then the channel is. Class 0x00 passes the
  // first without consulting mode or mask.
  bool chosen = row->paramClass == 0x00;
  if (!chosen && (row->paramClass & 0x20) && valueOf(elements, d->modeElement, 0, d->modeParam) != 0)
    chosen = true;
  // Class 0x25 gives k = 5 and tests mask bit 4. Class 0x20 gives k = 0, which has no mask bit, so
  // only the mode can choose it; the zero test also keeps the shift count from wrapping.
  const quint32 k = row->paramClass & 0x1F;
  if (!chosen && k != 0 && (quint32(valueOf(elements, d->maskElement, 0, d->maskParam)) & (1u << (k - 1))))
    chosen = true;
  if (!chosen)
    return 0;
  const quint32 mapping = row->selector & 0xF0;
  // Selector 0x23 with channel 5 reads channel 2 of selection element 3; selector 0x15 reads
  // channel 0 of element 5 whatever the channel.
  const quint32 ch = mapping == 0x10 ? 0 : mapping == 0x20 ? channel / 2 : channel;
  return valueOf(elements, d->selectElements[row->selector & 0x0F], ch, d->selectParam) != 0;
}

quint8 IndParamIsSelected(CElement** elements, const TargetSelectParam* d, quint32 element, quint32 param,
                          quint32 channel)
{
  const ParamClassificationTable* row = nullptr;
  if (!SearchIndParamInRelationTable(element, param, &row))
    return 0;
  return TableElementIsSelected(elements, d, row, channel);
}

// This test can also write: for the input, bus and AUX group elements it copies the value between
// the two partners, passing flags on to SetIndParam.
quint8 IndParamIsSefed(CElement** elements, const TargetSelectParam* d, quint32 element, quint32 param, quint32 channel,
                       quint32 flags)
{
  const ParamClassificationTable* row = nullptr;
  if (!SearchIndParamInRelationTable(element, param, &row))
    return 0;
  const bool linked = row->pairCheck && row->pairCheck(elements, channel) != 0;
  const quint32 partner = channel ^ 1;
  const bool groupElement = element == kInputGroup || element == kBusOutGroup || element == kAUXOutGroup;
  CElement* e = elements[element];
  // With an odd channel count the last channel has no partner: of 5 channels, channel 4 would pair
  // with 5, so nothing is copied.
  const bool partnerExists = e && partner < e->GetNumChannels();
  if (TableElementIsSelected(elements, d, row, channel)) {
    // The pair's group assignments follow the protected side.
    if (groupElement && partnerExists)
      e->SetIndParam(partner, param, e->GetIndParam(channel, param), flags);
    return 1;
  }
  // Reached only when the channel itself is not selected, so the copy runs the other way and the
  // partner's value overwrites this channel's.
  if (linked && TableElementIsSelected(elements, d, row, partner)) {
    if (groupElement && partnerExists)
      e->SetIndParam(channel, param, e->GetIndParam(partner, param), flags);
    return 1;
  }
  return 0;
}

// Stops at the first row and channel that pass both conditions. A chosen class with no channel
// selected does not count, and an absent element adds no channels to try.
quint8 SomeSceneParamIsSelected(CElement** elements, const TargetSelectParam* d)
{
  for (quint32 i = 0; i < kClassifiedSceneRowCount; ++i) {
    const ParamClassificationTable& row = classifiedScenePrmTable[i];
    CElement* e = elements ? elements[row.element] : nullptr;
    const quint32 n = e ? e->GetNumChannels() : 0;
    for (quint32 ch = 0; ch < n; ++ch)
      if (TableElementIsSelected(elements, d, &row, ch))
        return 1;
  }
  return 0;
}
