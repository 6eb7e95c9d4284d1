#include "handlers/PanProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 PanModeProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 PanLinkProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ChPanProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ChPanLinkProc(void**, ElementParams*, quint32)
{
    return 1;
}

