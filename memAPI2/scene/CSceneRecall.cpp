// Scene memory: recall and undo, the after-steps of a scene delivery, the shadow copies of scene
// auto mode, the edit mark, recall into a separate image or from a compressed image handed in,
// the fade callbacks and the touch-safe faders.

#include "memAPI2/scene/CSceneMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/handlers/mem_ResetAllFaderGroupInput.h"
#include "memAPI2/handlers/mem_ResetAllFaderGroupOutput.h"
#include "memAPI2/handlers/mem_ResetAllMuteGroupInput.h"
#include "memAPI2/handlers/mem_ResetAllMuteGroupOutput.h"
#include "memAPI2/memfile/CMemFile.h"
#include "memAPI2/scene/SceneElements.h"
#include "memAPI2/scene/mem_SceneRecallSafe.h"

namespace {
// Bits that Recall and Undo clear from the caller's flags before the scene itself is delivered.
// The steps after the delivery start again from the caller's full flags.
constexpr quint32 kDeliverOff = LibFlags::kRecallDeliverOff;  // 0x2E6
// Bits cleared from the flags handed on to the patch libraries: flags of 0x27 reach them as 0x03.
constexpr quint32 kPatchRecallOff = 0x24;
constexpr quint32 kShadowRequest = 2;
}  // namespace

// Runs in a fixed order: collect the live state, deliver the stored or shadow scene under the
// recall-safe filter, then undo memory, callback, linked patches, last number, edit mark and fade.
// The live state has to be collected first because the delivery overwrites it.
qint16 CSceneMemory::Recall(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  // Number 0 is the undo memory, so recalling it means an undo.
  if (number == 0)
    return Undo(module, channel, 0, flags);
  if (!HasValidData(number))
    return kMemInvalidCheckSum;
  if (number >= kNumScene)
    return kMemOutOfRange;
  SetLibNumberNow(channel, number);
  qint16 result = CollectParamsToBuffer(module, channel, collectBuffer, 1);
  if (flags & kShadowRequest)
    result = BackupToShadow();
  if (result != kMemNoError)
    return result;

  SetRecalling(1);
  SetDeliverFilter(mem_SceneRecallSafe);
  // RecallFromShadow compares the number with the last recalled scene, so it has to be asked
  // before SetLibNumberLast moves that number on.
  quint8 fromShadow = (flags & kShadowRequest) ? RecallFromShadow(number) : 0;
  // An empty shadow has nothing to give: the stored scene is recalled instead.
  if (fromShadow && FileLength(quint16(GetFileIDFromRawLib(RawOf(number)) + kShadowOffset)) == 0)
    fromShadow = 0;
  // Holds the shadow choice for the length of the delivery and is cleared again together with the
  // filter.
  shadowRead = fromShadow;
  const quint32 deliverFlags = flags & ~kDeliverOff;
  result = DeliverParams(module, channel, RawOf(number), deliverFlags);
  // With the preference on, the initial scene ends with its input faders at kZeroDbFader instead
  // of the stored levels. These writes go straight to the element and not through the delivery, so
  // the recall-safe test is made by hand for each channel.
  if (number == kInitialScene && SetupPreference(Preference::kZeroDbScene) != 0) {
    CElement* fader = ElementAt(SceneElem::kInputFader);
    for (quint32 ch = 0; fader && ch < ConsoleChannel::kInputCount; ++ch) {
      using Param::kInputFader::kFader;
      if (!mem_SceneRecallSafe(elements, SceneElem::kInputFader, kFader, ch, kZeroDbFader, flags))
        continue;
      if (fader->SetIndParam(ch, kFader, kZeroDbFader, kDirtyAllFlags) == kMemNoError)
        fader->SetIndParamDirty(ch, kFader, deliverFlags);
    }
  }
  // Nothing returns between setting and clearing the filter, shadowRead and the recalling state. A
  // new early exit in that stretch would have to clear all three, or later deliveries would still
  // be filtered like a recall.
  SetDeliverFilter(nullptr);
  shadowRead = 0;
  SetRecalling(0);

  StoreToUndoAsRecall(channel, flags, 0);
  CallRecallCallback(module, channel, number, flags);
  RecallLinkedPatchLibrary(number, flags);
  // A failed delivery leaves the last scene number alone, which BackupToShadow and
  // RecallFromShadow go by at the next recall.
  if (result == kMemNoError)
    SetLibNumberLast(channel, number);
  // After a shadow recall this compares against compressedBuffer, so the steps since the delivery
  // must not read another stored image into it.
  ResetEditMark(number, flags, fromShadow);
  StartSceneFade(flags);
  return result;
}

