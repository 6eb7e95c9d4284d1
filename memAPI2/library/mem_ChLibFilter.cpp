#include "memAPI2/library/mem_ChLibFilter.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"

namespace {

constexpr quint32 kAUXPanPairs = 6;

bool isCompressor(quint32 element)
{
  using namespace MemElem;
  return element == kInputComp || element == kBusComp || element == kAUXComp || element == kMatrixComp ||
         element == kStereoComp;
}

}  // namespace

quint8 mem_ChLibFilter(CElement** elements, quint32 element, quint32 param, quint32, qint32, quint32)
{
  // The gate's link and key settings and the compressors' link stay as they are.
  if (element == MemElem::kInputGate && param >= Param::kInputGate::kGateLink && param <= Param::kInputGate::kGateKeyCh)
    return 0;
  if (isCompressor(element) && param == Param::kInputComp::kCompLink)
    return 0;
  // A linked AUX pair's pans follow the channel pan.
  if (element == MemElem::kInputAUXPan) {
    mem_Assert(param < kAUXPanPairs);
    const quint32 pair = param < kAUXPanPairs ? param : 0;
    CElement* panLink = elements ? elements[MemElem::kScenePanLink] : nullptr;
    if (panLink && panLink->GetIndParam(0, pair) != 0)
      return 0;
  }
  return 1;
}
