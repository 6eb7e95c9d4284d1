/*
 * Repeats the shared fader-group reset for four output descriptions in turn, passing the same
 * flags each time.
 */
#include "memAPI2/handlers/mem_ResetAllFaderGroupOutput.h"

#include "memAPI2/handlers/FaderGroupProcs.h"

void mem_ResetAllFaderGroupOutput(void** elements, quint32 flags)
{
  for (const GroupProcParam* d :
       {&GroupParamBusFader, &GroupParamAUXFader, &GroupParamMatrixFader, &GroupParamStereoFader})
    ResetAllFaderGroupCommon(elements, d, flags);
}
