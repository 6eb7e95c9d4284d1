/*
 * Applies the side rules of monitor writes: BackupMonitorProc picks a rule by parameter, and the
 * rule may refuse the write by returning 0, change its value through params, or set other
 * parameters through related. Choosing Cr for the studio monitor parks its three other sources and
 * clears them, and leaving Cr brings them back. CrDimProc and DimOnProc share one count,
 * kDimmBack, of the reasons that keep the dim on. The stored parameter still has its old value
 * while a rule runs, so the new one is taken from params.
 */
#include "memAPI2/handlers/MonitorProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/SurroundMonitorProcs.h"

using namespace Handler;

namespace {

using Elem::kAUXPair;
using Elem::kBackupD2TrIn;
using Elem::kBackupDimmBack;
using Elem::kBackupMonitor;
using Elem::kBackupOscSetting;
using Elem::kOutPortTrimLevel;
using Elem::kSetupSurrMonitor;

using Param::kBackupMonitor::kMonitorSurrLevel;
using Param::kBackupOscSetting::kOscSettingOn;
using Param::kSetupSurrMonitor::kMonitorSurrSPL85Level;
using Param::kSetupSurrMonitor::kSnapToSPL85;
using Param::kSetupSurrMonitor::kSurrMonitorSPL85;

using Param::kAUXPair::kPair;
using Param::kBackupD2TrIn::kD2TrInStatus;
using Param::kBackupDimmBack::kDimmBack;
using Param::kBackupMonitor::kMonitor2TrFlip1;
using Param::kBackupMonitor::kMonitor2TrFlip2;
using Param::kBackupMonitor::kMonitorCrDim;
using Param::kBackupMonitor::kMonitorCrMoni;
using Param::kBackupMonitor::kMonitorSlate;
using Param::kBackupMonitor::kMonitorStdAUX11;
using Param::kBackupMonitor::kMonitorStdAUX11Bak;
using Param::kBackupMonitor::kMonitorStdAUX12;
using Param::kBackupMonitor::kMonitorStdAUX12Bak;
using Param::kBackupMonitor::kMonitorStdCr;
using Param::kBackupMonitor::kMonitorStdStOut;
using Param::kBackupMonitor::kMonitorStdStOutBak;
using Param::kBackupMonitor::kMonitorTalkBack;
using Param::kOutPortTrimLevel::kOutPortLevel;
using Param::kOutPortTrimParam::kOutPortTrimInit;

constexpr quint32 kPairedAUXChannel = 6;  // the AUX pair whose two sends feed the studio monitor
constexpr quint32 kOutPorts = 34;
constexpr quint32 kParkingMask = 0;
constexpr quint32 kLevelRuleSet = 4;  // the set a monitor-level write must carry
constexpr qint32 kD2TrInLocked = 3;  // both status bits of a digital 2-track input

struct StudioSource {
  quint32 source;
  // Holds the state the source had when Cr was chosen; it is read back when Cr is left.
  quint32 parked;
};
constexpr StudioSource kStudioSources[3] = {
    {kMonitorStdStOut, kMonitorStdStOutBak},
    {kMonitorStdAUX11, kMonitorStdAUX11Bak},
    {kMonitorStdAUX12, kMonitorStdAUX12Bak},
};

// kDimmBack keeps its own range and dirty sets: it is written through its own element.
void setDimmBack(void** elements, qint32 count)
{
  if (CElement* dimm = at(elements, kBackupDimmBack))
    dimm->SetIndParam(0, kDimmBack, count, kDirtyAllFlags);
}

qint32 dimmBack(void** elements)
{
  return get(elements, kBackupDimmBack, 0, kDimmBack);
}

void bringBackStudioSources(void** elements, quint32 channel, quint32 mask)
{
  // Copies the parked value whatever it is, so a source that was off before Cr comes back as off.
  for (const StudioSource& s : kStudioSources)
    related(elements, kBackupMonitor, channel, s.source, get(elements, kBackupMonitor, channel, s.parked), mask);
}

quint8 StudioMonitorSelectProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  const quint32 param = *params->param;
  const qint32 v = *params->value;
  if (param == kMonitorStdCr) {
    if (v == 1) {
      // Park first, clear after: with the loops swapped, the parked copies would be 0 and no
      // source could come back on.
      for (const StudioSource& s : kStudioSources)
        related(elements, kBackupMonitor, channel, s.parked, get(elements, kBackupMonitor, channel, s.source),
                kParkingMask);
      for (const StudioSource& s : kStudioSources)
        related(elements, kBackupMonitor, channel, s.source, 0, mask);
    } else {
      bringBackStudioSources(elements, channel, mask);
    }
    return 1;
  }
  if (v == 1 && get(elements, kBackupMonitor, channel, kMonitorStdCr) == 1) {
    // Choosing a source ends Cr. With AUX11 parked as 1, switching on the stereo out brings AUX11
    // back, and the accepted write adds the stereo out to it.
    related(elements, kBackupMonitor, channel, kMonitorStdCr, 0, mask);
    bringBackStudioSources(elements, channel, mask);
  }
  if ((param == kMonitorStdAUX11 || param == kMonitorStdAUX12) &&
      get(elements, kAUXPair, kPairedAUXChannel, kPair) != 0) {
    // While the AUX pair is paired, both AUX sources share one state, for on and off alike. This
    // step follows the return of the parked states, so the partner ends with v and not with its
    // parked value.
    const quint32 other = param == kMonitorStdAUX11 ? kMonitorStdAUX12 : kMonitorStdAUX11;
    related(elements, kBackupMonitor, channel, other, v, mask);
  }
  return 1;
}

