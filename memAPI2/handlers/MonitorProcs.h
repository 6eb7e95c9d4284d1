// Monitor source, dim and level handlers.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 SetModeToHostProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupMonitorProc(void** elements, ElementParams* params, quint32 mask);
quint8 OutPortTrimInitProc(void** elements, ElementParams* params, quint32 mask);

// Counts the reasons for dimming the Cr monitor: talkback and slate (a write on kBackupMonitor)
// or the oscillator (a write on kBackupOscSetting). Always 1.
quint8 DimOnProc(void** elements, ElementParams* params, quint32 mask);
