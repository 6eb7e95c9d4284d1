#include "memAPI2/handlers/RejectProcs.h"

// The DSP-on twins of the channel-on switches change only through linked writes.
quint8 RejectDirectAccess(void**, ElementParams*, quint32)
{
  return 0;
}

// The automix information and the add-on enables: every write goes on unchanged.
quint8 RejectCommAccessForFirm(void**, ElementParams*, quint32)
{
  return 1;
}

// The graphic-equaliser insertion is fixed.
quint8 GEQInsertProc(void**, ElementParams*, quint32)
{
  return 0;
}

quint8 GEQLinkProc(void**, ElementParams*, quint32)
{
  return 0;
}

quint8 GEQLinkSetProc(void**, ElementParams*, quint32)
{
  return 0;
}

quint8 SetupMIDICasLinkProc(void**, ElementParams*, quint32)
{
  return 1;
}
