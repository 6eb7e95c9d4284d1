#include "handlers/PreferenceLayerProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 PreferenceProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupMirt816Proc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetRemoteTerminalProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupMachineControlProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 UserAssignableLayerProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 GlobalPasteProc(void**, ElementParams*, quint32)
{
    return 1;
}