qint16 CSceneMemory::DeliverParams(quint16, quint16 channel, quint16 raw, quint32 flags)
{
  return DeliverParamsWithEnable(channel, raw, flags, 1);
}

// With enable 0 no file is read and the core works on what workBuffer already holds. Otherwise the
// scene is read and expanded into workBuffer, which stays filled after the return; Undo relies on
// that for its comparison.
qint16 CSceneMemory::DeliverParamsWithEnable(quint16 channel, quint16 raw, quint32 flags, quint8 enable)
{
  if (raw >= kNumScene)
    return kMemOutOfRange;
  if (!enable)
    return DeliverParamsWithEnableCore(channel, flags, 0, workBuffer);
  quint8 converted = 0;
  const qint16 r = ReadFileWithExpand(GetFileIDFromRawLib(raw), workBuffer, &converted);
  if (r != kMemNoError)
    return r;
  // A record converted from an older version is delivered with ForceGroupProcAsDeliver switched
  // on. It is switched off again before the result is returned, so a failed delivery does not
  // leave it on.
  if (converted)
    ForceGroupProcAsDeliver(1);
  const qint16 result = DeliverParamsWithEnableCore(channel, flags, 1, workBuffer);
  if (converted)
    ForceGroupProcAsDeliver(0);
  return result;
}

