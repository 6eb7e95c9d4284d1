// What the editor needs of the device first: the sampling rate, the recalled effect-library entry
// and its edit flag, the compare state and the effect meter point.
#include "KernelLayer/OnlineStartupRequests.h"

const TStartupRequest s_startupRequests[] = {
    {291, 0, 0},   // kBackupCurrentFs / kCurrentFs
    {272, 0, 0},   // kBackupMemoryEfLibrary / kMemEfLibNow
    {272, 2, 0},   // kBackupMemoryEfLibrary / kMemEfLibEditFlag
    {329, 0, 0},   // kBackupSurroundFast / kSurroundFast
    {300, 10, 0},  // kBackupEffect / kEffectMeterPos
    {-1, 0, 0},
};
