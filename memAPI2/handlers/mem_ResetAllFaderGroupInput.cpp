/*
 * Runs the shared fader-group reset once, with the input fader's parameter description.
 */
#include "memAPI2/handlers/mem_ResetAllFaderGroupInput.h"

#include "memAPI2/handlers/FaderGroupProcs.h"

void mem_ResetAllFaderGroupInput(void** elements, quint32 flags)
{
  ResetAllFaderGroupCommon(elements, &GroupParamInFader, flags);
}
