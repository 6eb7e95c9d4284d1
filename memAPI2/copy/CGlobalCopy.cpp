/*
 * Copies the current values into the inherited buffer and pastes them into a run of stored scenes,
 * keeping the old scene data for one undo. ExecCopyPaste drives the whole path: it checks the
 * paste selection and the destinations, fills the buffer, backs up the range, then pastes scene by
 * scene. The backup has to come before the first paste, because it reads what the scenes hold at
 * that moment. Backup, undo and clearing share the undoInfo records, each of which owns a
 * temporary block as long as its size is not 0.
 */
#include "memAPI2/copy/CGlobalCopy.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "memAPI2/scene/mem_SceneRecallSafe.h"

namespace {
using Elem::kGlobalPasteEnable;
using Param::kGlobalPasteEnable::kGlobalPasteDstMax;
using Param::kGlobalPasteEnable::kGlobalPasteDstMin;
}  // namespace

// The records have no initial values of their own, so they are set to free here; otherwise
// ClearUndo, which the destructor also calls, would read random sizes and free random pointers.
CGlobalCopy::CGlobalCopy(void* root, quint32 kind, DeliverFilterProc deliverFilter) : CChCopy(root, kind, deliverFilter)
{
  for (GlobalCopyUndoInfo& info : undoInfo)
    InitUndoInfo(&info);
}

// Gives back the temporary blocks that the undo records still own; nothing else in this class
// frees them once the object is gone.
CGlobalCopy::~CGlobalCopy()
{
  ClearUndo();
}

// Marks the record as free without releasing its block. A caller holding an occupied record must
// free the block first, as ClearUndo does, or the memory is lost.
void CGlobalCopy::InitUndoInfo(GlobalCopyUndoInfo* info)
{
  *info = {0, nullptr, 0};
}

// Module and channel are fixed at 0, since this copy is not about one chosen channel. Without a
// buffer it returns kMemNotAvailable before the base class step is reached.
qint16 CGlobalCopy::Copy()
{
  if (!buffer)
    return kMemNotAvailable;
  return CopyFromEditBuffer(0, 0);
}

// A paste without a scene number is refused, because the destination comes from a range of scenes;
// ExecCopyPaste uses the overload that takes a scene.
qint16 CGlobalCopy::Paste()
{
  return kMemNotAvailable;
}

// Reports 1 (empty) when there is no buffer or nothing valid has been copied into it. The module
// is set to 0 in either case, matching the module that Copy uses.
quint8 CGlobalCopy::IsEmpty(quint16* module)
{
  *module = 0;
  return buffer && valid ? 0 : 1;
}

// The source is the edit buffer, see Copy, so the answer is fixed.
quint8 CGlobalCopy::SourceIsScene()
{
  return 0;
}

// The destinations are stored scenes, so the answer is fixed here too.
quint8 CGlobalCopy::DstIsScene()
{
  return 1;
}

// Reads both ends of the range anew at each call. Without an owner or without the element both
// ends are 0, which callers treat as the one-scene range 0..0. The ends are inclusive and are not
// put in order here; callers must cope with first being greater than last.
void CGlobalCopy::DestinationRange(quint16* first, quint16* last)
{
  // Channel 0 also where the element has no channels: a read past its channels gives the
  // parameter's default.
  CElement* e = owner ? owner->GetElement(kGlobalPasteEnable) : nullptr;
  *first = e ? quint16(e->GetIndParam(0, kGlobalPasteDstMin)) : 0;
  *last = e ? quint16(e->GetIndParam(0, kGlobalPasteDstMax)) : 0;
}

// Validity is tested before protection, so a scene without valid data reports kMemSceneNotValid
// whatever its protect state. A missing scene memory gives the same code.
qint16 CGlobalCopy::CheckDstSceneStatus(quint16 scene)
{
  CSceneMemory* scenes = Scenes();
  if (!scenes || !scenes->HasValidData(scene))
    return kMemSceneNotValid;
  if (scenes->GetProtect(scene) == 1)
    return kMemProtected;
  return kMemNoError;
}

