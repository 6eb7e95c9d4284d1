// The recall-safe deliver filter of scene recall: nonzero lets a recalled value through.
#pragma once
#include "MemTypes.h"

quint8 mem_SceneRecallSafe(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value,
                           quint32 mask);
