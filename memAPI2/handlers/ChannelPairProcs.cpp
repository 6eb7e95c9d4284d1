#include "handlers/ChannelPairProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 PairModeProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ChPairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusPairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXModulePairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InputPairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ChPairAUXProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InputRoutingProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 PairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusToStereoProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXPairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixPairProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoPairProc(void**, ElementParams*, quint32)
{
    return 1;
}