// Succeeds as soon as one scene of the range can be written, so a single protected or empty scene
// does not block the whole paste. With first greater than last the loop does not run and the
// result is kMemNotAvailable.
qint16 CGlobalCopy::CheckDstSceneStatus()
{
  quint16 first = 0, last = 0;
  DestinationRange(&first, &last);
  // The counter is wider than the 16-bit ends: a quint16 counter would wrap to 0 after 65535 and
  // the loop would not end if last were 65535.
  for (quint32 s = first; s <= last; ++s)
    if (CheckDstSceneStatus(quint16(s)) == kMemNoError)
      return kMemNoError;
  return kMemNotAvailable;
}

// Writes the copied data into one scene. The scene is checked again here, because the range check
// in ExecCopyPaste passes when just one of its scenes is writable.
qint16 CGlobalCopy::Paste(quint16 scene)
{
  if (!buffer || !valid)
    return kMemNotAvailable;
  qint16 r = CheckDstSceneStatus(scene);
  if (r != kMemNoError)
    return r;
  // No null test is needed: CheckDstSceneStatus has already failed if there is no scene memory.
  CSceneMemory* scenes = Scenes();
  // The forced mode is switched on for this paste alone. It must be switched off again whatever
  // PasteToScene returns, so the result is kept in r and returned after the reset.
  scenes->ForceGroupProcAsDeliver(1);
  r = PasteToScene(scene, 0, 0);
  scenes->ForceGroupProcAsDeliver(0);
  return r;
}

// Runs the complete operation. Both checks come before Copy, so a refused paste leaves the buffer
// and the existing undo as they were.
qint16 CGlobalCopy::ExecCopyPaste()
{
  if (!mem_CheckPasteSettingValidity(elements))
    return kMemNotAvailable;
  const qint16 status = CheckDstSceneStatus();
  if (status != kMemNoError)
    return status;
  const qint16 r = Copy();
  if (r == kMemNoError) {
    BackupToUndo();
    quint16 first = 0, last = 0;
    DestinationRange(&first, &last);
    // Each scene is pasted on its own and its result is not collected: with range 1..3 and scene 2
    // protected, scenes 1 and 3 are still attempted. The value returned to the caller is that of
    // Copy.
    for (quint32 s = first; s <= last; ++s)
      Paste(quint16(s));
  }
  return r;
}

// Replaces any earlier backup by one of the present range. A failure on any scene discards the
// records already made, so no partial backup stays behind.
qint16 CGlobalCopy::BackupToUndo()
{
  ClearUndo();
  CSceneMemory* scenes = Scenes();
  if (!scenes)
    return kMemNotAvailable;
  quint16 first = 0, last = 0;
  DestinationRange(&first, &last);
  const bool shadows = scenes->IsSceneAutoMode() != 0;
  // Tested before subtracting, because a reversed range would give a negative difference and turn
  // into a huge unsigned count. Example: 3..5 gives 3 scenes, 5..3 gives 0. With 20 records, 20
  // scenes fit without shadows and 10 with them, since 11 * 2 = 22 is too many.
  const quint32 count = last >= first ? quint32(last - first + 1) : 0;
  // Every destination needs a backup (and one of its shadow in scene auto mode): a range that
  // needs more than the records hold is refused.
  if (count * (shadows ? 2 : 1) > quint32(kNumUndoInfo))
    return kMemOutOfRange;
  quint16 slot = 0;
  // The first pass stores the scenes themselves, the second their shadows. For range 3..5 slots 0
  // to 2 hold scenes 3, 4 and 5, and slots 3 to 5 hold 103, 104 and 105.
  for (int pass = 0; pass < (shadows ? 2 : 1); ++pass) {
    for (quint32 s = first; s <= last; ++s) {
      const qint16 r = BackupToUndoCore(quint16(s + (pass ? CSceneMemory::kShadowOffset : 0)), slot);
      if (r != kMemNoError) {
        ClearUndo();
        return r;
      }
      // The slot moves on even if the scene had no data and its record stayed free. Such gaps do
      // no harm, because the undo and clearing loops go through all records and skip those of size
      // 0.
      ++slot;
    }
  }
  return kMemNoError;
}

