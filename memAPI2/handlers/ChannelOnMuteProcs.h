// Channel-on, mute-group and group-master handlers.
#pragma once
#include "MemTypes.h"

quint8 ChOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 InGroupMasterMuteProc(void** elements, ElementParams* params, quint32 mask);
quint8 OutGroupMasterMuteProc(void** elements, ElementParams* params, quint32 mask);
