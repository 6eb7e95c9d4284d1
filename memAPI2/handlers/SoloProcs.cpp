#include "handlers/SoloProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SetupSolo(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupSoloChOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupSoloMasterOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupSoloInGroupOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupSoloOutGroupOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SoloInOutGlobalProc(void**, ElementParams*, quint32)
{
    return 1;
}

