#include "handlers/DisplayKeyProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 BackupLCDProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BackupLCDPageProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BackupLCDCursorProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BackupKeySelectProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BackupOscSettingProc(void**, ElementParams*, quint32)
{
    return 1;
}

