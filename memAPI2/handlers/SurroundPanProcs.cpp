/*
 * Reacts to a parameter write on a channel's surround pan by bringing the dependent parameters
 * into step. InputSurroundProc picks the handler by parameter number. Handlers that mirror load
 * the stored settings of the channel and, in most cases, its partner into SurrParams, lay the
 * incoming value over the channel's copy, let the geometry functions fill the partner's copy and
 * write that back through related(). Position changes can also reach the channel pan when
 * panLinkHolds allows it. SurrModeProc handles the surround mode itself, and every handler returns
 * 1.
 */
#include "memAPI2/handlers/SurroundPanProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/SurroundGeometry.h"

using namespace Handler;
using namespace ConsoleElem;

namespace {

using ConsoleSize::kMonitorBuses;
// Full width or depth as SurrDirectionProc sets it; direction 5 takes the width as -63.
constexpr qint32 kFull = 63;

qint32 surround(void** elements, quint32 c, quint32 p)
{
  return get(elements, kInputSurround, c, p);
}

void setSurround(void** elements, quint32 c, quint32 p, qint32 v, quint32 mask)
{
  related(elements, kInputSurround, c, p, v, mask);
}

// Reads what the element holds now, so a handler reacting to a new value must put that value over
// the matching field before mirroring. The casts keep the low eight bits, which is enough for
// values such as -63 to 63.
SurrParams stored(void** elements, quint32 c)
{
  SurrParams s;
  s.direction = quint8(surround(elements, c, Param::kInputSurround::kSurroundDirection));
  s.pattern = quint8(surround(elements, c, Param::kInputSurround::kSurroundPattLink));
  s.x = qint8(surround(elements, c, Param::kInputSurround::kSurroundX));
  s.y = qint8(surround(elements, c, Param::kInputSurround::kSurroundY));
  s.width = qint8(surround(elements, c, Param::kInputSurround::kSurroundWidth));
  s.depth = qint8(surround(elements, c, Param::kInputSurround::kSurroundDepth));
  s.offsetX = qint8(surround(elements, c, Param::kInputSurround::kSurroundOffsetX));
  s.offsetY = qint8(surround(elements, c, Param::kInputSurround::kSurroundOffsetY));
  return s;
}

// Writes just these four fields; the caller writes direction or position itself if they changed
// too.
void writeWDOffsets(void** elements, quint32 q, const SurrParams& out, quint32 mask)
{
  setSurround(elements, q, Param::kInputSurround::kSurroundWidth, out.width, mask);
  setSurround(elements, q, Param::kInputSurround::kSurroundDepth, out.depth, mask);
  setSurround(elements, q, Param::kInputSurround::kSurroundOffsetX, out.offsetX, mask);
  setSurround(elements, q, Param::kInputSurround::kSurroundOffsetY, out.offsetY, mask);
}

// The selected channel (or the partner of a linked selected channel) in a surround mode with the
// pan-link key on, outside a recall; the XY rule also wants the effect-link key off.
bool panLinkHolds(void** elements, quint32 c, bool effectLinkOff)
{
  if (recalling(elements))
    return false;
  const quint32 selected = quint32(get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectSelCh));
  // The link must be exactly 1 for the partner's selection to count. With no link, only a write on
  // the selected channel itself passes.
  const bool selectedPair =
      c == selected || (surround(elements, c, Param::kInputSurround::kSurroundLink) == 1 && partner(c) == selected);
  // Mode 0 rules the pan link out even if the key were still on; SurrModeProc also switches the
  // key off when that mode is set.
  return selectedPair && get(elements, kSceneSurroundMode, 0, Param::kSceneSurroundMode::kSurroundMode) != 0 &&
         get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectPanLink) == 1 &&
         (!effectLinkOff || get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectEffLink) == 0);
}

