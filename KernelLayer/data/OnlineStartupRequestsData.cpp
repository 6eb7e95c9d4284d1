// What the editor needs of the device first: the sampling rate, the recalled effect-library entry
// and its edit flag, the compare state and the effect meter point.
#include "KernelLayer/device/OnlineStartupRequests.h"
#include "memAPI2/MemElementNumbers.h"

using namespace Elem;

const TStartupRequest s_startupRequests[] = {
    {kBackupCurrentFs, 0, 0},  // kCurrentFs
    {kBackupMemoryEfLibrary, 0, 0},  // kMemEfLibNow
    {kBackupMemoryEfLibrary, 2, 0},  // kMemEfLibEditFlag
    {kBackupSurroundFast, 0, 0},  // kSurroundFast
    {kBackupEffect, 10, 0},  // kEffectMeterPos
    {-1, 0, 0},
};
