/*
 * Turns a send element's parameter number into a destination index and recognises its on switch,
 * taking three parameters per send for input AUX and two for matrix sends.
 */
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"

namespace {

bool isMatrixSendElement(quint32 element)
{
  return element == Elem::kBusToMatrix || element == Elem::kAUXToMatrix || element == Elem::kStereoToMatrix;
}

}  // namespace

quint32 mem_GetSendDestNumber(quint32 element, quint32 param)
{
  if (element == MemElem::kInputAUX) {
    // Parameter 7 gives send 2; past the limit the result is 0 as well, because mem_Assert
    // returns.
    if (param <= Param::kInputAUX::kAUX12Level)
      return param / 3;
    mem_Assert(0);
    return 0;
  }
  if (isMatrixSendElement(element)) {
    if (param <= Param::kBusToMatrix::kBusToMatrix8Level)
      return param / 2;
    mem_Assert(0);
    return 0;
  }
  return 0;
}

quint8 mem_IsSendOnParam(quint32 element, quint32 param)
{
  if (element == MemElem::kInputAUX)
    return (param <= Param::kInputAUX::kAUX12On && param % 3 == 0) ? 1 : 0;
  if (isMatrixSendElement(element))
    return (param <= Param::kBusToMatrix::kBusToMatrix8On && param % 2 == 0) ? 1 : 0;
  return 0;
}
