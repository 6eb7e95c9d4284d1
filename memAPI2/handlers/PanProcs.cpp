/*
 * Carries a pan write over to the values tied to it. ChPanProc moves the paired partner through
 * movePair, feeds the surround position and copies the result to the AUX pans. ChPanLinkProc takes
 * AUX pan writes and hands them to ChPanProc when that pan is linked, else it applies the pair
 * rule itself. PanModeProc and PanLinkProc bring the modes and pans of linked AUX pairs in line
 * with the channel's. A handler returns 0 to refuse a write and changes params when the value is
 * shortened.
 */
#include "memAPI2/handlers/PanProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/SurroundGeometry.h"
#include "memAPI2/scene/SceneElements.h"

using namespace Handler;
using MemElem::kAUXPair;
using MemElem::kInputAUXPan;
using MemElem::kInputChannelPan;
using MemElem::kInputPair;
using MemElem::kScenePanLink;

namespace {

using namespace ConsoleElem;

using Param::kScenePanMode::kPanModeChannel;
constexpr quint32 kAUXPanPairsCopied = 4;

// Result of movePair, worked out before anything is written, so a refused move leaves both
// channels as they were.
struct PairMove {
  qint32 value = 0;  // the value the write goes on with
  qint32 partnerPan = 0;  // the partner's new value
  bool moved = false;  // the partner moves
  bool refused = false;
};

// The pair rule of a pan: mode 1 moves the partner the same way, mode 2 the other way, each cut to
// the partner's range; the channel itself moves by what the partner could take.
PairMove movePair(void** elements, quint32 element, quint32 param, quint32 c, qint32 v, qint32 mode)
{
  const quint32 q = partner(c);
  PairMove m;
  m.partnerPan = get(elements, element, q, param);
  const qint32 current = get(elements, element, c, param);
  qint32 delta = v - current;
  if (mode == 1) {
    m.moved = true;
    LimitByLinkParam(elements, element, param, q, &delta);
    m.partnerPan += delta;
  } else if (mode == 2) {
    m.moved = true;
    // The step is turned round for the partner, cut, and turned back. With a range of -10 to 10, 0
    // stored, -8 on the partner and 5 written, -5 is cut to -2: the partner goes to -10 and the
    // channel to 2.
    delta = -delta;
    LimitByLinkParam(elements, element, param, q, &delta);
    m.partnerPan += delta;
    delta = -delta;
  }
  // No step is left when the partner is at its limit, and also when the write repeats the stored
  // value.
  m.refused = delta == 0;
  m.value = current + delta;
  return m;
}

bool editFlag(void** elements, quint32 element, quint32 channel, quint32 param)
{
  // ChPanProc asks this before each write of its surround block and leaves a parameter alone whose
  // flag is set.
  CElement* e = at(elements, element);
  return e && e->GetIndEditFlag(channel, param);
}

void panLinkKeyOff(void** elements, qint32 v, quint32 mask)
{
  // ChPanProc needs this key at 1 to drive the surround X, so a nonzero pan mode also ends that
  // coupling; mode 0 leaves the key alone.
  if (v != 0 && get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectPanLink) == 1)
    related(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectPanLink, 0, mask);
}

}  // namespace

void LimitByLinkParam(void** elements, quint32 element, quint32 param, quint32 channel, qint32* delta)
{
  // Without the element, delta stays uncut. With a range of 0 to 10 and 8 stored, a delta of 5
  // becomes 2.
  CElement* e = at(elements, element);
  if (!e)
    return;
  const qint32 lo = e->GetIndParamMin(param), hi = e->GetIndParamMax(param);
  const qint32 current = e->GetIndParam(channel, param);
  if (*delta > 0 && current + *delta > hi)
    *delta = hi - current;
  else if (*delta < 0 && current + *delta < lo)
    *delta = lo - current;
}

void CopyChPanToAUXPan(void** elements, quint32 channel, qint32 value, quint32 mask)
{
  for (quint32 k = 0; k < kAUXPanPairsCopied; ++k)
    if (get(elements, kAUXPair, 2 * k, Param::kAUXPair::kPair) == 1 && get(elements, kScenePanLink, 0, k) == 1)
      related(elements, kInputAUXPan, channel, k, value, mask);
}

quint8 PanModeProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  // The new mode of a linked AUX pan goes to the other linked pairs and to the channel; i == p is
  // left to the write itself. An unlinked pair changes alone.
  if (p < ConsoleSize::kAUXPanPairs && get(elements, kScenePanLink, 0, p) == 1) {
    for (quint32 i = 0; i < ConsoleSize::kAUXPanPairs; ++i)
      if (i != p && get(elements, kScenePanLink, 0, i) != 0)
        related(elements, kScenePanMode, 0, i, v, mask);
    related(elements, kScenePanMode, 0, kPanModeChannel, v, mask);
    panLinkKeyOff(elements, v, mask);
  } else if (p == kPanModeChannel) {
    for (quint32 i = 0; i < ConsoleSize::kAUXPanPairs; ++i)
      if (get(elements, kScenePanLink, 0, i) != 0)
        related(elements, kScenePanMode, 0, i, v, mask);
    panLinkKeyOff(elements, v, mask);
  }
  return 1;
}

