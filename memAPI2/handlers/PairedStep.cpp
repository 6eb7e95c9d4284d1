/*
 * Moves two paired channels by one common step, worked out from the stored values and cut to the
 * partner's range before anything is written.
 */
#include "memAPI2/handlers/PairedStep.h"

#include "memAPI2/handlers/HandlerAccess.h"

namespace Handler {

void parameterRange(void** elements, quint32 e, quint32 p, qint32* minimum, qint32* maximum)
{
  CElement* element = at(elements, e);
  *minimum = element ? element->GetIndParamMin(p) : 0;
  *maximum = element ? element->GetIndParamMax(p) : 0;
}

quint8 stepWithPartner(void** elements, ElementParams* write, quint32 p, quint32 mask)
{
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  qint32 minimum, maximum;
  parameterRange(elements, e, p, &minimum, &maximum);
  const qint32 current = get(elements, e, c, p);
  const qint32 other = get(elements, e, partner(c), p);
  // With a range of 0 to 100, 50 stored, 95 on the partner and 60 written, d is 10, then 5: the
  // write becomes 55 and the partner 100.
  qint32 d = *write->value - current;
  if (d < 0 && other + d < minimum)
    d = minimum - other;
  else if (d >= 0 && other + d > maximum)
    d = maximum - other;
  *write->value = current + d;
  if (d == 0)
    return 0;  // the partner cannot move that way
  related(elements, e, partner(c), p, other + d, mask);
  return 1;
}

}  // namespace Handler
