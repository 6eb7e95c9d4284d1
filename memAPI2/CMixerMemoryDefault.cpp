#include "CMixerMemory.h"

CMixerMemory::CMixerMemory()
    : CMixerMemory(MixerTableGlobal)
{
}
