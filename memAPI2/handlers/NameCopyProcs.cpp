#include "handlers/NameCopyProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 ChNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoInNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ADNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SlotInNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 D2TrInNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 A2TrNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SlotOutNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 OmniOutNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 D2TrOutNameCopyProc(void**, ElementParams*, quint32)
{
    return 1;
}