// The base class delivers the parameters one by one; the steps after it settle what depends on
// several elements together, such as pan links, group resets, surround mode and solo. They need
// the delivered values and so cannot move ahead of the base call.
qint16 CSceneMemory::DeliverParamsWithEnableCore(quint16 channel, quint32 flags, quint8 enable, quint8* record)
{
  CElement* surround = ElementAt(SceneElem::kSceneSurroundMode);
  using Param::kSceneSurroundMode::kSurroundMode;
  // Read before the delivery overwrites it, so that a change of mode can be told afterwards.
  const qint32 oldSurround = surround ? surround->GetIndParam(0, kSurroundMode) : 0;
  const qint16 result = CCollectionBase::DeliverParamsWithEnableCore(channel, flags, enable, record);
  // In alternative scene mode the work ends here: the current patch numbers, the group resets and
  // the solo release are left alone.
  if (result != kMemNoError || !mixer || mixer->IsAlternativeSceneMode())
    return result;

  SetCurrentInPatch(InLinkOf(record));
  SetCurrentOutPatch(OutLinkOf(record));
  CElement* first = ElementAt(Elem::kSceneTitle);  // the first element: its mask and copies are the root's
  // The mask stays on across all the after-steps and comes off at the end, so an early return
  // added in between would leave it set.
  if (first)
    first->SetEditFlagMask(1);
  CElement* panLink = ElementAt(SceneElem::kScenePanLink);
  // Link k ties the channel pan to the k-th AUX pan parameter: with k = 2 switched on, the channel
  // pan block is copied over kAUX0102Pan + 2. A link that is not 1 leaves its AUX pans as
  // delivered.
  for (quint32 k = 0; panLink && k < quint32(Param::kScenePanLink::kCount); ++k)
    if (panLink->GetIndParam(0, Param::kScenePanLink::kPanLinkAUX0102 + k) == 1 && first)
      first->CopyIndParamBlock(SceneElem::kInputChannelPan, Param::kInputChannelPan::kChannelPan,
                               SceneElem::kInputAUXPan, Param::kInputAUXPan::kAUX0102Pan + k);
  void** all = reinterpret_cast<void**>(elements);
  mem_ResetAllFaderGroupInput(all, flags);
  mem_ResetAllFaderGroupOutput(all, flags);
  mem_ResetAllMuteGroupInput(all, flags);
  mem_ResetAllMuteGroupOutput(all, flags);
  const qint32 newSurround = surround ? surround->GetIndParam(0, kSurroundMode) : 0;
  // The group processing of the surround mode runs only when the delivered mode differs from the
  // one read at the start.
  if (surround && newSurround != oldSurround)
    surround->ExecGroupProc(0, kSurroundMode, newSurround, flags);
  // A channel pan mode other than 0 and the pan link of the key select exclude each other here:
  // the link is switched off if the scene brought both.
  CElement* panMode = ElementAt(SceneElem::kScenePanMode);
  CElement* keySelect = ElementAt(SceneElem::kBackupKeySelect);
  if (panMode && keySelect && panMode->GetIndParam(0, Param::kScenePanMode::kPanModeChannel) != 0 &&
      keySelect->GetIndParam(0, Param::kBackupKeySelect::kKeySelectPanLink) == 1)
    keySelect->SetIndParamAndDirty(0, Param::kBackupKeySelect::kKeySelectPanLink, 0, flags);
  // Solo is released on each channel whose delivered fader is above its zero position; a channel
  // with its fader at 0 keeps its solo state. The same rule follows for the eight input fader
  // group masters.
  if (mem_FaderSoloReleaseEnable(elements)) {
    CElement* fader = ElementAt(SceneElem::kInputFader);
    CElement* solo = ElementAt(SceneElem::kSetupSoloChOn);
    for (quint32 ch = 0; fader && solo && ch < ConsoleChannel::kInputCount; ++ch)
      if (fader->GetIndParam(ch, Param::kInputFader::kFader) != 0)
        solo->SetIndParamAndDirty(ch, Param::kSetupSoloChOn::kSoloChOn, 0, flags | 64);
    CElement* master = ElementAt(SceneElem::kInFaderGrpMaster);
    CElement* groupSolo = ElementAt(SceneElem::kSetupGroupSoloChOn);
    for (quint32 g = 0; master && groupSolo && g < 8; ++g)
      if (master->GetIndParam(g, Param::kInFaderGrpMaster::kFader) != 0)
        groupSolo->SetIndParamAndDirty(g, Param::kSetupGroupSoloChOn::kSoloChOn, 0, flags | 64);
  }
  if (first)
    first->SetEditFlagMask(0);
  return result;
}

