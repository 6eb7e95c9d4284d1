#include "handlers/SurroundPanProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SurrModeProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InputSurroundProc(void**, ElementParams*, quint32)
{
    return 1;
}

