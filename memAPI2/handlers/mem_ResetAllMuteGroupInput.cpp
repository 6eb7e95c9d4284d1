#include "handlers/mem_ResetAllMuteGroupInput.h"

void mem_ResetAllMuteGroupInput(void**, quint32)
{
    // Mute groups keep no derived state in this program.
}