// Delivers memory 0 like a scene, then brings the linked patches back and works out the edit mark.
// Unlike Recall it sets no recall-safe filter and returns early on a failed delivery, before any
// patch is touched.
qint16 CSceneMemory::Undo(quint16 module, quint16 channel, quint16 c, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (!HasValidData(0))
    return kMemNotAvailable;
  qint32 editFlag = 0;
  SetLibNumberNow(channel, c);
  qint16 result = CollectParamsToBuffer(module, channel, collectBuffer, 1);
  if (result != kMemNoError)
    return result;
  // The patch links and the undo kind and number are read now because StoreToUndoAsRecall further
  // down rewrites the undo memory they describe.
  quint8 in = 0, out = 0;
  GetInPatch(c, &in);
  GetOutPatch(c, &out);
  const qint32 undoKind = StateValue(0, Param::kBackupMemoryScene::kMemSceneUndoKind);
  const qint32 undoNum = StateValue(0, Param::kBackupMemoryScene::kMemSceneUndoNum);

  SetRecalling(1);
  result = DeliverParams(module, channel, RawOf(0), flags & ~kDeliverOff);
  SetRecalling(0);
  // The undo memory is replaced only after a delivery that succeeded; a failed one leaves it in
  // place for another try.
  if (result == kMemNoError)
    result = StoreToUndoAsRecall(channel, flags, 1);
  if (result != kMemNoError)
    return result;

  Dispatch(LibCode::kRecall, 0, module, channel, flags);
  const struct {
    quint16 kind;
    quint32 state;
    quint8 link;
    bool input;
  } patches[2] = {{kLibInPatch, SceneElem::kBackupMemoryInPatch, in, true},
                  {kLibOutPatch, SceneElem::kBackupMemoryOutPatch, out, false}};
  // Each patch library takes one of three ways: link 0 just clears the current number, a library
  // whose own last step was a recall undoes it through its number 0, and otherwise the linked
  // patch is recalled by number.
  for (const auto& p : patches) {
    if (p.link == 0) {
      p.input ? SetCurrentInPatch(0) : SetCurrentOutPatch(0);
      continue;
    }
    CElement* state = ElementAt(p.state);
    CLibraryBase* library = LibraryOfKind(p.kind);
    if (state && state->GetIndParam(0, Param::kBackupMemoryScene::kMemSceneUndoKind) == SceneUndoKind::kRecall) {
      if (library)
        library->Recall(0, 0, 0, flags & ~kPatchRecallOff);
      // The library went back through its undo memory 0, so the number of the patch now in force
      // has to be set separately.
      p.input ? SetCurrentInPatch(p.link) : SetCurrentOutPatch(p.link);
    } else if (library) {
      library->Recall(0, 0, p.link, flags & ~kPatchRecallOff);
    }
  }
  SetLibNumberLast(channel, 0);

  // When the undone step was itself a recall, the restored state belongs to scene undoNum.
  // workBuffer still holds the undo record just delivered and is compared with that scene, to tell
  // whether the restored state counts as edited.
  if (undoKind == SceneUndoKind::kRecall && undoNum > 0 && undoNum < kNumScene && HasValidData(quint16(undoNum)) &&
      ReadFileWithExpand(GetFileIDFromRawLib(RawOf(quint16(undoNum))), conversionBuffer) == kMemNoError) {
    const quint32 words = dataSize / 2 - 1;  // the checksum word left out
    for (quint32 w = 0; w < words; ++w) {
      if (RecordReadU16(workBuffer + 2 * w) == RecordReadU16(conversionBuffer + 2 * w))
        continue;
      editFlag = IsDifferenceOutsideEditMarkRanges(2 * w + 2) ? 1 : 0;
      break;
    }
  }
  WriteEditFlag(editFlag);
  return kMemNoError;
}

// Takes a byte offset into the scene record and answers false when it lies in one of the ranges
// that do not count as an edit.
bool CSceneMemory::IsDifferenceOutsideEditMarkRanges(quint32 d)
{
  // Byte ranges of the scene image whose differences leave the edit mark alone: the group
  // levels and what follows them up to the next group of elements. Each bound is the offset of
  // an element parameter at channel 0.
  static const quint16 kBounds[6][4] = {
      {SceneElem::kSceneInputGroup, Param::kSceneInputGroup::kInGroupLevelIndex, SceneElem::kSceneOutputGroup,
       Param::kSceneOutputGroup::kOutFaderGroup1},
      {SceneElem::kSceneOutputGroup, Param::kSceneOutputGroup::kOutGroupLevel, SceneElem::kInputPhase,
       Param::kInputPhase::kPhase},
      {SceneElem::kInputGroup, Param::kInputGroup::kInGroupLevel, SceneElem::kBusPair, Param::kBusPair::kPair},
      {SceneElem::kBusOutGroup, Param::kBusOutGroup::kBusGroupLevel, SceneElem::kAUXPair, Param::kAUXPair::kPair},
      {SceneElem::kAUXOutGroup, Param::kAUXOutGroup::kBusGroupLevel, SceneElem::kStereoPair, Param::kStereoPair::kPair},
      {SceneElem::kStereoOutGroup, Param::kStereoOutGroup::kBusGroupLevel, SceneElem::kEffect,
       Param::kEffect::kEffectTitle1},
  };
  for (const auto& b : kBounds) {
    CElement* from = ElementAt(b[0]);
    CElement* to = ElementAt(b[2]);
    quint32 start = 0, end = 0, size = 0, bit = 0;
    // A range whose elements or offsets cannot be found is passed over, so differences in it count
    // as edits.
    if (!from || !to || from->GetIndSceneParamAddessOffset(0, b[1], &start, &size, &bit) != kMemNoError ||
        to->GetIndSceneParamAddessOffset(0, b[3], &end, &size, &bit) != kMemNoError)
      continue;
    // The end is outside the range: with start 100 and end 140, offsets 100 and 139 are inside and
    // 140 is not.
    if (start <= d && d < end)
      return false;
  }
  return true;
}

