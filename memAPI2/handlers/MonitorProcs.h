// Monitor source, dim and level handlers.
#pragma once
#include "MemTypes.h"

quint8 SetModeToHostProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupMonitorProc(void** elements, ElementParams* params, quint32 mask);
quint8 OutPortTrimInitProc(void** elements, ElementParams* params, quint32 mask);
