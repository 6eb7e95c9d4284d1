/*
 * Moves scene images between the caller's buffers and the scene library, under the server lock.
 * The edit argument separates stored scenes from the current one. For the current scene, the flag
 * further chooses between the compressed form, which needs the CSceneMemory class itself, and the
 * plain form that the library base offers. Results of the library calls are passed on unchanged,
 * and a missing library gives kMemNotAvailable.
 */
#include "KernelLayer/accessors/SceneMemoryAccessor.h"

#include "KernelLayer/accessors/LibraryImageSize.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "platform/diagnostics/SystemAssert.h"

#include <algorithm>
#include <vector>

namespace {

// Clamps instead of cutting off the upper bits, which would make 0x100000001 a size of 1.
quint32 size32(unsigned long size)
{
  return size > 0xFFFFFFFFul ? 0xFFFFFFFFu : quint32(size);
}
}  // namespace

TSceneMemoryAccessor::TSceneMemoryAccessor(TMemAPI& server) : TGetSetDataInterface(server)
{
  SYS_ASSERT(lib() != nullptr, "lib != NULL");
}

CLibraryBase* TSceneMemoryAccessor::lib() const
{
  return memAPI().libraryAt(kLibKind);
}

unsigned long TSceneMemoryAccessor::getDataInfo(bool edit, unsigned short libNo, unsigned short) const
{
  TServerLock<TMemAPI> lock(memAPI());
  // An empty entry ("MEM:Not Available") has size 0, as has any other failure.
  return libraryImageSize(lib(), edit, libNo, false);
}

long TSceneMemoryAccessor::getData(bool edit, unsigned short libNo, unsigned short channel, void* buffer,
                                   unsigned long& size, unsigned short, bool flag)
{
  TServerLock<TMemAPI> lock(memAPI());
  CLibraryBase* library = lib();
  if (!library || !buffer)
    return kMemNotAvailable;
  if (!edit)
    return library->GetData(libNo, static_cast<quint8*>(buffer), size32(size));
  if (flag) {
    // The current scene compressed as a stored scene. It is made aside, so that an image larger
    // than the caller's buffer is refused without writing past it.
    auto* scenes = dynamic_cast<CSceneMemory*>(library);
    if (!scenes)
      return kMemNotAvailable;
    // The scratch buffer has the library's full work size, because the compressed length is known
    // only after the call.
    std::vector<quint8> image(scenes->GetWorkSize());
    quint32 length = 0;
    const qint16 r = scenes->CollectParamsCompressToBuffer(libNo, channel, image.data(), &length);
    if (r != 0)
      return r;
    SYS_ASSERT(length <= size, "size <= bufSize");
    // The assertion only reports, so the test is repeated to stop the copy. A length of 300
    // against a size of 200 returns here with the buffer and size untouched.
    if (length > size)
      return kMemBufferTooSmall;
    std::copy(image.begin(), image.begin() + length, static_cast<quint8*>(buffer));
    // Only this path reports the real length back; the other reads leave size as it came in.
    size = length;
    return 0;
  }
  return library->GetCurrentData(libNo, channel, static_cast<quint8*>(buffer), size32(size));
}

long TSceneMemoryAccessor::setData(bool edit, unsigned short libNo, unsigned short channel, const void* data,
                                   unsigned long size, bool flag)
{
  TServerLock<TMemAPI> lock(memAPI());
  CLibraryBase* library = lib();
  if (!library || (!data && size > 0))
    return kMemNotAvailable;
  const auto* bytes = static_cast<const quint8*>(data);
  if (!edit)
    return library->SetData(libNo, bytes, size32(size), quint32(kWriteMask), 1);
  // The counterpart of the compressed read: an image made with the flag has to be written back
  // with it, so that it is expanded.
  if (flag) {
    auto* scenes = dynamic_cast<CSceneMemory*>(library);
    if (!scenes)
      return kMemNotAvailable;
    return scenes->DeliverParamsExpandFromBuffer(libNo, channel, libNo, quint32(kWriteMask), bytes, size32(size), 0);
  }
  return library->SetCurrentData(libNo, channel, quint32(kWriteMask), bytes, size32(size), 0);
}