// The channel pan through its own rules, then marked with the write's mask.
void panLinkWrite(void** elements, quint32 channel, qint32 value, quint32 mask)
{
  CElement* pan = at(elements, MemElem::kInputChannelPan);
  using Param::kInputChannelPan::kChannelPan;
  // The mask is marked only after the pan accepted the value, so a refused write leaves the
  // caller's flags untouched. A null pan element is skipped.
  if (pan && pan->SetIndParam(channel, kChannelPan, value, kDirtyAllFlags) == kMemNoError)
    pan->SetIndParamDirty(channel, kChannelPan, mask);
}

// SurrXYProc asks this before it writes a pan and leaves the pan alone while the flag is set. A
// null element counts as not being edited.
bool panEditFlag(void** elements, quint32 channel)
{
  CElement* pan = at(elements, MemElem::kInputChannelPan);
  return pan && pan->GetIndEditFlag(channel, 0);
}

// The whole mirror (position, width, depth, offsets, direction) onto the partner.
void mirrorAll(void** elements, quint32 c, SurrParams in, quint32 mask)
{
  // Starting from the partner's stored settings means that a field the geometry functions leave
  // alone is written back with its own value.
  const quint32 q = partner(c);
  SurrParams out = stored(elements, q);
  SurroudXYSet(c, in, &out);
  SurroudWDOffsetXYSet(c, in, &out);
  SurroudDirectionSet(in, &out);
  setSurround(elements, q, Param::kInputSurround::kSurroundDirection, out.direction, mask);
  setSurround(elements, q, Param::kInputSurround::kSurroundX, out.x, mask);
  setSurround(elements, q, Param::kInputSurround::kSurroundY, out.y, mask);
  writeWDOffsets(elements, q, out, mask);
  // The effect-link key is ignored here, unlike in SurrXYProc, and the partner's edit flag isn't
  // asked. The partner's pan takes its mirrored X.
  if (panLinkHolds(elements, c, false))
    panLinkWrite(elements, q, out.x, mask);
}

}  // namespace

quint8 SurrDirectionProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  // A new direction resets the shape: width 63, or -63 for direction 5, depth 63 and both offsets
  // 0. This comes before the link test because the mirror below reads these values back through
  // stored().
  setSurround(elements, c, Param::kInputSurround::kSurroundWidth, v == 5 ? -kFull : kFull, mask);
  setSurround(elements, c, Param::kInputSurround::kSurroundDepth, kFull, mask);
  setSurround(elements, c, Param::kInputSurround::kSurroundOffsetX, 0, mask);
  setSurround(elements, c, Param::kInputSurround::kSurroundOffsetY, 0, mask);
  if (surround(elements, c, Param::kInputSurround::kSurroundLink) == 1) {
    SurrParams in = stored(elements, c);
    // The written direction replaces the stored one, so the mirror follows the new value whatever
    // the element still holds.
    in.direction = quint8(v);
    const quint32 q = partner(c);
    SurrParams out = stored(elements, q);
    SurroudWDOffsetXYSet(c, in, &out);
    SurroudDirectionSet(in, &out);
    setSurround(elements, q, Param::kInputSurround::kSurroundDirection, out.direction, mask);
    // Position isn't part of this mirror: the partner keeps its X and Y, and no channel pan is
    // written.
    writeWDOffsets(elements, q, out, mask);
  }
  return 1;
}

quint8 SurrLinkProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  // The partner gets the switch for linking and unlinking alike, so both channels of a pair agree.
  // The mirror runs only on linking, with the written channel as the source; unlinking leaves both
  // positions as they are.
  setSurround(elements, partner(c), Param::kInputSurround::kSurroundLink, v, mask);
  if (v == 1)
    mirrorAll(elements, c, stored(elements, c), mask);
  return 1;
}

quint8 SurrPattProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  // The pattern is shared with the partner even when the pair isn't linked. Only a linked pair is
  // mirrored again, because a new pattern can change where the partner belongs.
  setSurround(elements, partner(c), Param::kInputSurround::kSurroundPattLink, v, mask);
  if (surround(elements, c, Param::kInputSurround::kSurroundLink) == 1) {
    SurrParams in = stored(elements, c);
    in.pattern = quint8(v);
    mirrorAll(elements, c, in, mask);
  }
  return 1;
}