// Saves the stored data of one scene, or of one shadow given as scene plus offset, into the given
// record.
qint16 CGlobalCopy::BackupToUndoCore(quint16 scene, quint16 slot)
{
  if (slot >= kNumUndoInfo)
    return kMemOutOfRange;
  qint16 r = CheckDstSceneStatus(scene);
  if (r != kMemNoError)
    return r;
  CSceneMemory* scenes = Scenes();
  quint8* address = nullptr;
  quint32 size = 0;
  // Of the two outputs just the size is used, to allocate the block; the bytes are fetched by
  // GetData at the end.
  if ((r = scenes->GetDataInfo(scene, &address, &size)) != kMemNoError)
    return r;
  // Nothing to save counts as success. The record is left untouched, as a size of 0 would mean a
  // free record anyway.
  if (size == 0)
    return kMemNoError;
  quint8* block = static_cast<quint8*>(mem_MallocTemp(size));
  if (!block)
    return kMemBufferTooSmall;
  // A slot that is still in use gives up its old block before the record is overwritten. After
  // ClearUndo in BackupToUndo this finds nothing to do, but the method is public and can be called
  // on its own.
  if (undoInfo[slot].size)
    mem_FreeTemp(undoInfo[slot].block);
  // The record takes ownership before the data is read. If GetData then fails, BackupToUndo
  // releases the block through ClearUndo, so there is no separate cleanup here.
  undoInfo[slot] = {scene, block, size};
  return scenes->GetData(scene, block, size);
}

// Writes the saved data back to the scenes it came from and then drops the backup, so a second
// call in a row returns kMemNotAvailable.
qint16 CGlobalCopy::Undo()
{
  if (!HasValidUndo())
    return kMemNotAvailable;
  CSceneMemory* scenes = Scenes();
  const bool autoMode = scenes && scenes->IsSceneAutoMode();
  for (const GlobalCopyUndoInfo& info : undoInfo) {
    if (!info.size || !info.block || !scenes)
      continue;
    // Ordinary scenes are written back regardless of the mode. Shadow records, whose numbers lie
    // above the scene range, are written only if scene auto mode is on at the time of the undo,
    // which may differ from the time of the backup.
    if (info.scene <= CSceneMemory::kNumScene || autoMode)
      scenes->SetSceneDataCore(info.scene, info.block, info.size, kDirtyAllFlags, 0);
  }
  ClearUndo();
  return kMemNoError;
}

// One occupied record is enough, wherever it lies, since free records may stand between used ones.
quint8 CGlobalCopy::HasValidUndo()
{
  for (const GlobalCopyUndoInfo& info : undoInfo)
    if (info.size)
      return 1;
  return 0;
}

// Frees each block and resets its record, so calling it again, or with no backup present, does
// nothing. It reports success in every case.
qint16 CGlobalCopy::ClearUndo()
{
  for (GlobalCopyUndoInfo& info : undoInfo) {
    if (!info.size)
      continue;
    mem_FreeTemp(info.block);
    InitUndoInfo(&info);
  }
  return kMemNoError;
}

// Drops the backups of shadows and keeps those of the scenes themselves, so an undo of the
// ordinary scenes remains possible afterwards.
qint16 CGlobalCopy::ClearShodowUndo()
{
  for (GlobalCopyUndoInfo& info : undoInfo) {
    // Shadow records carry numbers above the offset: with an offset of 100, scene 5 is kept and
    // its shadow 105 is freed.
    if (!info.size || info.scene <= CSceneMemory::kShadowOffset)
      continue;
    mem_FreeTemp(info.block);
    InitUndoInfo(&info);
  }
  return kMemNoError;
}
