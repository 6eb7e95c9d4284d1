/*
 * Copies one channel's settings into a private buffer and pastes them onto a channel of the same
 * module, either in the edit buffer or in a stored scene. Initialize has to allocate the buffer
 * before a copy, and a copy has to succeed before a paste. The library selected by libraryKind
 * gathers and delivers the parameters in both cases; for a scene, OnSceneImage first points the
 * owner at a temporary expanded image, so the same two core steps work on it.
 */
#include "memAPI2/copy/CChCopy.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/MixerObjectHooks.h"
#include "memAPI2/library/CChLibrary.h"
#include "memAPI2/scene/CSceneMemory.h"

namespace {
constexpr quint32 kBufferKind = 0xE0000000;
using Elem::kBackupKeySelect;
using Elem::kBackupMemoryScene;
using Param::kBackupKeySelect::kKeySelectSelCh;
}  // namespace

CChCopy::CChCopy(void* root, quint32 kind, DeliverFilterProc deliverFilter)
    : owner(static_cast<CMixerMemory*>(root)), libraryKind(kind), filter(deliverFilter)
{
  if (owner) {
    elements = owner->GetElements();
    libraries = owner->GetLibrary();
  }
}

CChCopy::~CChCopy()
{
  if (owner && buffer)
    owner->DeallocateMemory(buffer);
}

CLibraryBase* CChCopy::Library() const
{
  return libraries && owner && libraryKind < owner->GetNumLibraryKind() ? libraries[libraryKind] : nullptr;
}

CSceneMemory* CChCopy::Scenes() const
{
  return libraries && owner && owner->GetNumLibraryKind() > 0 ? dynamic_cast<CSceneMemory*>(libraries[0]) : nullptr;
}

qint32 CChCopy::SceneState(quint32 param) const
{
  CElement* e = owner ? owner->GetElement(kBackupMemoryScene) : nullptr;
  return e ? e->GetIndParam(0, param) : 0;
}

void CChCopy::Initialize()
{
  CLibraryBase* library = Library();
  // An existing buffer is kept, so a second call does nothing.
  if (!owner || !library || buffer)
    return;
  // The allocation counts 4-byte units, rounded up: 10 bytes need 3.
  const quint32 size = library->GetDataSize();
  if (size)
    buffer = static_cast<quint8*>(owner->AllocateMemory(size / 4 + (size % 4 ? 1 : 0), 2, kBufferKind));
}

qint16 CChCopy::Copy()
{
  return ChannelCopy(GetSelKeyChannel(), SourceIsScene());
}

qint16 CChCopy::ChannelCopy(quint32 serial, quint8 fromScene)
{
  if (!buffer)
    return kMemNotAvailable;
  quint16 module = 0, channel = 0;
  // Clamped, not cut: 0x10001 would otherwise turn into serial 1.
  const qint16 r = GetModuleCh(quint16(serial > 0xFFFF ? 0xFFFF : serial), &module, &channel);
  if (r != kMemNoError)
    return r;
  if (fromScene)
    return CopyFromScene(quint16(SceneState(0)), module, channel);
  return CopyFromEditBuffer(module, channel);
}

qint16 CChCopy::Paste()
{
  return ChannelPaste(GetSelKeyChannel(), DstIsScene(), kDirtyAllFlags);
}

quint16 CChCopy::BufferModule()
{
  // Without a channel library the module is read straight from its byte in the buffer.
  auto* channels = libraries && owner->GetNumLibraryKind() > kLibChannel
                       ? dynamic_cast<CChLibrary*>(libraries[kLibChannel])
                       : nullptr;
  return channels ? channels->GetModule(static_cast<const quint8*>(buffer)) : buffer[CChLibrary::kModuleByte];
}

// The mask applies only to the edit buffer; a scene is pasted with mask 0. The scene number comes
// from SceneState(0), and the global paste undo is cleared only once the scene has been stored.
qint16 CChCopy::ChannelPaste(quint32 serial, quint8 toScene, quint32 mask)
{
  if (!buffer || !valid)
    return kMemNotAvailable;
  quint16 module = 0, channel = 0;
  qint16 r = GetModuleCh(quint16(serial > 0xFFFF ? 0xFFFF : serial), &module, &channel);
  if (r != kMemNoError)
    return r;
  if (BufferModule() != module)
    return kMemDifferentKind;
  if (!toScene)
    return PasteToEditBuffer(module, channel, mask);
  r = PasteToScene(quint16(SceneState(0)), module, channel);
  if (r == kMemNoError)
    mem_ClearGlobalPasteUndo(owner);
  return r;
}

quint8 CChCopy::IsEmpty(quint16* module)
{
  if (!buffer || !valid) {
    *module = 0;
    return 1;
  }
  *module = BufferModule();
  return 0;
}

quint8 CChCopy::HasValidData()
{
  return valid;
}

