// Reading and writing the model from inside a change handler: the handler receives the model's
// element array as untyped pointers; these reach an element by number, read a value (the
// parameter default for a channel the element does not have), make a linked write and ask the
// model-wide recall switch.
#pragma once
#include "CElement.h"

namespace HandlerAccess {

inline CElement* element(void** elements, quint32 number)
{
    return static_cast<CElement*>(elements[number]);
}

inline qint32 value(void** elements, quint32 number, quint32 channel, quint32 param)
{
    CElement* e = element(elements, number);
    return e ? e->GetIndParam(channel, param) : 0;
}

// Stored without range check and without the target's handler; the sets of mask are marked.
inline qint16 related(void** elements, quint32 number, quint32 channel, quint32 param, qint32 v, quint32 mask)
{
    return element(elements, 0)->SetRelatedParam(number, channel, param, v, mask);
}

inline bool recalling(void** elements)
{
    return element(elements, 0)->GetRecalling() != 0;
}

} // namespace HandlerAccess
