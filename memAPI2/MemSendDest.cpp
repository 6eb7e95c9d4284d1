#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemUtil.h"

namespace {

bool isMatrixSendElement(quint32 element)
{
  return element == 47 || element == 61 || element == 83;  // bus, AUX and stereo to matrix
}

}  // namespace

quint32 mem_GetSendDestNumber(quint32 element, quint32 param)
{
  if (element == MemElem::kInputAUX) {
    if (param <= 35)
      return param / 3;
    mem_Assert(0);
    return 0;
  }
  if (isMatrixSendElement(element)) {
    if (param <= 15)
      return param / 2;
    mem_Assert(0);
    return 0;
  }
  return 0;
}

quint8 mem_IsSendOnParam(quint32 element, quint32 param)
{
  if (element == MemElem::kInputAUX)
    return (param <= 33 && param % 3 == 0) ? 1 : 0;
  if (isMatrixSendElement(element))
    return (param <= 14 && param % 2 == 0) ? 1 : 0;
  return 0;
}
