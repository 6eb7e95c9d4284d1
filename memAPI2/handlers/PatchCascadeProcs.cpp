#include "handlers/PatchCascadeProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 BusInsertProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 InputPatchProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 DataLimitProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SlotOutProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 OmniOutProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 DirectOutProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 D2TrOutProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 CascadeInProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 SetupDIOParamProc(void**, ElementParams*, quint32)
{
    return 1;
}

