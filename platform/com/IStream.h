// Byte streams handed between the host and its plug-ins.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/com/HostRecords.h"

class ISequentialStream : public IUnknown {
public:
  // S_OK when every byte was moved, S_FALSE when the stream ended first, a failure otherwise;
  // the count moved goes to *done when it is given.
  virtual HRESULT Read(void* buffer, ULONG count, ULONG* done) = 0;
  virtual HRESULT Write(const void* buffer, ULONG count, ULONG* done) = 0;

protected:
  ~ISequentialStream() = default;
};

class IStream : public ISequentialStream {
public:
  virtual HRESULT Seek(LARGE_INTEGER move, ULONG origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
  virtual HRESULT Commit(ULONG flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, ULONG lockType) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, ULONG lockType) = 0;
  virtual HRESULT Stat(tagSTATSTG* stat, ULONG flags) = 0;
  virtual HRESULT Clone(IStream** copy) = 0;

protected:
  ~IStream() = default;
};
