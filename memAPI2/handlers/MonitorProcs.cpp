#include "handlers/MonitorProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SetModeToHostProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BackupMonitorProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 OutPortTrimInitProc(void**, ElementParams*, quint32)
{
    return 1;
}

