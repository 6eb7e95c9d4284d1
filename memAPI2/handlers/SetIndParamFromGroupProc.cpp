/*
 * Finds the target through the root of the first element, and returns kMemOutOfRange when the
 * table, first element or target is null; a failed write returns its own code and marks nothing
 * dirty.
 */
#include "memAPI2/handlers/SetIndParamFromGroupProc.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

qint16 SetIndParamFromGroupProc(CElement** elements, quint32 element, quint32 channel, quint32 param, qint32 value,
                                quint32 mask)
{
  CElement* first = elements ? elements[0] : nullptr;
  CElement* target = first ? first->GetRoot()->GetElement(element) : nullptr;
  if (!target)
    return kMemOutOfRange;
  const qint16 r = target->SetIndParam(channel, param, value, mask);
  if (r != 0)
    return r;
  return target->SetIndParamDirty(channel, param, mask);
}
