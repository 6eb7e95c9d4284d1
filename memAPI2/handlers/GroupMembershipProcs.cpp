#include "handlers/GroupMembershipProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SceneInGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SceneOutGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoGroupProc(void**, ElementParams*, quint32)
{
    return 1;
}

