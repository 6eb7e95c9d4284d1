#include "handlers/GateAttenuatorProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 SceneRecallSafeEnableProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InputAttenuatorProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ChGateProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusAttenuatorProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXAttenuatorProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixBalanceProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoBalanceProc(void**, ElementParams*, quint32)
{
    return 1;
}

