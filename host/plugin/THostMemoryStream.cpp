/*
 * Serves a growable byte array through the COM stream interface, with one position shared by Read,
 * Write and Seek. A transfer moves as many bytes as it can, advances the position by that number
 * and answers S_FALSE when it fell short. The mutex covers bytes, position and capacity, so each
 * call is atomic, but a Seek followed by a Read is not.
 */
#include "THostMemoryStream.h"

#include "platform/com/InterfaceIds.h"

#include <cstring>

THostMemoryStream::THostMemoryStream(const QByteArray& bytes) : m_bytes(bytes) {}

HRESULT THostMemoryStream::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_INVALIDARG;
  if (iid == IID_IUnknown || iid == IID_IStream || iid == IID_ISequentialStream) {
    AddRef();
    *object = static_cast<IStream*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG THostMemoryStream::AddRef()
{
  return m_refs.addRef();
}

ULONG THostMemoryStream::Release()
{
  ULONG count = 0;
  if (m_refs.release(count))
    delete this;
  return count;
}

HRESULT THostMemoryStream::Read(void* buffer, ULONG count, ULONG* done)
{
  if (!buffer && count)
    return E_INVALIDARG;
  QMutexLocker lock(&m_mutex);
  // Seek and SetSize can leave the position past the end; the lower bound of 0 then makes this an
  // empty read. With 10 bytes, position 8 and count 4, two bytes are copied and the result is
  // S_FALSE.
  const qint64 available = qMax<qint64>(0, m_bytes.size() - m_position);
  const qint64 n = qMin<qint64>(available, count);
  if (n > 0)
    std::memcpy(buffer, m_bytes.constData() + m_position, std::size_t(n));
  m_position += n;
  if (done)
    *done = ULONG(n);
  return n == qint64(count) ? S_OK : S_FALSE;
}

HRESULT THostMemoryStream::Write(const void* buffer, ULONG count, ULONG* done)
{
  if (!buffer && count)
    return E_INVALIDARG;
  QMutexLocker lock(&m_mutex);
  qint64 n = count;
  // The capacity is measured from the start of the stream, not per call: with capacity 8 and
  // position 6, a write of 4 stores 2 bytes and answers S_FALSE.
  if (m_capacity >= 0)
    n = qMin<qint64>(n, qMax<qint64>(0, m_capacity - m_position));
  if (m_position + n > m_bytes.size())
    m_bytes.resize(qsizetype(m_position + n));
  if (n > 0)
    std::memcpy(m_bytes.data() + m_position, buffer, std::size_t(n));
  m_position += n;
  if (done)
    *done = ULONG(n);
  return n == qint64(count) ? S_OK : S_FALSE;
}

HRESULT THostMemoryStream::Seek(LARGE_INTEGER move, ULONG origin, ULARGE_INTEGER* position)
{
  QMutexLocker lock(&m_mutex);
  qint64 base = 0;
  if (origin == STREAM_SEEK_CUR)
    base = m_position;
  else if (origin == STREAM_SEEK_END)
    base = m_bytes.size();
  else if (origin != STREAM_SEEK_SET)
    return E_INVALIDARG;
  const qint64 target = base + move.QuadPart;
  // A target before the start is refused with the position unchanged, while one past the end is
  // accepted. From the end of 10 bytes, a move of -4 lands on 6.
  if (target < 0)
    return E_INVALIDARG;
  m_position = target;
  if (position)
    position->QuadPart = quint64(target);
  return S_OK;
}

HRESULT THostMemoryStream::SetSize(ULARGE_INTEGER size)
{
  // Checked before the narrowing cast and the resize; exactly 2^31 bytes still passes. The
  // position is not moved, even when the stream shrinks below it.
  if (size.QuadPart > quint64(1) << 31)
    return E_OUTOFMEMORY;
  QMutexLocker lock(&m_mutex);
  m_bytes.resize(qsizetype(size.QuadPart));
  return S_OK;
}

HRESULT THostMemoryStream::CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*)
{
  return E_NOTIMPL;
}

HRESULT THostMemoryStream::Commit(ULONG)
{
  // Write already changed the bytes directly, so there is nothing left to flush.
  return S_OK;
}

HRESULT THostMemoryStream::Revert()
{
  return E_NOTIMPL;
}

HRESULT THostMemoryStream::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, ULONG)
{
  return E_NOTIMPL;
}

HRESULT THostMemoryStream::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, ULONG)
{
  return E_NOTIMPL;
}

HRESULT THostMemoryStream::Stat(tagSTATSTG* stat, ULONG)
{
  if (!stat)
    return E_INVALIDARG;
  QMutexLocker lock(&m_mutex);
  stat->pwcsName = nullptr;
  stat->type = 2;
  stat->cbSize.QuadPart = quint64(m_bytes.size());
  return S_OK;
}

HRESULT THostMemoryStream::Clone(IStream** copy)
{
  if (copy)
    *copy = nullptr;
  return E_NOTIMPL;
}

QByteArray THostMemoryStream::bytes() const
{
  QMutexLocker lock(&m_mutex);
  return m_bytes;
}

void THostMemoryStream::setCapacity(qint64 capacity)
{
  QMutexLocker lock(&m_mutex);
  m_capacity = capacity;
}
