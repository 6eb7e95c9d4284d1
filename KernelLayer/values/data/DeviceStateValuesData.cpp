// The device's state among the parameters: the channel and layer keys, the window controls, the
// sampling rate it runs at, the recalled effect-library entry and its edit flag, the compare state
// and the effect meter point.
#include "KernelLayer/values/DeviceStateValues.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

using namespace Elem;

const NS_DeviceState::TStateValue NS_DeviceState::kStateValues[] = {
    {kBackupKeySelect, kEveryParam},
    {kMorraWindow, kEveryParam},
    {kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag},
    {kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast},
    {kBackupEffect, Param::kBackupEffect::kEffectMeterPos},
    {-1, 0},
};
