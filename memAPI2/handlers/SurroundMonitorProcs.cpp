/*
 * Decides on writes to the surround monitor setup: downmix matrix, bass management, bus solo,
 * SPL85 calibration, speaker oscillator and bus assignment. Dispatchers pick a handler by
 * parameter number. It answers 1 to let the write through or 0 to refuse it, and may first replace
 * the requested value in params. Settings that depend on the write are changed at once through
 * related, though several handlers leave them alone during a recall. The stored surround mode
 * tells which matrices and how many buses are in play.
 */
#include "memAPI2/handlers/SurroundMonitorProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/SetupRuleTables.h"

using namespace Handler;

namespace {

using Elem::kBackupMonitor;
using Elem::kSceneSurroundMode;
using Elem::kSetupSurrBusAssign;
using Elem::kSetupSurrMoniBus;
using Elem::kSetupSurrMonitor;

using ConsoleSize::kMonitorBuses;
using Param::kBackupMonitor::kMonitorSurrLevel;
using Param::kSceneSurroundMode::kSurroundMode;
using Param::kSetupSurrMonitor::kMonitorBusSolo;
using Param::kSetupSurrMonitor::kMonitorMatrix;
using Param::kSetupSurrMonitor::kMonitorSurrSPL85Level;
using Param::kSetupSurrMonitor::kSnapToSPL85;
using Param::kSetupSurrMonitor::kSurrMonitorSPL85;

using Param::kSetupSurrBusAssign::kSurr31BusAssign;
using Param::kSetupSurrBusAssign::kSurr51BusAssign;
using Param::kSetupSurrBusAssign::kSurr61BusAssign;
using Param::kSetupSurrMoniBus::kMonitorBusOnBK;
using Param::kSetupSurrMoniBus::kSpeakerOscBus;
using Param::kSetupSurrMonitor::kBassManageAMP;
using Param::kSetupSurrMonitor::kBassManageATT;
using Param::kSetupSurrMonitor::kBassManageATT2;
using Param::kSetupSurrMonitor::kBassManageHPF;
using Param::kSetupSurrMonitor::kBassManageHPF2;
using Param::kSetupSurrMonitor::kBassManageHPF3;
using Param::kSetupSurrMonitor::kBassManageLPF1;
using Param::kSetupSurrMonitor::kBassManageLPF2;
using Param::kSetupSurrMonitor::kBassManagePattern;
using Param::kSetupSurrMonitor::kSpeakerOscOn;
using Param::kSetupSurrMonitor::kSpeakerOscRotOn;

constexpr qint32 kSPL85Floor = 2;  // the lowest monitor level that can be calibrated
constexpr qint32 kSPL85TopLevel = 125;  // levels above it count as one

constexpr int kSurroundModes = 4;
// Monitor buses in use per surround mode: stereo, 3-1, 5.1, 6.1.
constexpr quint32 kModeChannels[kSurroundModes] = {2, 4, 6, 7};
// Downmix matrices allowed per surround mode (bit m = matrix m) and the matrix that stands in
// for one that is not.
constexpr quint8 kModeMatrices[kSurroundModes] = {0x4, 0x6, 0x7, 0xF};
constexpr qint32 kModeMatrixFallback[kSurroundModes] = {2, 1, 0, 3};

qint32 surroundMode(void** elements)
{
  return get(elements, kSceneSurroundMode, 0, kSurroundMode);
}

// Has to be asked before the mode tables are indexed, since the mode comes from the model
// unchecked.
bool knownMode(qint32 mode)
{
  return mode >= 0 && mode < kSurroundModes;
}

// The monitor level is read at channel 0 whichever channel is asked for; the calibrated level
// belongs to the channel.
bool levelMatchesSPL85(void** elements, quint32 channel)
{
  return SPL85LevelsMatch(get(elements, kBackupMonitor, 0, kMonitorSurrLevel),
                          get(elements, kSetupSurrMonitor, channel, kMonitorSurrSPL85Level));
}

quint8 MonitorMatrixProc(void** elements, ElementParams* params)
{
  const qint32 mode = surroundMode(elements);
  if (!knownMode(mode))
    return 1;
  const qint32 v = *params->value;
  // The range test comes first so that the shift stays within the eight mask bits. In mode 1
  // matrix 0 fails, as 0x6 & 1 is 0, and matrix 1 is taken instead: the write is corrected, not
  // refused.
  if (v < 0 || v > 7 || !(kModeMatrices[mode] & (1u << v)))
    *params->value = kModeMatrixFallback[mode];
  return 1;
}

quint8 BassManageProc(void** elements, ElementParams* params, quint32 mask)
{
  const qint32 pattern = *params->value;
  // During a recall the preset is not spread, so it does not overwrite the individual settings. A
  // pattern without a table row is accepted with no further effect.
  if (recalling(elements) || pattern < 0 || pattern >= kBassManagementPatterns)
    return 1;
  const BassManagementRow& row = BassManagementTable[pattern];
  const quint32 channel = *params->channel;
  // One row feeds eight parameters: hpf goes to three of them and att to two.
  const struct {
    quint32 param;
    qint32 value;
    // clang-format off
    } writes[] = {
        {kBassManageHPF, row.hpf},   {kBassManageHPF2, row.hpf}, {kBassManageHPF3, row.hpf},
        {kBassManageLPF1, row.lpf1}, {kBassManageLPF2, row.lpf2}, {kBassManageATT, row.att},
        {kBassManageATT2, row.att},  {kBassManageAMP, row.amp},
    };
  // clang-format on
  for (const auto& w : writes)
    related(elements, kSetupSurrMonitor, channel, w.param, w.value, mask);
  return 1;
}

quint8 MonitorBusSoloProc(void** elements, ElementParams* params, quint32 mask)
{
  const qint32 mode = surroundMode(elements);
  if (recalling(elements) || *params->value != 1 || !knownMode(mode))
    return 1;
  // Bus solo starts with the buses of the mode on and the rest off: in mode 2, buses 0 to 5 get 1.
  // The next write to a bus lets MonitorBusOnBKProc narrow this to a single one.
  for (quint32 bus = 0; bus < kMonitorBuses; ++bus)
    related(elements, kSetupSurrMoniBus, bus, kMonitorBusOnBK, bus < kModeChannels[mode] ? 1 : 0, mask);
  return 1;
}

// Switching calibration on takes the present monitor level as the calibrated one and marks it as
// snapped. A level below 2 is refused before anything is written.
quint8 SurrMonitorSPL85Proc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  if (*params->value == 1) {
    // A recall does not derive the level and snap flag from the present monitor level.
    if (recalling(elements))
      return 1;
    const qint32 level = get(elements, kBackupMonitor, 0, kMonitorSurrLevel);
    if (level < kSPL85Floor)
      return 0;
    related(elements, kSetupSurrMonitor, channel, kMonitorSurrSPL85Level, level, mask);
    related(elements, kSetupSurrMonitor, channel, kSnapToSPL85, 1, mask);
  } else if (*params->value == 0) {
    related(elements, kSetupSurrMonitor, channel, kSnapToSPL85, 0, mask);
  }
  return 1;
}

