/*
 * Hands four output mute descriptions, one after another, to the shared mute-group reset with
 * unchanged flags.
 */
#include "memAPI2/handlers/mem_ResetAllMuteGroupOutput.h"

#include "memAPI2/handlers/ChannelOnMuteProcs.h"

void mem_ResetAllMuteGroupOutput(void** elements, quint32 flags)
{
  for (const GroupProcParam* d : {&GroupParamBusMute, &GroupParamAUXMute, &GroupParamMatrixMute, &GroupParamStereoMute})
    ResetAllMuteGroupCommon(elements, d, flags);
}
