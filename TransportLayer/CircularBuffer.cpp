/*
 * Moves bytes through a fixed ring in at most two copies per call: up to the end of the storage,
 * then on from its start. Each index is moved by one side only, and the shared count changes last,
 * after the bytes have been copied.
 */
#include "TransportLayer/CircularBuffer.h"

#include "platform/com/ComUtilities.h"

#include <algorithm>
#include <cstring>

CircularBuffer::CircularBuffer(int size) : m_size(std::max(size, 0))
{
  m_bytes = new unsigned char[m_size > 0 ? m_size : 1];
}

CircularBuffer::~CircularBuffer()
{
  delete[] m_bytes;
}

int CircularBuffer::avail() const
{
  return static_cast<int>(InterlockedExchangeAdd(&m_count, 0));
}

int CircularBuffer::size() const
{
  return m_size;
}

int CircularBuffer::space() const
{
  return m_size - avail();
}

int CircularBuffer::write(const unsigned char* data, int count)
{
  if (!data || count <= 0)
    return 0;
  // With size 8, write index 6 and 3 bytes held, writing 5 bytes copies 2 to the end and 3 to the
  // start, and the index becomes 3.
  const int n = std::min(count, space());
  const int first = std::min(n, m_size - m_writeIndex);
  std::memcpy(m_bytes + m_writeIndex, data, first);
  std::memcpy(m_bytes, data + first, n - first);
  m_writeIndex = (m_writeIndex + n) % std::max(m_size, 1);
  InterlockedExchangeAdd(&m_count, n);
  return n;
}

int CircularBuffer::read(unsigned char* data, int count)
{
  if (count <= 0)
    return 0;
  const int n = std::min(count, avail());
  const int first = std::min(n, m_size - m_readIndex);
  if (data) {
    std::memcpy(data, m_bytes + m_readIndex, first);
    std::memcpy(data + first, m_bytes, n - first);
  }
  m_readIndex = (m_readIndex + n) % std::max(m_size, 1);
  InterlockedExchangeAdd(&m_count, -n);
  return n;
}
