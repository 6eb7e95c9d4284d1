#include "handlers/SurroundMonitorProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SetupSurrMonitorProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupSurrMoniBusProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupSurrMoniPatchProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SurrBusAssignProc(void**, ElementParams*, quint32)
{
    return 1;
}

