#include "handlers/EqDelaySendProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 ChEQProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 ChDelayProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusEQProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusDelayProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 BusToMatrixProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXTypeProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXEQProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 AUXDelayProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixEQProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 MatrixDelayProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoEQProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 StereoDelayProc(void**, ElementParams*, quint32)
{
    return 1;
}

