// Deliver filter of the channel copy: pastes what the channel library would recall, or only the
// parameter classes chosen in the copy preferences.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 mem_CopyFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask);
// The on switch of an AUX send (every third parameter of kInputAUX).
quint8 IsAUXOn(quint32 param);
// The on switch of a matrix send (every even parameter of the sends to the matrix).
quint8 IsMatrixOn(quint32 param);
