#include "handlers/PluginKnobProcs.h"

// Until the rules of this family are written, each handler lets the write through unchanged.

quint8 PluginProc(void**, ElementParams*, quint32)
{
    return 1;
}

quint8 PluginKnobMinMaxProc(void**, ElementParams*, quint32)
{
    return 1;
}

