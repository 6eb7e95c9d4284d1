// Setup values that a setup deliver leaves as they are: meter layer switch, remote latch switch,
// the sample-rate converter settings of the digital I/O slots, the solo channel switches and the
// monitor selections. Each row: element, first and last parameter.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/collections/CollectionTables.h"

using namespace Elem;

extern const SetupFilterRange SetupDeliverFilterTable[] = {
    {kSetupMeterSetup, Param::kSetupMeterSetup::kMeterSetupLayerSwMB, Param::kSetupMeterSetup::kMeterSetupLayerSwMB},
    {kSetupRemote, Param::kSetupRemote::kSetupRemoteSwLatch, Param::kSetupRemote::kSetupRemoteSwLatch},
    {kSetupDIOParam, Param::kSetupDIOParam::kDIOSL1SRC12Fs, Param::kSetupDIOParam::kDIOSL6SRC78Fs},
    {kSetupSoloChOn, Param::kSetupSoloChOn::kSoloChOn, Param::kSetupSoloChOn::kSoloChOn},
    {kBackupMonitor, Param::kBackupMonitor::kMonitorStdStOut, Param::kBackupMonitor::kMonitorStdAUX12},
    {kBackupMonitor, Param::kBackupMonitor::kMonitorCrMoni, Param::kBackupMonitor::kMonitorCrDim},
    {kBackupMonitor, Param::kBackupMonitor::kMonitorCrSmall, Param::kBackupMonitor::kMonitorSurrLevel},
};
extern const quint32 SetupDeliverFilterCount = sizeof(SetupDeliverFilterTable) / sizeof(SetupDeliverFilterTable[0]);
