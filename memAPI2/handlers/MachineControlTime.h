// Machine-control in and out times in 1/600 s units. A packed time holds hours, minutes,
// seconds and frames in one byte each, hours in the highest byte.
#pragma once
#include "memAPI2/MemTypes.h"

// Handlers of the in-time (32-35) and out-time (36-39) fields of kSetupMachineControl: the field
// is set through lcl_compset_inouttime and the write itself refused. No table row installs them.
quint8 MachineInTimeProc(void** elements, ElementParams* params, quint32 mask);
quint8 MachineOutTimeProc(void** elements, ElementParams* params, quint32 mask);

// Sets the in time (which nonzero) or the out time (which 0) and keeps the out time after the in
// time by at least one frame.
void lcl_compset_inouttime(void** elements, qint32 which, qint32 packedTime);
qint32 lcl_change_back_time_into_long(void** elements, qint32 packedTime);
qint32 lcl_time_get(void** elements, quint8 which);
void lcl_time_set(void** elements, quint8 which, qint32 units);
void lcl_time_resolut(void** elements, qint32 units, qint32* hours, qint32* minutes, qint32* seconds, qint32* frames);
// One frame in units at the selected frame rate.
qint32 get_fsize(void** elements);