// Link 0 means that no patch is linked: the current number is cleared and the library is not
// recalled, so the patch in force stays.
void CSceneMemory::RecallPatchLinks(quint8 in, quint8 out, quint32 flags)
{
  if (in == 0)
    SetCurrentInPatch(0);
  else if (CLibraryBase* library = LibraryOfKind(kLibInPatch))
    library->Recall(0, 0, in, flags & ~kPatchRecallOff);
  if (out == 0)
    SetCurrentOutPatch(0);
  else if (CLibraryBase* library = LibraryOfKind(kLibOutPatch))
    library->Recall(0, 0, out, flags & ~kPatchRecallOff);
}

qint16 CSceneMemory::RecallLinkedPatchLibrary(quint16 number, quint32 flags)
{
  quint8 in = 0, out = 0;
  GetInPatch(number, &in);
  GetOutPatch(number, &out);
  RecallPatchLinks(in, out, flags);
  return kMemNoError;
}

// For a recall from a record handed in, which has no stored number to look the links up by; they
// are taken from the record itself.
qint16 CSceneMemory::RecallLinkedPatchLibrary(const quint8* record, quint32 flags)
{
  RecallPatchLinks(InLinkOf(record), OutLinkOf(record), flags);
  return kMemNoError;
}

// Shadow copies.

qint16 CSceneMemory::BackupToShadow()
{
  // Edits are kept only for a last scene that can own a shadow: numbers 0 and 1, presets and an
  // unedited state are passed over. Having nothing to keep is no error, so the recall goes on.
  const qint32 last = StateValue(0, Param::kBackupMemoryScene::kMemSceneLast);
  if (!IsSceneAutoMode() || IsAutomixRec() || last <= 1 || last >= kNumScene || IsPreset(quint16(last)) ||
      !IsSceneDirty())
    return kMemNoError;
  const quint16 file = GetFileIDFromRawLib(RawOf(quint16(last)));
  if (FileLength(file) == 0)
    return kMemNoError;
  // Writes what collectBuffer holds, so the live state must have been collected just before the
  // call.
  return WriteFileWithCompress(quint16(file + kShadowOffset), collectBuffer);
}

// Chooses the source in auto mode. With scene 5 last recalled, scene 7 comes from its shadow,
// edits included. Scene 5 again comes from the stored scene if it was edited, which drops the
// edits, and from the shadow if not.
quint8 CSceneMemory::RecallFromShadow(quint16 number)
{
  if (!IsSceneAutoMode() || IsAutomixRec())
    return 0;
  if (qint32(number) != StateValue(0, Param::kBackupMemoryScene::kMemSceneLast))
    return 1;
  return IsSceneDirty() ? 0 : 1;
}

