#include "handlers/mem_ResetAllFaderGroupInput.h"

#include "handlers/FaderGroupProcs.h"

void mem_ResetAllFaderGroupInput(void** elements, quint32 flags)
{
    ResetAllFaderGroupCommon(elements, &GroupParamInFader, flags);
}
