/*
 * Decides whether writes to the display and key-select elements may go on, and adds the writes
 * that must accompany them. The public handlers pick out the parameters that have a rule and
 * return 1 for the others. Display number and page share one test, LCDNoChangeProc, which depends
 * on the layer and remote target stored elsewhere. Key-select writes are split by parameter into
 * helpers that refuse the write or change related keys, display settings and pan modes.
 */
#include "memAPI2/handlers/DisplayKeyProcs.h"

#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/MonitorProcs.h"
#include "memAPI2/scene/SceneElements.h"

using namespace Handler;

namespace {

using Elem::kBackupKeySelect;
using Elem::kBackupLCD;
using Elem::kBackupLCDPage;
using Elem::kScenePanLink;
using Elem::kScenePanMode;
using Elem::kSceneSurroundMode;
using Elem::kSetupRemote;

using Param::kBackupKeySelect::kKeySelectEffLink;
using Param::kBackupKeySelect::kKeySelectLayer;
using Param::kBackupKeySelect::kKeySelectPanLink;
using Param::kBackupKeySelect::kKeySelectSelCh;
using Param::kBackupOscSetting::kOscSettingOn;
using Param::kScenePanMode::kPanModeChannel;
using Param::kSceneSurroundMode::kSurroundMode;
using Param::kSetupRemote::kSetupRemoteTarget;

using Param::kBackupKeySelect::kKeySelectSelStereo;
using Param::kBackupLCD::kLCDNo;
using Param::kBackupLCDCursorPos::kLCDCp;
using Param::kBackupLCDPage::kLCDPage;

using ConsoleSize::kAUXPanPairs;
// Layers from 3 up are remote layers; the layer number less 3 is the channel in kSetupRemote.
constexpr qint32 kFirstRemoteLayer = 3;
constexpr qint32 kRemoteLayerPage = 6;  // the page a remote layer shows on display 0
constexpr qint32 kFirstStereoChannel = ConsoleChannel::kFirstStereo;
constexpr qint32 kLastStereoChannel = ConsoleChannel::kLastStereo;

// A remote layer whose target drives the display owns the display selection while selected.
quint8 LCDNoChangeProc(void** elements)
{
  // The layer is read from key-select channel 0, whatever channel the display write is on.
  const qint32 layer = get(elements, kBackupKeySelect, 0, kKeySelectLayer);
  if (layer < kFirstRemoteLayer)
    return 1;
  // Layer 5, for example, reads the target of remote channel 2. Targets 2, 3, 4 and 6 refuse the
  // change; any other target allows it.
  const qint32 target = get(elements, kSetupRemote, quint32(layer - kFirstRemoteLayer), kSetupRemoteTarget);
  return (target == 2 || target == 3 || target == 4 || target == 6) ? 0 : 1;
}

quint8 KeySelectPanLinkProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->value != 1)
    return 1;  // turning the key off always goes on
  if (get(elements, kBackupKeySelect, *params->channel, kKeySelectEffLink) == 1)
    return 0;  // the two link keys exclude each other; the effect link wins
  // The pan link cannot be turned on while the surround mode is 0.
  if (get(elements, kSceneSurroundMode, 0, kSurroundMode) == 0)
    return 0;
  // Turning the link on brings the channel pan mode back to 0; the test saves a write when it is 0
  // already.
  if (get(elements, kScenePanMode, 0, kPanModeChannel) != 0)
    related(elements, kScenePanMode, 0, kPanModeChannel, 0, mask);
  for (quint32 pair = 0; pair < kAUXPanPairs; ++pair) {
    if (get(elements, kScenePanLink, 0, pair) != 0)
      related(elements, kScenePanMode, 0, pair, 0, mask);
  }
  return 1;
}

quint8 KeySelectEffLinkProc(void** elements, ElementParams* params, quint32 mask)
{
  // Clearing the pan link on the same channel keeps the two keys exclusive. Turning the effect
  // link off does not bring the pan link back.
  if (*params->value == 1)
    related(elements, kBackupKeySelect, *params->channel, kKeySelectPanLink, 0, mask);
  return 1;
}

quint8 KeySelectLayerProc(void** elements, ElementParams* params, quint32 mask)
{
  // Choosing a remote layer also moves the display to number 0 and the remote page; choosing a
  // lower layer leaves the display where it is.
  if (*params->value >= kFirstRemoteLayer) {
    related(elements, kBackupLCD, 0, kLCDNo, 0, mask);
    related(elements, kBackupLCDPage, 0, kLCDPage, kRemoteLayerPage, mask);
  }
  return 1;
}

quint8 KeySelectSelChProc(void** elements, ElementParams* params, quint32 mask)
{
  const qint32 channel = *params->value;
  // Selecting one of the two stereo channels also records which one: the low bit of its number
  // gives 0 or 1. Other channels leave the stereo selection as it was.
  if (channel == kFirstStereoChannel || channel == kLastStereoChannel)
    related(elements, kBackupKeySelect, *params->channel, kKeySelectSelStereo, channel & 1, mask);
  return 1;
}

}  // namespace

quint8 BackupLCDProc(void** elements, ElementParams* params, quint32)
{
  return *params->param == kLCDNo ? LCDNoChangeProc(elements) : 1;
}

quint8 BackupLCDPageProc(void** elements, ElementParams* params, quint32)
{
  return *params->param == kLCDPage ? LCDNoChangeProc(elements) : 1;
}

// A cursor position beyond the page's positions goes back to the page's first position.
quint8 BackupLCDCursorProc(void**, ElementParams* params, quint32)
{
  if (*params->param != kLCDCp)
    return 1;
  // The channel of a cursor write is the page number.
  const quint32 page = *params->channel;
  // On a page with 5 positions, 4 is kept and 5 is replaced by the initial position. The value is
  // corrected in place and the write goes on. The 64-bit arithmetic keeps a count of 0 from
  // wrapping when 1 is subtracted.
  if (qint64(*params->value) > qint64(mem_GetNumLCDCursor(page)) - 1)
    *params->value = qint32(mem_GetLCDInitCursor(page));
  return 1;
}

quint8 BackupKeySelectProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kKeySelectPanLink:
    return KeySelectPanLinkProc(elements, params, mask);
  case kKeySelectEffLink:
    return KeySelectEffLinkProc(elements, params, mask);
  case kKeySelectLayer:
    return KeySelectLayerProc(elements, params, mask);
  case kKeySelectSelCh:
    return KeySelectSelChProc(elements, params, mask);
  default:
    return 1;
  }
}

quint8 BackupOscSettingProc(void** elements, ElementParams* params, quint32 mask)
{
  // Only the oscillator's on parameter has a rule; DimOnProc's result then decides the write.
  return *params->param == kOscSettingOn ? DimOnProc(elements, params, mask) : 1;
}
