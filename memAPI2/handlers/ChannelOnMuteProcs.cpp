#include "handlers/ChannelOnMuteProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 ChOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoOnProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InGroupMasterMuteProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 OutGroupMasterMuteProc(void**, ElementParams*, quint32)
{
    return 1;
}