quint8 SurroundLFEProc(void**, ElementParams*, quint32)
{
  return 1;
}

// With the divergence link on, a write to either of kSurroundDiv and kSurroundDivRear is copied to
// the other: 40 written to the rear one also puts 40 in kSurroundDiv.
quint8 SurroundDivProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  if (surround(elements, c, Param::kInputSurround::kSurroundDivLink) == 1)
    setSurround(elements, c,
                *params->param == Param::kInputSurround::kSurroundDiv ? Param::kInputSurround::kSurroundDivRear
                                                                      : Param::kInputSurround::kSurroundDiv,
                *params->value, mask);
  return 1;
}

quint8 SurroundDivLinkProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  // Turning the link on makes kSurroundDiv the source and overwrites the rear value. Turning it
  // off changes neither.
  if (*params->value == 1)
    setSurround(elements, c, Param::kInputSurround::kSurroundDivRear,
                surround(elements, c, Param::kInputSurround::kSurroundDiv), mask);
  return 1;
}

quint8 SurrXYProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 q = partner(c);
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  const bool linked = surround(elements, c, Param::kInputSurround::kSurroundLink) == 1;
  SurrParams out = {};
  if (linked) {
    // The geometry gets both coordinates: the one being written from v, the other from the
    // element.
    SurrParams in = stored(elements, c);
    (p == Param::kInputSurround::kSurroundX ? in.x : in.y) = qint8(v);
    SurroudXYSet(c, in, &out);
    setSurround(elements, q, Param::kInputSurround::kSurroundX, out.x, mask);
    setSurround(elements, q, Param::kInputSurround::kSurroundY, out.y, mask);
  }
  if (panLinkHolds(elements, c, true)) {
    // An X write passes v to this channel's own pan. A Y write has no new X for this channel, but
    // on a linked pair it sends the partner's mirrored X to the partner's pan. An unlinked Y write
    // touches no pan.
    if (p == Param::kInputSurround::kSurroundX) {
      if (!panEditFlag(elements, c))
        panLinkWrite(elements, c, v, mask);
    } else if (linked && !panEditFlag(elements, q)) {
      panLinkWrite(elements, q, out.x, mask);
    }
  }
  return 1;
}

quint8 SurrWDOffXYProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 p = *params->param;
  const qint32 direction = surround(elements, c, Param::kInputSurround::kSurroundDirection);
  // Negative width is kept only for direction 5 and negative depth only for direction 4. With
  // direction 0 a width of -20 becomes 0; with direction 5 it stays -20. The clamp changes the
  // caller's value in place and must precede the mirror, which copies it. Offsets may be negative
  // in any direction.
  if (*params->value < 0 && ((p == Param::kInputSurround::kSurroundWidth && direction != 5) ||
                             (p == Param::kInputSurround::kSurroundDepth && direction != 4)))
    *params->value = 0;
  if (surround(elements, c, Param::kInputSurround::kSurroundLink) == 1) {
    SurrParams in = stored(elements, c);
    const qint8 v = qint8(*params->value);
    switch (p) {
    case Param::kInputSurround::kSurroundWidth:
      in.width = v;
      break;
    case Param::kInputSurround::kSurroundDepth:
      in.depth = v;
      break;
    case Param::kInputSurround::kSurroundOffsetX:
      in.offsetX = v;
      break;
    // Stands for kSurroundOffsetY, the last of the four parameters that InputSurroundProc sends
    // here.
    default:
      in.offsetY = v;
      break;
    }
    const quint32 q = partner(c);
    SurrParams out = stored(elements, q);
    SurroudWDOffsetXYSet(c, in, &out);
    writeWDOffsets(elements, q, out, mask);
  }
  return 1;
}