// The digital 2-track inputs are offered only while they report a valid signal.
quint8 MonitorCrMoniProc(void** elements, ElementParams* params)
{
  const qint32 v = *params->value;
  // Values 1 and 2 select input channels 0 and 1; other values pass unchecked. Value 2 with a
  // status of 1 on channel 1 gives 1 & 3 = 1, not 3, and is refused.
  if (v != 1 && v != 2)
    return 1;
  return (get(elements, kBackupD2TrIn, quint32(v - 1), kD2TrInStatus) & kD2TrInLocked) == kD2TrInLocked ? 1 : 0;
}

quint8 CrDimProc(void** elements, ElementParams* params)
{
  const quint32 channel = *params->channel;
  const qint32 talk = get(elements, kBackupMonitor, channel, kMonitorTalkBack);
  const qint32 slate = get(elements, kBackupMonitor, channel, kMonitorSlate);
  const bool osc = get(elements, kBackupOscSetting, 0, kOscSettingOn) != 0;
  if (*params->value == 0) {
    if (talk == 1 || slate == 1) {
      *params->value = 1;  // the dim stays on while talkback or slate is on
      if (osc)
        setDimmBack(elements, talk + slate);
    } else {
      setDimmBack(elements, 0);
    }
  } else if (osc) {
    // A count of 1 becomes 3. One release in DimOnProc then leaves 2, so it does not reach the
    // step that clears kMonitorCrDim at a count of 1.
    setDimmBack(elements, dimmBack(elements) + 2);
  } else if (talk + slate == 0) {
    setDimmBack(elements, 1);
  }
  return 1;
}

quint8 SurrMonLevelProc(void** elements, ElementParams* params, quint32 mask)
{
  if (!(mask & kLevelRuleSet))
    return 0;
  if (get(elements, kSetupSurrMonitor, 0, kSurrMonitorSPL85) == 1) {
    // Compares the level being written, because the stored one is still the old. While
    // kSurrMonitorSPL85 is not 1, the snap flag keeps its value.
    const bool snap = SPL85LevelsMatch(*params->value, get(elements, kSetupSurrMonitor, 0, kMonitorSurrSPL85Level));
    related(elements, kSetupSurrMonitor, 0, kSnapToSPL85, snap ? 1 : 0, mask);
  }
  return 1;
}

}  // namespace

quint8 DimOnProc(void** elements, ElementParams* params, quint32 mask)
{
  // Talkback on makes the count 1 and slate on makes it 2; talkback off then gives 1, and slate
  // off gives 0 and clears kMonitorCrDim. A release at a count of 0 changes nothing.
  const qint32 count = dimmBack(elements);
  qint32 talkSlate =
      get(elements, kBackupMonitor, 0, kMonitorTalkBack) + get(elements, kBackupMonitor, 0, kMonitorSlate);
  const bool onMonitor = *params->element == kBackupMonitor;
  if (*params->value != 0) {
    setDimmBack(elements, count + 1);
    related(elements, kBackupMonitor, 0, kMonitorCrDim, 1, mask);
  } else if (count == 1) {
    // The switch being released still reads as on in the store, so it is taken off the sum. The
    // oscillator is not part of the sum and needs no correction.
    if (onMonitor)
      --talkSlate;
    if (talkSlate == 0) {
      setDimmBack(elements, 0);
      related(elements, kBackupMonitor, 0, kMonitorCrDim, 0, mask);
    }
  } else if (count >= 2) {
    // An oscillator release counts down just when the count exceeds talkback plus slate. With both
    // on and a count of 2, the count stays at 2.
    if (onMonitor || talkSlate < count)
      setDimmBack(elements, count - 1);
  }
  return 1;
}

quint8 BackupMonitorProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kMonitorStdStOut:
  case kMonitorStdCr:
  case kMonitorStdAUX11:
  case kMonitorStdAUX12:
    return StudioMonitorSelectProc(elements, params, mask);
  case kMonitorCrMoni:
    return MonitorCrMoniProc(elements, params);
  case kMonitorCrDim:
    return CrDimProc(elements, params);
  case kMonitorTalkBack:
  case kMonitorSlate:
    return DimOnProc(elements, params, mask);
  case kMonitorSurrLevel:
    return SurrMonLevelProc(elements, params, mask);
  case kMonitor2TrFlip1:
  case kMonitor2TrFlip2:
  default:
    return 1;
  }
}

quint8 OutPortTrimInitProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param != kOutPortTrimInit || *params->value != 1)
    return 1;
  for (quint32 port = 0; port < kOutPorts; ++port)
    related(elements, kOutPortTrimLevel, port, kOutPortLevel, 0, mask);
  *params->value = 0;  // the switch falls back at once
  return 1;
}

quint8 SetModeToHostProc(void** elements, ElementParams* params, quint32 mask)
{
  // Makes the write here, ahead of mem_ComSetModeToHost, so that the mode change comes after the
  // new value and not before it.
  related(elements, *params->element, *params->channel, *params->param, *params->value, mask);
  mem_ComSetModeToHost();
  return 1;
}
