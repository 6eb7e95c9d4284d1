// Plug-in knob handlers.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 PluginProc(void** elements, ElementParams* params, quint32 mask);
quint8 PluginKnobMinMaxProc(void** elements, ElementParams* params, quint32 mask);

// One knob value and the two bounds of its user-defined range, in either order.
struct PluginKnobParam {
  quint32 bank;  // carried along, not used by the limit
  qint32 boundA;
  qint32 boundB;
  qint32 value;  // limited in place
};

// Limits the value to the range between the two bounds; 1 when it changed the value.
quint8 LimitPlugInKnobData(PluginKnobParam* knob);
