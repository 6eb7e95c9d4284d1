#include "handlers/mem_ResetAllMuteGroupInput.h"

#include "handlers/ChannelOnMuteProcs.h"

void mem_ResetAllMuteGroupInput(void** elements, quint32 flags)
{
    ResetAllMuteGroupCommon(elements, &GroupParamInMute, flags);
}
