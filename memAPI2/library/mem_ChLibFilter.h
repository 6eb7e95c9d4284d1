// Deliver filter of the channel library: which values of a channel-library entry a recall
// writes. The channel library itself builds on this when it is written.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 mem_ChLibFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value,
                       quint32 mask);
