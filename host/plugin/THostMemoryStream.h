// A host stream over bytes in memory: what a plug-in saves into a session and what it is handed
// back when the session opens.
#pragma once

#include "THostObject.h"
#include "platform/com/IStream.h"
#include "platform/threads/TMutex.h"

#include <QByteArray>

class THostMemoryStream final : public IStream {
public:
  explicit THostMemoryStream(const QByteArray& bytes = QByteArray());

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT Read(void* buffer, ULONG count, ULONG* done) override;
  HRESULT Write(const void* buffer, ULONG count, ULONG* done) override;
  HRESULT Seek(LARGE_INTEGER move, ULONG origin, ULARGE_INTEGER* position) override;
  HRESULT SetSize(ULARGE_INTEGER size) override;
  HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override;
  HRESULT Commit(ULONG flags) override;
  HRESULT Revert() override;
  HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, ULONG lockType) override;
  HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, ULONG lockType) override;
  HRESULT Stat(tagSTATSTG* stat, ULONG flags) override;
  HRESULT Clone(IStream** copy) override;

  QByteArray bytes() const;
  // A stream that takes at most this many bytes in all (tests of a full host stream); -1: no limit.
  void setCapacity(qint64 capacity);

private:
  ~THostMemoryStream() = default;

  THostRefCount m_refs;
  mutable TMutex m_mutex;
  QByteArray m_bytes;
  qint64 m_position = 0;
  qint64 m_capacity = -1;
};