quint8 MonitorSurrSPL85LevelProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  const qint32 v = *params->value;
  // While calibration is off a new level has no bearing on the snap flag.
  if (get(elements, kSetupSurrMonitor, channel, kSurrMonitorSPL85) != 1)
    return 1;
  if (v == 0 || v == 1)
    return 0;  // below the lowest level that can be calibrated
  // Compares the incoming value, because the stored level is still the old one. With the monitor
  // at 90, writing 90 sets the flag and writing 91 clears it.
  const bool snap = SPL85LevelsMatch(v, get(elements, kBackupMonitor, 0, kMonitorSurrLevel));
  related(elements, kSetupSurrMonitor, channel, kSnapToSPL85, snap ? 1 : 0, mask);
  return 1;
}

// Setting the flag needs calibration switched on. Clearing it is refused while the monitor level
// still matches the calibrated one, so the flag keeps saying what the levels say.
quint8 SnapToSPL85Proc(void** elements, ElementParams* params)
{
  const quint32 channel = *params->channel;
  if (*params->value == 1)
    return get(elements, kSetupSurrMonitor, channel, kSurrMonitorSPL85) == 0 ? 0 : 1;
  return levelMatchesSPL85(elements, channel) ? 0 : 1;
}

// Rotation depends on the oscillator, so switching the oscillator off ends it as well.
quint8 SpeakerOscOnProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  if (!recalling(elements) && *params->value == 0 && get(elements, kSetupSurrMonitor, channel, kSpeakerOscRotOn) == 1)
    related(elements, kSetupSurrMonitor, channel, kSpeakerOscRotOn, 0, mask);
  return 1;
}

