#include "accessors/SceneMemoryAccessor.h"

#include "MemAPI.h"
#include "MemTypes.h"
#include "SystemAssert.h"
#include "library/CLibraryBase.h"

namespace {
constexpr const char* kAssertSource = "KernelLayer/accessors/SceneMemoryAccessor";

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
  CLibraryBase* library = lib();
  if (!library)
    return 0;
  if (edit)
    return library->GetDataSize();
  quint8* address = nullptr;
  quint32 size = 0;
  // An empty entry ("MEM:Not Available") has size 0, as has any other failure.
  if (library->GetDataInfo(libNo, &address, &size) != 0)
    return 0;
  return size;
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
  // The compressed form of the current scene data comes with the scene memory.
  if (flag)
    return kMemNotAvailable;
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
  if (flag)
    return kMemNotAvailable;
  return library->SetCurrentData(libNo, channel, quint32(kWriteMask), bytes, size32(size), 0);
}