quint8 PanLinkProc(void** elements, ElementParams* params, quint32 mask)
{
  // The same index names the link switch, the pan mode and the AUX pan. Switching a link on takes
  // over the channel's mode and each input's pan; switching it off leaves those values in place.
  const quint32 p = *params->param;
  if (*params->value == 1) {
    related(elements, kScenePanMode, 0, p, get(elements, kScenePanMode, 0, kPanModeChannel), mask);
    for (quint32 i = 0; i < ConsoleSize::kInputs; ++i)
      related(elements, kInputAUXPan, i, p, get(elements, kInputChannelPan, i, Param::kInputChannelPan::kChannelPan),
              mask);
  }
  return 1;
}

quint8 ChPanProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 q = partner(c);
  const qint32 mode = paired(elements, kInputPair, c) ? get(elements, kScenePanMode, 0, kPanModeChannel) : 0;
  const bool live = !recalling(elements);
  PairMove move;
  // During a recall the value is neither shortened nor refused and the partner is not moved, but
  // the AUX copy below still runs.
  if (live) {
    move = movePair(elements, kInputChannelPan, 0, c, *params->value, mode);
    if (move.refused)
      return 0;
    *params->value = move.value;
  }
  const qint32 v = *params->value;

  const quint32 selected = quint32(get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectSelCh));
  const bool linked = get(elements, kInputSurround, c, Param::kInputSurround::kSurroundLink) == 1;
  if (live && (c == selected || (linked && q == selected)) &&
      get(elements, kSceneSurroundMode, 0, Param::kSceneSurroundMode::kSurroundMode) != 0 &&
      get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectEffLink) == 0 &&
      get(elements, kBackupKeySelect, 0, Param::kBackupKeySelect::kKeySelectPanLink) == 1) {
    if (!editFlag(elements, kInputSurround, c, Param::kInputSurround::kSurroundX))
      related(elements, kInputSurround, c, Param::kInputSurround::kSurroundX, v, mask);
    if (linked) {
      SurrParams in = {};
      in.pattern = quint8(get(elements, kInputSurround, c, Param::kInputSurround::kSurroundPattLink));
      // Read back from the store, since an X with its edit flag set has kept its own value instead
      // of taking v.
      in.x = qint8(get(elements, kInputSurround, c, Param::kInputSurround::kSurroundX));
      in.y = qint8(get(elements, kInputSurround, c, Param::kInputSurround::kSurroundY));
      SurrParams out = {};
      SurroudXYSet(c, in, &out);
      if (!editFlag(elements, kInputSurround, q, Param::kInputSurround::kSurroundX))
        related(elements, kInputSurround, q, Param::kInputSurround::kSurroundX, out.x, mask);
      if (!editFlag(elements, *params->element, q, *params->param))
        related(elements, *params->element, q, *params->param, out.x, mask);
      if (!editFlag(elements, kInputSurround, q, Param::kInputSurround::kSurroundY))
        related(elements, kInputSurround, q, Param::kInputSurround::kSurroundY, out.y, mask);
    }
  }
  CopyChPanToAUXPan(elements, c, v, mask);
  if (move.moved && live) {
    // Follows the surround block, which may also have written the partner's pan, so the pair rule
    // is applied last. The AUX copy then uses the partner's stored pan.
    related(elements, kInputChannelPan, q, Param::kInputChannelPan::kChannelPan, move.partnerPan, mask);
    CopyChPanToAUXPan(elements, q, get(elements, kInputChannelPan, q, Param::kInputChannelPan::kChannelPan), mask);
  }
  return 1;
}

quint8 ChPanLinkProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 k = *params->param;
  const quint32 c = *params->channel;
  if (k >= ConsoleSize::kAUXPanPairs)
    return 0;
  const quint32 firstAUX = 2 * k;
  if (get(elements, kAUXPair, firstAUX, Param::kAUXPair::kPairFS) == 1 ||
      get(elements, kAUXPair, firstAUX, Param::kAUXPair::kPair) == 0)
    return 0;
  if (get(elements, kScenePanLink, 0, Param::kScenePanLink::kPanLinkAUX0102 + k) == 1) {
    // Carried out as a write of the channel pan, with its rules.
    *params->element = kInputChannelPan;
    *params->param = Param::kInputChannelPan::kChannelPan;
    // Element and parameter must be switched before this call, because ChPanProc writes the
    // partner through *params->element and *params->param.
    const quint8 r = ChPanProc(elements, params, mask);
    if (r)
      at(elements, kInputChannelPan)->SetIndParamDirtyCore(c, Param::kInputChannelPan::kChannelPan, mask);
    return r;
  }
  if (recalling(elements))
    return 1;
  // An unlinked AUX pan follows the pan mode of its own pair k, not the channel's.
  const qint32 mode = paired(elements, kInputPair, c) ? get(elements, kScenePanMode, 0, k) : 0;
  const PairMove move = movePair(elements, kInputAUXPan, k, c, *params->value, mode);
  if (move.refused)
    return 0;
  *params->value = move.value;
  if (move.moved)
    related(elements, kInputAUXPan, partner(c), k, move.partnerPan, mask);
  return 1;
}
