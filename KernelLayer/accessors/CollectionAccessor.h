// The accessor of a collection (the setup block, the control-change table): one record per
// collection, reached by record number; edit and channel do not matter.
#pragma once

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/collections/CCollectionBase.h"
#include "platform/diagnostics/SystemAssert.h"

// T is the concrete collection class. It is looked up again at each call instead of being cached,
// so the accessor holds no pointer into the model.
template <class T>
class TCollectionAccessor : public TGetSetDataInterface {
public:
  // kind: the collection's entry in the model's collection array.
  TCollectionAccessor(TMemAPI& server, int kind) : TGetSetDataInterface(server), m_kind(kind)
  {
    SYS_ASSERT(lib() != nullptr, "lib != NULL");
  }

  long getData(bool, unsigned short libNo, unsigned short, void* buffer, unsigned long& size, unsigned short,
               bool) override
  {
    // The lock is taken before the lookup and held until the copy is done, so the collection is
    // found and read under one lock.
    TServerLock<TMemAPI> lock(memAPI());
    T* collection = lib();
    if (!SYS_ASSERT(collection, "m_lib"))
      return kMemNotAvailable;
    if (!SYS_ASSERT(buffer && size > 0, "bufPtr && bufSize > 0"))
      return kMemBufferTooSmall;
    // The size only limits the copy; it is not changed to the length of the record.
    return collection->GetData(libNo, static_cast<quint8*>(buffer), clampSize(size));
  }

  unsigned long getDataInfo(bool, unsigned short, unsigned short) const override
  {
    // The record number plays no part: one size holds for the whole collection, and 0 stands for a
    // missing one.
    TServerLock<TMemAPI> lock(memAPI());
    T* collection = lib();
    return collection ? collection->GetDataSize() : 0;
  }

  long setData(bool, unsigned short libNo, unsigned short, const void* data, unsigned long size, bool) override
  {
    TServerLock<TMemAPI> lock(memAPI());
    T* collection = lib();
    // A null pointer is accepted together with size 0, which lets an empty image through to
    // SetData.
    if (!collection || (!data && size > 0))
      return kMemNotAvailable;
    return collection->SetData(libNo, static_cast<const quint8*>(data), clampSize(size), quint32(kWriteMask), 1);
  }

  int kind() const { return m_kind; }

private:
  // Null when the kind is out of range or the collection is not a T.
  T* lib() const { return dynamic_cast<T*>(memAPI().collectionAt(m_kind)); }
  // Where unsigned long has 64 bits, a plain cast would turn 0x100000001 into 1; the clamp gives
  // 0xFFFFFFFF instead.
  static quint32 clampSize(unsigned long size) { return size > 0xFFFFFFFFul ? 0xFFFFFFFFu : quint32(size); }

  const int m_kind;
};
