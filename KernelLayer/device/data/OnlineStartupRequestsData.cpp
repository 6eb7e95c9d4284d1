// What the editor needs of the device first: the sampling rate, the recalled effect-library entry
// and its edit flag, the compare state and the effect meter point.
#include "KernelLayer/device/OnlineStartupRequests.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

using namespace Elem;

const TStartupRequest s_startupRequests[] = {
    {kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0},
    {kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectMeterPos, 0},
    {-1, 0, 0},
};