// Accepts 1 or 2 for which; passing null removes a callback, as PasteToEditBuffer tests each
// before calling it. Pasting into a scene calls neither.
quint8 CChCopy::SetPasteCallbackProc(quint32 which, ChPasteCallbackProc proc)
{
  if (which == 1)
    pasteCallback1 = proc;
  else if (which == 2)
    pasteCallback2 = proc;
  else
    return 0;
  return 1;
}

qint16 CChCopy::GetModuleCh(quint16 serial, quint16* module, quint16* channel)
{
  *module = 0;
  *channel = 0;
  const ConsoleChannel::ModuleChannel found = ConsoleChannel::moduleChannel(serial);
  if (found.module == ChannelModule::kNone)
    return kMemOutOfRange;
  *module = quint16(found.module);
  *channel = quint16(found.channel);
  return kMemNoError;
}

quint8 CChCopy::SourceIsScene()
{
  // Different values select the scene numbered by the first; equal values select the edit buffer.
  return SceneState(0) != SceneState(1) ? 1 : 0;
}

quint8 CChCopy::DstIsScene()
{
  return SourceIsScene();
}

quint32 CChCopy::GetSelKeyChannel()
{
  CElement* e = owner ? owner->GetElement(kBackupKeySelect) : nullptr;
  return e ? quint32(e->GetIndParam(0, kKeySelectSelCh)) : 0;
}

qint16 CChCopy::CopyFromEditBuffer(quint16 module, quint16 channel)
{
  return CopyCore(module, channel);
}

qint16 CChCopy::CopyCore(quint16 module, quint16 channel)
{
  CLibraryBase* library = Library();
  if (!buffer || !library)
    return kMemNotAvailable;
  // Cleared so that bytes the library doesn't write hold 0 and not the last copy. The old copy is
  // gone from here on, so a failed collection also clears valid.
  mem_Clear(buffer, library->GetDataSize());
  const qint16 r = library->CollectParamsToBuffer(module, channel, buffer, 1);
  valid = r == kMemNoError ? 1 : 0;
  return r;
}

qint16 CChCopy::CopyFromScene(quint16 scene, quint16 module, quint16 channel)
{
  CSceneMemory* scenes = Scenes();
  if (!scenes || scene >= CSceneMemory::kNumScene || !scenes->HasValidData(scene))
    return kMemNotAvailable;
  return OnSceneImage(
      scenes, scene, [this, module, channel] { return CopyCore(module, channel); }, false);
}

// Loads the scene into a temporary image and runs step with the owner's alternate scene address
// set to it; step takes no image argument and reaches it only that way. With writeBack the image
// is stored again, but not when step fails, so the stored scene is then left as it was.
qint16 CChCopy::OnSceneImage(CSceneMemory* scenes, quint16 scene, const std::function<qint16()>& step, bool writeBack)
{
  // Room for a record of any stored version, since an older scene is converted on the way.
  quint8* image = static_cast<quint8*>(mem_MallocTemp(scenes->GetWorkSize()));
  if (!image)
    return kMemBufferTooSmall;
  quint8 converted = 0;
  qint16 r = scenes->GetDataWithExpand(scene, image, &converted);
  if (r == kMemNoError) {
    owner->SetElmSceneAltAddress(image);
    r = step();
  }
  // Reset before the image is freed, or the owner would keep a pointer to freed memory; also done
  // when loading failed.
  owner->ResetElmSceneAltAddress();
  if (r == kMemNoError && writeBack)
    r = scenes->SetDataWithCompress(scene, image);
  mem_FreeTemp(image);
  return r;
}

qint16 CChCopy::PasteCore(quint16 module, quint16 channel, quint32 mask)
{
  CLibraryBase* library = Library();
  if (!buffer || !library)
    return kMemNotAvailable;
  // The filter is in force for this delivery only; it is taken off again whatever the result.
  library->SetDeliverFilter(filter);
  const qint16 r = library->DeliverParamsFromBuffer(module, channel, mask, buffer);
  library->SetDeliverFilter(nullptr);
  return r;
}

qint16 CChCopy::PasteToEditBuffer(quint16 module, quint16 channel, quint32 mask)
{
  const qint16 r = PasteCore(module, channel, mask);
  if (r == kMemNoError) {
    if (pasteCallback1)
      pasteCallback1(module, channel, 0);
    if (pasteCallback2)
      pasteCallback2(module, channel, 0);
  }
  return r;
}

qint16 CChCopy::PasteToScene(quint16 scene, quint16 module, quint16 channel)
{
  CSceneMemory* scenes = Scenes();
  if (!scenes || scene >= CSceneMemory::kNumScene || !scenes->HasValidData(scene))
    return kMemNotAvailable;
  // Both refusals come before OnSceneImage, so a read-only or protected scene is never expanded or
  // changed.
  if (scenes->IsReadOnly(scenes->RawOf(scene)))
    return kMemReadOnly;
  if (scenes->GetProtect(scene) == 1)
    return kMemProtected;
  return OnSceneImage(
      scenes, scene, [this, module, channel] { return PasteCore(module, channel, 0); }, true);
}
