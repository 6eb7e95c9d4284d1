/*
 * Passes the caller's group number unchanged to the shared reset for input faders.
 */
#include "memAPI2/handlers/mem_ResetFaderGroupLevelInput.h"

#include "memAPI2/handlers/FaderGroupProcs.h"

void mem_ResetFaderGroupLevelInput(void** elements, quint32 group, quint32 flags)
{
  ResetFaderGroupLevelCommon(elements, &GroupParamInFader, group, flags);
}
