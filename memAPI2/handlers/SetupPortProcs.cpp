#include "handlers/SetupPortProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SetupMachineConfigProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupPluginUDTPortProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupRemoteProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupMIDIRxProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupMIDITxProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupMIDIThruPortProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupProToolsPortProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupHalveroPortProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupTimeReferenceProc(void**, ElementParams*, quint32)
{
    return 1;
}