quint8 InputSurroundProc(void** elements, ElementParams* params, quint32 mask)
{
  // Parameters without a rule fall to the default and are accepted with no side effect. The two
  // divergence parameters share a handler, as do X and Y, and width, depth and the offsets; these
  // handlers read the parameter number again.
  switch (*params->param) {
  case Param::kInputSurround::kSurroundDirection:
    return SurrDirectionProc(elements, params, mask);
  case Param::kInputSurround::kSurroundLink:
    return SurrLinkProc(elements, params, mask);
  case Param::kInputSurround::kSurroundPattLink:
    return SurrPattProc(elements, params, mask);
  case Param::kInputSurround::kSurroundLFE:
    return SurroundLFEProc(elements, params, mask);
  case Param::kInputSurround::kSurroundDiv:
  case Param::kInputSurround::kSurroundDivRear:
    return SurroundDivProc(elements, params, mask);
  case Param::kInputSurround::kSurroundX:
  case Param::kInputSurround::kSurroundY:
    return SurrXYProc(elements, params, mask);
  case Param::kInputSurround::kSurroundWidth:
  case Param::kInputSurround::kSurroundDepth:
  case Param::kInputSurround::kSurroundOffsetX:
  case Param::kInputSurround::kSurroundOffsetY:
    return SurrWDOffXYProc(elements, params, mask);
  case Param::kInputSurround::kSurroundDivLink:
    return SurroundDivLinkProc(elements, params, mask);
  default:
    return 1;
  }
}

quint8 SurrModeProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param != 0)
    return 1;
  // -1 means that the monitor matrix stays as it is, and firstCleared at kAUX makes the clearing
  // loop run zero times. Both hold for a mode outside 0 to 3.
  qint32 matrix = -1;
  quint32 firstCleared = ConsoleSize::kAUX;
  switch (*params->value) {
  case 0:
    matrix = 2;
    firstCleared = 0;
    break;
  case 1:
    matrix = 1;
    firstCleared = 4;
    break;
  case 2:
    matrix = 0;
    firstCleared = 6;
    break;
  // Mode 3 selects its matrix but clears no AUX pair, since firstCleared keeps its start value.
  case 3:
    matrix = 3;
    break;
  default:
    break;
  }
  if (matrix >= 0)
    related(elements, kSetupSurrMonitor, 0, Param::kSetupSurrMonitor::kMonitorMatrix, matrix, mask);
  // Clears kPairFS from firstCleared upward. Mode 1 leaves pairs 0 to 3 alone, mode 2 leaves 0 to
  // 5, and mode 0 clears them all.
  for (quint32 a = firstCleared; a < ConsoleSize::kAUX; ++a)
    related(elements, MemElem::kAUXPair, a, Param::kAUXPair::kPairFS, 0, mask);
  if (*params->value == 0)
    related(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectPanLink, 0, mask);
  // Runs for any written mode, even an unknown one: bus solo goes off and all monitor buses come
  // on.
  related(elements, kSetupSurrMonitor, 0, Param::kSetupSurrMonitor::kMonitorBusSolo, 0, mask);
  for (quint32 b = 0; b < kMonitorBuses; ++b)
    related(elements, kSetupSurrMoniBus, b, Param::kSetupSurrMoniBus::kMonitorBusOn, 1, mask);
  return 1;
}

bool EqualSurrPosJoyPos(void** elements)
{
  const quint32 selected = quint32(get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectSelCh));
  // Guards the surround reads against an index past the inputs. A negative stored selection
  // becomes a huge unsigned number and is refused too.
  if (selected >= ConsoleSize::kInputs)
    return false;
  // The joystick's Y runs the other way, so a surround Y of 20 matches a joystick Y of -20.
  return surround(elements, selected, Param::kInputSurround::kSurroundX) ==
             get(elements, kBackupJoyStick, 0, Param::kBackupJoyStick::kJoyStickX) &&
         surround(elements, selected, Param::kInputSurround::kSurroundY) ==
             -get(elements, kBackupJoyStick, 0, Param::kBackupJoyStick::kJoyStickY);
}
