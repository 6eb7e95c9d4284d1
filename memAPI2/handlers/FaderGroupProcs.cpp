#include "handlers/FaderGroupProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 ChFaderProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusFaderProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXFaderProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixFaderProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoFaderProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InGroupMasterFaderProc(void**, ElementParams*, quint32)
{
    return 1;
}

