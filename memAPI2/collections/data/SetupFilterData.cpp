// Setup values that a setup deliver leaves as they are: meter layer switch, remote latch switch,
// the sample-rate converter settings of the digital I/O slots, the solo channel switches and the
// monitor selections. Each row: element, first and last parameter.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/collections/CollectionTables.h"

using namespace Elem;

extern const SetupFilterRange SetupDeliverFilterTable[] = {
    {kSetupMeterSetup, 2, 2},  // kMeterSetupLayerSwMB
    {kSetupRemote, 2, 2},  // kSetupRemoteSwLatch
    {kSetupDIOParam, 46, 69},  // kDIOSL1SRC12Fs .. kDIOSL6SRC78Fs
    {kSetupSoloChOn, 0, 0},  // kSoloChOn
    {kBackupMonitor, 0, 3},  // kMonitorStdStOut .. kMonitorStdAUX12
    {kBackupMonitor, 8, 13},  // kMonitorCrMoni .. kMonitorCrDim
    {kBackupMonitor, 15, 19},  // kMonitorCrSmall .. kMonitorSurrLevel
};
extern const quint32 SetupDeliverFilterCount = sizeof(SetupDeliverFilterTable) / sizeof(SetupDeliverFilterTable[0]);
