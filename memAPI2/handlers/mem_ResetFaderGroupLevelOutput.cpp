/*
 * Applies one group number to four output descriptions in turn, so it addresses bus, AUX, matrix
 * and stereo alike.
 */
#include "memAPI2/handlers/mem_ResetFaderGroupLevelOutput.h"

#include "memAPI2/handlers/FaderGroupProcs.h"

void mem_ResetFaderGroupLevelOutput(void** elements, quint32 group, quint32 flags)
{
  for (const GroupProcParam* d :
       {&GroupParamBusFader, &GroupParamAUXFader, &GroupParamMatrixFader, &GroupParamStereoFader})
    ResetFaderGroupLevelCommon(elements, d, group, flags);
}
