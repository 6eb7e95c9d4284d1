// Setup values that a setup deliver leaves as they are: meter layer switch, remote latch switch,
// the sample-rate converter settings of the digital I/O slots, the solo channel switches and the
// monitor selections. Each row: element, first and last parameter.

#include "memAPI2/collections/CollectionTables.h"

extern const SetupFilterRange SetupDeliverFilterTable[] = {
    {139, 2, 2},   // kSetupMeterSetup: kMeterSetupLayerSwMB
    {150, 2, 2},   // kSetupRemote: kSetupRemoteSwLatch
    {162, 46, 69}, // kSetupDIOParam: kDIOSL1SRC12Fs .. kDIOSL6SRC78Fs
    {173, 0, 0},   // kSetupSoloChOn: kSoloChOn
    {276, 0, 3},   // kBackupMonitor: kMonitorStdStOut .. kMonitorStdAUX12
    {276, 8, 13},  // kBackupMonitor: kMonitorCrMoni .. kMonitorCrDim
    {276, 15, 19}, // kBackupMonitor: kMonitorCrSmall .. kMonitorSurrLevel
};
extern const quint32 SetupDeliverFilterCount = sizeof(SetupDeliverFilterTable) / sizeof(SetupDeliverFilterTable[0]);
