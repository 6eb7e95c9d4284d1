// Paired channels that keep their difference: a write to one channel moves its partner by the same
// step, the step shortened to what the partner's range allows.
#pragma once
#include "memAPI2/MemTypes.h"

namespace Handler {

// The range of parameter p of element e; 0 to 0 when the element does not exist.
void parameterRange(void** elements, quint32 e, quint32 p, qint32* minimum, qint32* maximum);

// Parameter p of the written channel and of its partner (channel ^ 1) move by the same step: the
// step of the write is shortened so that the partner stays in its range, the write takes the
// shortened value and the partner follows. 0 (the write refused) when no step is left, else 1.
quint8 stepWithPartner(void** elements, ElementParams* write, quint32 p, quint32 mask);

}  // namespace Handler
