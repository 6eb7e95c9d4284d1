// Plug-in knob handlers.
#pragma once
#include "MemTypes.h"

quint8 PluginProc(void** elements, ElementParams* params, quint32 mask);
quint8 PluginKnobMinMaxProc(void** elements, ElementParams* params, quint32 mask);