// The counterpart of SpeakerOscOnProc: stopping the rotation also stops a running oscillator, and
// starting it switches on one that is off.
quint8 SpeakerOscRotProc(void** elements, ElementParams* params, quint32 mask)
{
  if (recalling(elements))
    return 1;
  const quint32 channel = *params->channel;
  const qint32 oscOn = get(elements, kSetupSurrMonitor, channel, kSpeakerOscOn);
  if (*params->value == 0) {
    if (oscOn == 1)
      related(elements, kSetupSurrMonitor, channel, kSpeakerOscOn, 0, mask);
  } else {
    if (oscOn == 0)
      related(elements, kSetupSurrMonitor, channel, kSpeakerOscOn, 1, mask);
    related(elements, kSetupSurrMonitor, channel, kSpeakerOscRotOn, 1, mask);
  }
  return 1;
}

// Under bus solo one monitor bus at a time is on; releasing the only one turns them all on.
quint8 MonitorBusOnBKProc(void** elements, ElementParams* params, quint32 mask)
{
  if (recalling(elements))
    return 1;
  const qint32 mode = surroundMode(elements);
  if (!knownMode(mode))
    return 0;
  const quint32 n = kModeChannels[mode];
  const quint32 bus = *params->channel;
  // Outside bus solo, or for a bus the mode does not use, the write is a plain on or off without
  // effect on other buses.
  if (bus >= n || get(elements, kSetupSurrMonitor, 0, kMonitorBusSolo) != 1)
    return 1;
  // Counted before setOthers changes anything, and over the buses of the mode alone.
  quint32 on = 0;
  for (quint32 b = 0; b < n; ++b) {
    if (get(elements, kSetupSurrMoniBus, b, kMonitorBusOnBK) == 1)
      ++on;
  }
  // Reaches all monitor buses, also those beyond the mode, but not the written one, whose value
  // goes back through params.
  auto setOthers = [&](qint32 v) {
    for (quint32 b = 0; b < kMonitorBuses; ++b) {
      if (b != bus)
        related(elements, kSetupSurrMoniBus, b, kMonitorBusOnBK, v, mask);
    }
  };
  // Two or more on means that no bus is singled out yet, so the written one becomes the single bus
  // even if the write asked for 0. In mode 2 with six on, writing 0 to bus 2 leaves bus 2 alone
  // on; writing 0 to it again finds one on and turns the others back on.
  if (on >= 2) {
    setOthers(0);
    *params->value = 1;
  } else if (on == 1) {
    // A 1 moves the solo to this bus. If no bus was on, neither branch applies and the value
    // stands.
    if (*params->value == 1) {
      setOthers(0);
    } else if (*params->value == 0) {
      setOthers(1);
      *params->value = 1;
    }
  }
  return 1;
}

