// Display and key-select handlers.
#pragma once
#include "memAPI2/MemTypes.h"

// Each handler judges one write to its element, returning 1 to let it go on or 0 to refuse it, and
// may add linked writes.
quint8 BackupLCDProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupLCDPageProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupLCDCursorProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupKeySelectProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupOscSettingProc(void** elements, ElementParams* params, quint32 mask);
