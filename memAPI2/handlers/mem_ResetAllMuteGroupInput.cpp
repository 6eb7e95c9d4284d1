/*
 * Runs the shared mute-group reset once, with the input mute description.
 */
#include "memAPI2/handlers/mem_ResetAllMuteGroupInput.h"

#include "memAPI2/handlers/ChannelOnMuteProcs.h"

void mem_ResetAllMuteGroupInput(void** elements, quint32 flags)
{
  ResetAllMuteGroupCommon(elements, &GroupParamInMute, flags);
}
