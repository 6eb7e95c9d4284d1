#include "handlers/mem_ResetAllMuteGroupOutput.h"

void mem_ResetAllMuteGroupOutput(void**, quint32)
{
    // Mute groups keep no derived state in this program.
}
