// Patch, cascade and output handlers.
#pragma once
#include "memAPI2/MemTypes.h"

// Declares nine change handlers with one signature, so they are interchangeable wherever a handler
// of this form is expected: the element table, the channel, parameter and value of the write in
// params, and a mask of dirty flags.
quint8 BusInsertProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputPatchProc(void** elements, ElementParams* params, quint32 mask);
quint8 DataLimitProc(void** elements, ElementParams* params, quint32 mask);
quint8 SlotOutProc(void** elements, ElementParams* params, quint32 mask);
quint8 OmniOutProc(void** elements, ElementParams* params, quint32 mask);
quint8 DirectOutProc(void** elements, ElementParams* params, quint32 mask);
quint8 D2TrOutProc(void** elements, ElementParams* params, quint32 mask);
quint8 CascadeInProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupDIOParamProc(void** elements, ElementParams* params, quint32 mask);
