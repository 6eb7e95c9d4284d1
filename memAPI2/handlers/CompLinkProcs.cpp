#include "handlers/CompLinkProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 ChCompProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusCompProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXCompProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixCompProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoCompProc(void**, ElementParams*, quint32)
{
    return 1;
}

