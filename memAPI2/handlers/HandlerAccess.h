// How the change handlers reach the model: the element array indexed by element number, reads
// with GetIndParam, linked writes through element 0's SetRelatedParam, the model-wide flags on
// element 0. Console pairs: the partner of channel c is c ^ 1, the even channel c & ~1.
#pragma once
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemTypes.h"

namespace Handler {

constexpr quint32 kNumElements = Elem::kElementCount;

inline CElement* at(void** elements, quint32 number)
{
  return number < kNumElements ? static_cast<CElement*>(elements[number]) : nullptr;
}

inline CElement* first(void** elements)
{
  return static_cast<CElement*>(elements[0]);
}

// The channels of element e; 0 when the element does not exist.
inline quint32 channelsOf(void** elements, quint32 e)
{
  CElement* element = at(elements, e);
  return element ? element->GetNumChannels() : 0;
}

// Parameter p of channel c of element e; 0 when the element does not exist.
inline qint32 get(void** elements, quint32 e, quint32 c, quint32 p)
{
  CElement* element = at(elements, e);
  return element ? element->GetIndParam(c, p) : 0;
}

// A linked write: no range check, no handler; its result is for the caller to look at or not.
inline qint16 related(void** elements, quint32 e, quint32 c, quint32 p, qint32 v, quint32 mask)
{
  return first(elements)->SetRelatedParam(e, c, p, v, mask);
}

inline bool recalling(void** elements)
{
  return first(elements)->GetRecalling() != 0;
}
inline bool sceneRecalling(void** elements)
{
  return first(elements)->GetSceneRecalling() != 0;
}

inline quint32 partner(quint32 channel)
{
  return channel ^ 1u;
}
inline quint32 evenChannel(quint32 channel)
{
  return channel & ~1u;
}

// The pair switch of the module's pair element for that channel (every module's pair element has
// the input pair's layout).
inline bool paired(void** elements, quint32 pairElement, quint32 channel)
{
  return get(elements, pairElement, channel, Param::kInputPair::kPair) != 0;
}

}  // namespace Handler