// A recall from the stored scene clears the mark. After a shadow recall the mark tells whether the
// shadow differs from the stored scene; a failed or empty read returns before the mark is written.
qint16 CSceneMemory::ResetEditMark(quint16 number, quint32, quint8 fromShadow)
{
  qint32 editFlag = 0;
  if (fromShadow) {
    const quint16 raw = RawOf(number);
    const quint16 file = GetFileIDFromRawLib(raw);
    quint32 length = 0;
    qint16 r = FileLengthChecked(file, &length);
    if (r != 0)
      return r;
    if (length == 0)
      return kMemNoError;
    if (length > workSize)
      return kMemOutOfRange;
    quint32 shadowLength = FileLength(quint16(file + kShadowOffset));
    if ((r = ReadFile(file, &length, conversionBuffer)) != 0)
      return r;
    // The compressed-image buffer still holds the shadow image the recall read.
    if (shadowLength != length) {
      editFlag = 1;
    } else if (!GetProtect(number)) {
      // mem_Compare gives nonzero for equal, hence the turned result.
      editFlag = mem_Compare(conversionBuffer, compressedBuffer, length) ? 0 : 1;
    } else {
      // For a protected scene the attribute byte may differ without being an edit. It also enters
      // the checksum, so the bytes are compared one by one without it and without the last three
      // bytes, which take in the checksum.
      for (quint32 i = 0; i + 4 <= length && !editFlag; ++i)
        if (i != kAttributeByte && conversionBuffer[i] != compressedBuffer[i])
          editFlag = 1;
    }
  }
  WriteEditFlag(editFlag);
  return kMemNoError;
}

// Recall into a separate image and from an image handed in.

qint16 CSceneMemory::RecallToBuffer(quint16 module, quint16 channel, quint16 number, quint8* buffer)
{
  // The buffer must hold a whole record of dataSize bytes, as the delivery is pointed at it
  // through the mixer's alternative address. Undo memory, last number and edit mark are not
  // touched.
  if (!ready || !buffer || !mixer)
    return kMemNotAvailable;
  if (number == 0 || number >= kNumScene)
    return kMemOutOfRange;
  if (!HasValidData(number))
    return kMemInvalidCheckSum;
  quint8 converted = 0;
  qint16 r = ReadFileWithExpand(FileOfNumber(number), workBuffer, &converted);
  if (r != kMemNoError)
    return r;
  mixer->SetElmSceneAltAddress(buffer);
  if (converted)
    ForceGroupProcAsDeliver(1);
  // The result is kept instead of returned at once, because the forced group processing and the
  // alternative address both have to be reset first.
  r = DeliverParamsFromBuffer(module, channel, 0, workBuffer);
  if (converted)
    ForceGroupProcAsDeliver(0);
  // Counterpart of the fader step in Recall, written straight into the image at each fader's
  // offset. No recall-safe test is made here, and an offset that would run past the record is
  // skipped.
  if (r == kMemNoError && number == kInitialScene && SetupPreference(Preference::kZeroDbScene) != 0) {
    CElement* fader = ElementAt(SceneElem::kInputFader);
    for (quint32 ch = 0; fader && ch < ConsoleChannel::kInputCount; ++ch) {
      quint32 offset = 0, size = 0, bit = 0;
      if (fader->GetIndSceneParamAddessOffset(ch, Param::kInputFader::kFader, &offset, &size, &bit) == kMemNoError &&
          offset + 2 <= dataSize)
        RecordWriteU16(buffer + offset, quint16(kZeroDbFader));
    }
  }
  mixer->ResetElmSceneAltAddress();
  return r;
}

qint16 CSceneMemory::DeliverParamsExpandFromBuffer(quint16 module, quint16 channel, quint16, quint32 flags,
                                                   const quint8* image, quint32 length, quint8 prePost)
{
  if (!ready)
    return kMemNotAvailable;
  // An image from outside must fit the compressed-image buffer and hold its header, length word
  // and checksum; its length word may claim no more than a work-sized record.
  if (!image || length < 26 || length > workSize)
    return kMemOutOfRange;
  mem_Copy(image, compressedBuffer, length);
  quint8 converted = 0;
  const qint16 r = ExpandConvertSceneToBuffer(compressedBuffer, length, workBuffer, &converted);
  if (r != kMemNoError)
    return r;
  return DeliverRecord(module, channel, flags, workBuffer, converted, prePost);
}

