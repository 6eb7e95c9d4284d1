/*
 * Writes parameter values and carries out what follows from a write. SetIndParam checks index,
 * automix lock and range, then lets the element's group procedure redirect or absorb the write
 * before storeAndMark stores it and marks it dirty. SetIndParamAmx is a second entry that skips
 * the lock and storeAndMark. SetRelatedParam writes straight to another element, with neither
 * clamping nor group handling. SetIndParamCoreComp changes the bytes and then flags the scene as
 * edited, while the root's switches decide which of these side effects take place.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/GroupMasterSetters.h"

#include <QtEndian>

namespace {

// Name characters that pass unchanged while the name auto-copy switch of their kind is on:
// the switch's parameter in kSetupNameAutoCopy, or -1.
int nameAutoCopySwitch(quint32 element)
{
  using namespace MemElem;
  if (element == kInputChannelName || element == kStereoInChannelName)
    return 2;  // kChNameInputAutoCopy
  // The range tests depend on the numbering: an element number inserted between the two ends would
  // fall under this switch too.
  if (element >= kBusModuleName && element <= kStereoOutModuleName)
    return 3;  // kChNameOutputAutoCopy
  if (element >= kSetupPortNameAD && element <= kSetupPortNameA2Tr)
    return 0;  // kNameInputAutoCopy
  if (element >= kSetupPortNameSlotOut && element <= kSetupPortNameD2TrOut)
    return 1;  // kNameOutputAutoCopy
  return -1;
}

// Null means that the element has no record here, and SetIndParamAmx then treats parameter 0 like
// any other.
const GroupMasterChannelClass* channelOnRecord(quint32 element)
{
  switch (element) {
  case MemElem::kInputChannelOn:
    return &GroupMasterInputChannelOn;
  case MemElem::kBusChannelOn:
    return &GroupMasterBusChannelOn;
  case MemElem::kAUXChannelOn:
    return &GroupMasterAUXChannelOn;
  case MemElem::kMatrixChannelOn:
    return &GroupMasterMatrixChannelOn;
  case MemElem::kStereoChannelOn:
    return &GroupMasterStereoChannelOn;
  default:
    return nullptr;
  }
}

}  // namespace

// The counterpart of readValue, with the same layout. The value is cut to the stored width, so 300
// in a byte becomes 44; limits must be applied before the call.
void CElement::storeValue(quint8* array, quint32 kind, quint32 channel, qint32 value)
{
  switch (kind) {
  case kParamBit: {
    // Only the channel's own bit may change, since the byte also holds its neighbours. Channel 10
    // uses mask 0x04 in byte 1.
    const quint8 bit = quint8(1u << (channel % 8));
    if (value != 0)
      array[channel / 8] |= bit;
    else
      array[channel / 8] &= quint8(~bit);
    break;
  }
  case kParamU16:
  case kParamS16:
    qToBigEndian<quint16>(quint16(value), array + 2 * channel);
    break;
  case kParamU32:
  case kParamS32:
    qToBigEndian<quint32>(quint32(value), array + 4 * channel);
    break;
  default:  // u8, s8
    array[channel] = quint8(value);
    break;
  }
}

// Names the parameters whose change doesn't count as an edit of the scene; markSceneEdited asks
// before it raises the flag.
bool CElement::IgnoreEditFlag(quint32 element, quint32 param)
{
  using namespace MemElem;
  switch (element) {
  case kSceneTitle:
  case kSceneReserved:
  case kSceneCheckSum:
    return true;
  case kSceneInputGroup:
    return param == Param::kSceneInputGroup::kInGroupLevelIndex;
  case kInputGroup:
    return param == Param::kInputGroup::kInGroupLevel;
  case kSceneOutputGroup:
    return param == Param::kSceneOutputGroup::kOutGroupLevel;
  case kBusOutGroup:
  case kAUXOutGroup:
  case kMatrixOutGroup:
  case kStereoOutGroup:
    return param == Param::kBusOutGroup::kBusGroupLevel;  // the four output modules alike
  case kGEQ:
    return param == Param::kGEQ::kGEQFlat;
  case kEffect:
    return param <= Param::kEffect::kEffectTitle16;
  case kMirt816:
    return param == 0;
  case kRemote:
    return param == Param::kRemote::kRemoteTarget;
  default:
    return false;
  }
}

// Clamp to the write range and refuse a write that changes nothing. Returns 0 to go on.
qint16 CElement::checkRange(quint32 channel, quint32 param, qint32* value, bool nameCopyRule)
{
  // For unsigned 32-bit values neither the limits nor the test for an unchanged value applies.
  if (kindOf(param) == kParamU32)
    return 0;
  const qint32 max = GetIndParamMax(param, channel);
  const qint32 min = GetIndParamMin(param, channel);
  const qint32 current = GetIndParam(channel, param);
  // The caller goes on with the clamped value, as it is changed through the pointer. With a
  // maximum of 120, a write of 200 over 100 continues as 120, but over 120 it is refused.
  if (*value > max) {
    if (current == max)
      return kMemSameParam;
    *value = max;
  } else if (*value < min) {
    if (current == min)
      return kMemSameParam;
    *value = min;
  } else if (current == *value) {
    // (Every name element lays out its characters as the input channel's.)
    if (!nameCopyRule || param >= Param::kInputChannelName::kChannelNameLong5)
      return kMemSameParam;
    // An unchanged name character goes on only if the switch for its kind holds 1, so that the
    // later steps still see it. Elements without a switch are refused like other parameters.
    const int sw = nameAutoCopySwitch(m_number);
    CElement* autoCopy = sw >= 0 ? elementAt(MemElem::kSetupNameAutoCopy) : nullptr;
    if (!autoCopy || autoCopy->GetIndParam(0, quint32(sw)) != 1)
      return kMemSameParam;
  }
  return 0;
}

// storeAndMark marks dirty only while the root's switch is on, so the switch is raised for this
// one write and whatever its group procedure writes through storeAndMark.
qint16 CElement::SetIndParamAndDirty(quint32 channel, quint32 param, qint32 value, quint32 mask)
{
  // Keep the switch of an outer write whose handler made this write.
  const quint8 saved = m_root->GetElmSetDirty();
  m_root->SetElmSetDirty(1);
  const qint16 r = SetIndParam(channel, param, value, mask);
  m_root->SetElmSetDirty(saved);
  return r;
}

// Returns 0 once the value is stored, otherwise the code of the step that refused it. The checks
// run on this element before the group procedure sees the write, so the procedure receives an
// already clamped value.
qint16 CElement::SetIndParam(quint32 channel, quint32 param, qint32 value, quint32 mask)
{
  if (badIndex(channel, param))
    return kMemOutOfRange;
  // During a recall the automix lock is not consulted, so recalled values can replace locked ones.
  if (!GetRecalling() && IsLockedByAutomix(channel, param))
    return kMemEditFlagIsSet;
  if (const qint16 refused = checkRange(channel, param, &value, true))
    return refused;

  // A handler's own linked writes use this write's mask; a write nested in a handler gives the
  // outer write its mask back when it ends.
  const quint32 savedRelated = m_root->GetElemRelatedDIrtyFlag();
  m_root->SetElemRelatedDIrtyFlag(mask);
  qint16 r;
  // With group handling switched off or no procedure set, the write stays on this element.
  if (!m_root->GetElmGroupPairEnable() || !m_groupProc) {
    r = storeAndMark(channel, param, value, mask);
  } else {
    quint32 element = m_number;
    quint32 ch = channel;
    quint32 p = param;
    qint32 v = value;
    ElementParams params = {&element, &ch, &p, &v};
    // The procedure gets pointers to local copies and may change element, channel, parameter and
    // value. A zero return means that nothing is left to store, which the caller sees as
    // kMemSameParam.
    if (!m_groupProc(reinterpret_cast<void**>(m_elements), &params, mask)) {
      r = kMemSameParam;
    } else {
      // The redirected indexes are checked again but the value is not, so the procedure must leave
      // a value that fits the new target.
      CElement* target = elementAt(element);
      if (!target || target->badIndex(ch, p))
        r = kMemOutOfRange;  // a redirect outside the model is refused
      else
        r = target->storeAndMark(ch, p, v, mask);
    }
  }
  // Every branch above sets r instead of returning, so that this restore is reached. An early
  // return would leave this write's mask in force for the outer write.
  m_root->SetElemRelatedDIrtyFlag(savedRelated);
  return r;
}

// Dirty marking follows a successful store only, so a refused write leaves the dirty flags alone.
qint16 CElement::storeAndMark(quint32 channel, quint32 param, qint32 value, quint32 mask)
{
  const qint16 r = SetIndParamCore(channel, param, value);
  if (r == 0 && m_root->GetElmSetDirty())
    SetIndParamDirtyCore(channel, param, mask);
  return r;
}

// Doesn't ask for the automix lock. The name rule is off as well, so an unchanged name character
// is refused like other unchanged values.
qint16 CElement::SetIndParamAmx(quint32 channel, quint32 param, qint32 value)
{
  if (badIndex(channel, param))
    return kMemOutOfRange;
  if (const qint16 refused = checkRange(channel, param, &value, false))
    return refused;
  // Channel-on switches with a record are handed to SetChannelOn under a dirty mask of their own,
  // and 0 is returned whatever comes of it.
  if (param == 0) {
    if (const GroupMasterChannelClass* record = channelOnRecord(m_number)) {
      SetChannelOn(reinterpret_cast<void**>(m_elements), record, channel, value, kDirtyAmxChannelOn);
      return 0;
    }
  }
  // Within this method only the plug-in knob range runs the group procedure, with mask 0. As in
  // SetIndParam, the procedure may redirect the write, so the target is looked up and checked
  // afterwards.
  if (m_number == MemElem::kPlugin && param >= Param::kPlugin::kPluginKnobData1 &&
      param <= Param::kPlugin::kPluginKnobData4 && m_root->GetElmGroupPairEnable() && m_groupProc) {
    quint32 element = m_number;
    quint32 ch = channel;
    quint32 p = param;
    qint32 v = value;
    ElementParams params = {&element, &ch, &p, &v};
    if (!m_groupProc(reinterpret_cast<void**>(m_elements), &params, 0))
      return kMemSameParam;
    CElement* target = elementAt(element);
    if (!target || target->badIndex(ch, p))
      return kMemOutOfRange;
    return target->SetIndParamCore(ch, p, v);
  }
  return SetIndParamCore(channel, param, value);
}

// Expects checked indexes. A nonzero compare refuses a write that would change nothing; with 0 the
// bytes are written and the scene is marked regardless.
qint16 CElement::SetIndParamCoreComp(quint32 channel, quint32 param, qint32 value, quint8 compare)
{
  if (IsReadOnly())
    return kMemReadOnly;
  quint8* array = GetCurrentParamPtr(param);
  const quint32 kind = kindOf(param);
  if (compare) {
    const qint32 stored = readValue(array, kind, channel);
    bool same;
    // Values are compared at their stored width, as storeValue would cut them. Writing -1 over a
    // U16 that reads 65535 is no change, though the two 32-bit numbers differ.
    switch (kind & ~kKindSignedFlag) {
    case 0:
      // Any nonzero value counts as a set bit, so 5 equals a stored 1.
      same = (stored != 0) == (value != 0);
      break;
    case 1:
      same = quint8(stored) == quint8(value);
      break;
    case 2:
      same = quint16(stored) == quint16(value);
      break;
    default:
      same = stored == value;
      break;
    }
    if (same)
      return kMemSameParam;
  }
  storeValue(array, kind, channel, value);
  markSceneEdited(param);
  return 0;
}

// Raises the edit flag in the backup memory scene element when a scene element changes. It does
// nothing while the root's edit flag mask is on or for parameters listed in IgnoreEditFlag.
void CElement::markSceneEdited(quint32 param)
{
  if (!m_sceneElement || m_root->GetElmEditFlagMask() || IgnoreEditFlag(m_number, param))
    return;
  CElement* scene = elementAt(MemElem::kBackupMemoryScene);
  if (!scene || scene->badIndex(0, Param::kBackupMemoryScene::kMemSceneEditFlag))
    return;
  // With compare on, only the first edit stores the flag and marks it dirty; later ones find it at
  // 1. This also ends the recursion, since the store calls markSceneEdited again when the flag is
  // already set.
  if (scene->SetIndParamCoreComp(0, Param::kBackupMemoryScene::kMemSceneEditFlag, 1, 1) == 0)
    scene->SetIndParamDirtyCore(0, Param::kBackupMemoryScene::kMemSceneEditFlag, kDirtySceneEditMark);
}

// Stores only a real change and then marks it dirty even if the root's dirty switch is off, unlike
// storeAndMark. The value isn't clamped, so the caller must pass one that fits.
qint16 CElement::SetRelatedParam(quint32 element, quint32 channel, quint32 param, qint32 value, quint32 mask)
{
  CElement* target = elementAt(element);
  if (!target || target->badIndex(channel, param))
    return kMemOutOfRange;
  const qint16 r = target->SetIndParamCoreComp(channel, param, value, 1);
  if (r != 0)
    return r;
  target->SetIndParamDirtyCore(channel, param, mask);
  return 0;
}

// Runs the group procedure without storing anything here. Changes it makes to element, channel,
// parameter or value stay in the local copies and are lost. Without a procedure the answer is 1,
// the same as go on.
quint8 CElement::ExecGroupProc(quint32 channel, quint32 param, qint32 value, quint32 mask)
{
  if (!m_groupProc)
    return 1;
  quint32 element = m_number;
  quint32 ch = channel;
  quint32 p = param;
  qint32 v = value;
  ElementParams params = {&element, &ch, &p, &v};
  return m_groupProc(reinterpret_cast<void**>(m_elements), &params, mask);
}

// Both conditions are needed: an edit flag on this parameter locks nothing unless automix is
// running.
quint8 CElement::IsLockedByAutomix(quint32 channel, quint32 param)
{
  return (GetIndEditFlag(channel, param) && mem_AmxIsRunning(m_elements)) ? 1 : 0;
}