// Choosing an oscillator bus while the oscillator rotates stops it and keeps the bus.
quint8 SpeakerOscBusProc(void** elements, ElementParams* params, quint32 mask)
{
  if (recalling(elements) || get(elements, kSetupSurrMonitor, 0, kSpeakerOscRotOn) != 1)
    return 1;
  // The requested bus serves as a stop signal here: it is replaced by the stored one, so the
  // accepted write leaves the bus as it was.
  related(elements, kSetupSurrMonitor, 0, kSpeakerOscRotOn, 0, mask);
  related(elements, kSetupSurrMonitor, 0, kSpeakerOscOn, 0, mask);
  *params->value = get(elements, kSetupSurrMoniBus, *params->channel, kSpeakerOscBus);
  return 1;
}

}  // namespace

bool SPL85LevelsMatch(qint32 a, qint32 b)
{
  // Levels 126 and 140 match; 125 and 126 do not, because 125 is not above the top level.
  return a == b || (a > kSPL85TopLevel && b > kSPL85TopLevel);
}

quint8 SetupSurrMonitorProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kMonitorMatrix:
    return MonitorMatrixProc(elements, params);
  case kBassManagePattern:
    return BassManageProc(elements, params, mask);
  case kMonitorBusSolo:
    return MonitorBusSoloProc(elements, params, mask);
  case kSurrMonitorSPL85:
    return SurrMonitorSPL85Proc(elements, params, mask);
  case kMonitorSurrSPL85Level:
    return MonitorSurrSPL85LevelProc(elements, params, mask);
  case kSpeakerOscOn:
    return SpeakerOscOnProc(elements, params, mask);
  case kSpeakerOscRotOn:
    return SpeakerOscRotProc(elements, params, mask);
  case kSnapToSPL85:
    return SnapToSPL85Proc(elements, params);
  default:
    return 1;
  }
}

quint8 SetupSurrMoniBusProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kMonitorBusOnBK:
    return MonitorBusOnBKProc(elements, params, mask);
  case kSpeakerOscBus:
    return SpeakerOscBusProc(elements, params, mask);
  default:
    return 1;
  }
}

// The patch places beyond the 6, 2, 4 and 7 channels of the four surround formats are fixed.
quint8 SetupSurrMoniPatchProc(void**, ElementParams* params, quint32)
{
  const quint32 p = *params->param;
  // Places lie in blocks starting at 0, 9, 17 and 25. In use are 0 to 5, 9 and 10, 17 to 20, and
  // 25 to 31, which leaves the numbers refused here; 8 is accepted.
  const bool unused = p == 6 || p == 7 || (p >= 11 && p <= 16) || (p >= 21 && p <= 24) || p == 32;
  return unused ? 0 : 1;
}

quint8 SurrBusAssignProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kSurr31BusAssign:
    return SwapSurrBusAssign(elements, params, 4, mask);
  case kSurr51BusAssign:
    return SwapSurrBusAssign(elements, params, 6, mask);
  case kSurr61BusAssign:
    return SwapSurrBusAssign(elements, params, 7, mask);
  default:
    return 1;
  }
}

// Keeps assignments free of duplicates by exchanging two of them. If bus 0 holds 0 and bus 2 holds
// 2, writing 2 to bus 0 hands the 0 to bus 2, and the answer 1 lets bus 0 take the 2.
quint8 SwapSurrBusAssign(void** elements, ElementParams* params, quint32 busCount, quint32 mask)
{
  const quint32 bus = *params->channel;
  const quint32 param = *params->param;
  if (bus >= busCount)
    return 0;
  for (quint32 other = 0; other < busCount; ++other) {
    if (other != bus && get(elements, kSetupSurrBusAssign, other, param) == *params->value) {
      // The old value of the written bus is still stored at this point, which is what makes the
      // exchange possible.
      related(elements, kSetupSurrBusAssign, other, param, get(elements, kSetupSurrBusAssign, bus, param), mask);
      return 1;
    }
  }
  // Reached if no other bus holds the value, which includes writing a bus's own value again;
  // without a partner to swap with, the write is refused.
  return 0;
}