// Opens a recall from a buffer and must be paired with RecallFromBufferPostProc, which takes the
// filter off again. If the collection fails no filter is set.
qint16 CSceneMemory::RecallFromBufferPreProc(quint16 module, quint16 channel, quint8*, quint32)
{
  const qint16 r = CollectParamsToBuffer(module, channel, collectBuffer, 1);
  if (r != kMemNoError)
    return r;
  SetDeliverFilter(mem_SceneRecallSafe);
  return kMemNoError;
}

qint16 CSceneMemory::RecallFromBufferPostProc(qint16 result, quint16 module, quint16 channel, quint8* record,
                                              quint32 flags)
{
  // The filter comes off whatever the delivery returned; the undo, callback, patch and fade steps
  // follow only a successful one.
  SetDeliverFilter(nullptr);
  if (result == kMemNoError) {
    StoreToUndoAsRecall(channel, flags, 0);
    CallEffectRecallCallback(module, channel, 0, flags);
    RecallLinkedPatchLibrary(record, flags);
    StartSceneFade(flags);
  }
  return kMemNoError;
}

// Fade callbacks.

qint16 CSceneMemory::SetFadeTimeCallbackProc(quint16 index, SceneFadeProc proc)
{
  if (index >= kNumFadeCallbacks)
    return kMemOutOfRange;
  // A null proc empties the slot, since StartSceneFade passes over null entries.
  fadeCallbacks[index] = proc;
  return kMemNoError;
}

void CSceneMemory::StartSceneFade(quint32 flags)
{
  for (SceneFadeProc proc : fadeCallbacks)
    if (proc)
      proc(flags);
}

// Touch-safe faders: nothing in this program touches a fader, so the records stay empty.

void CSceneMemory::GetFrontLayerFaders(ElementInfo* out)
{
  // Fills all kNumTouchFaders entries, so the caller's array must be that long. A position with no
  // parameter gets element 0, which the other touch methods take as nothing assigned.
  for (quint32 i = 0; i < kNumTouchFaders; ++i) {
    quint32 element = 0, param = 0, channel = 0;
    if (mem_GetTouchParam(quint8(i), &element, &param, &channel) == kMemNoError)
      out[i] = {element, param, channel};
    else
      out[i] = {0, 0, 0};
  }
}

// Notes which faders are touched and their present values, for WrapupTouchSafe to write back. With
// none touched the count stays 0 and the wrap-up only clears the record.
void CSceneMemory::PrepareTouchSafe()
{
  touchSafe = {};
  CElement* sense = ElementAt(SceneElem::kFaderTouchSens);
  for (quint32 i = 0; sense && i < kNumTouchFaders && i < sense->GetNumChannels(); ++i) {
    if (sense->GetIndParam(i, Param::kFaderTouchSens::kFaderTouch) != 0) {
      touchSafe.touched[i] = 1;
      ++touchSafe.count;
    }
  }
  if (touchSafe.count == 0)
    return;
  GetFrontLayerFaders(touchSafe.faders);
  for (quint32 i = 0; i < kNumTouchFaders; ++i) {
    const ElementInfo& f = touchSafe.faders[i];
    CElement* e = touchSafe.touched[i] && f.element ? ElementAt(f.element) : nullptr;
    if (e)
      touchSafe.saved[i] = quint32(e->GetIndParam(f.channel, f.param));
  }
}

void CSceneMemory::WrapupTouchSafe()
{
  if (touchSafe.count != 0) {
    ElementInfo now[kNumTouchFaders];
    GetFrontLayerFaders(now);
    // The layer may have changed in the meantime. If it is the same, every touched fader gets its
    // saved value back; if not, only the last position is considered.
    const bool same = mem_Compare(now, touchSafe.faders, sizeof(now)) != 0;
    for (quint32 i = same ? 0 : kNumTouchFaders - 1; i < kNumTouchFaders; ++i) {
      const ElementInfo& f = touchSafe.faders[i];
      CElement* e = touchSafe.touched[i] && f.element ? ElementAt(f.element) : nullptr;
      if (e)
        e->SetIndParamAndDirty(f.channel, f.param, qint32(touchSafe.saved[i]), kDirtyAllFlags);
    }
  }
  touchSafe = {};
}
