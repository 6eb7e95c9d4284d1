// The accessor of a library whose current data is not compressed (the effect library): entries by
// number, current data by unit (the channel argument).
#pragma once

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryImageSize.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/library/CLibraryBase.h"
#include "platform/diagnostics/SystemAssert.h"

// T is the concrete library class. The edit flag chooses between two sets of calls: stored entries
// go by libNo alone, current data by libNo as the bank and channel as the unit.
template <class T>
class TNCAccessor : public TGetSetDataInterface {
public:
  // kind: the library's entry in the model's library array.
  TNCAccessor(TMemAPI& server, int kind) : TGetSetDataInterface(server), m_kind(kind)
  {
    SYS_ASSERT(lib() != nullptr, "dynamic_cast< T * > ( lib ) != NULL");
  }

  long getData(bool edit, unsigned short libNo, unsigned short channel, void* buffer, unsigned long& size,
               unsigned short, bool) override
  {
    TServerLock<TMemAPI> lock(memAPI());
    T* library = lib();
    // One assertion covers three conditions, so the result is sorted out afterwards:
    // kMemNotAvailable for a missing library, kMemBufferTooSmall for a null buffer or a size of 0.
    if (!SYS_ASSERT(library && buffer && size > 0, "m_lib && bufPtr && & bufSize"))
      return library ? kMemBufferTooSmall : kMemNotAvailable;
    if (edit)
      return library->GetCurrentData(libNo, channel, static_cast<quint8*>(buffer), clampSize(size));
    return library->GetData(libNo, static_cast<quint8*>(buffer), clampSize(size));
  }

  unsigned long getDataInfo(bool edit, unsigned short libNo, unsigned short) const override
  {
    TServerLock<TMemAPI> lock(memAPI());
    // The last argument asks for valid data only, so an entry that exists but holds none reports
    // 0.
    return libraryImageSize(lib(), edit, libNo, true);
  }

  long setData(bool edit, unsigned short libNo, unsigned short channel, const void* data, unsigned long size,
               bool) override
  {
    TServerLock<TMemAPI> lock(memAPI());
    T* library = lib();
    // Null data passes only with size 0, as an empty image.
    if (!library || (!data && size > 0))
      return kMemNotAvailable;
    const auto* bytes = static_cast<const quint8*>(data);
    // The argument order differs between the two calls: SetCurrentData takes the mask before the
    // bytes, SetData after the size.
    if (edit)
      return library->SetCurrentData(libNo, channel, quint32(kWriteMask), bytes, clampSize(size), 0);
    return library->SetData(libNo, bytes, clampSize(size), quint32(kWriteMask), 1);
  }

  int kind() const { return m_kind; }

private:
  // Looked up at each call; null when the kind is out of range or the library is not a T.
  T* lib() const { return dynamic_cast<T*>(memAPI().libraryAt(m_kind)); }
  static quint32 clampSize(unsigned long size) { return size > 0xFFFFFFFFul ? 0xFFFFFFFFu : quint32(size); }

  const int m_kind;
};
