#pragma once
// A locked byte ring of fixed size with one producer and one consumer. The byte count is changed
// and read atomically; lock()/unlock() let either side move a whole record at once.

#include "platform/threads/TRecursiveMutex.h"

class CircularBuffer {
public:
  explicit CircularBuffer(int size);
  ~CircularBuffer();
  CircularBuffer(const CircularBuffer&) = delete;
  CircularBuffer& operator=(const CircularBuffer&) = delete;

  int avail() const;  // bytes held
  int size() const;  // capacity
  int space() const;  // capacity minus bytes held

  // Copy at most space() bytes in; return the bytes moved.
  int write(const unsigned char* data, int count);
  // Copy at most avail() bytes out (a null destination discards them); return the bytes moved.
  int read(unsigned char* data, int count);

  void lock() { m_mutex.lock(); }
  void unlock() { m_mutex.unlock(); }

private:
  int m_writeIndex = 0;
  int m_readIndex = 0;
  mutable long m_count = 0;
  unsigned char* m_bytes = nullptr;
  int m_size = 0;
  TRecursiveMutex m_mutex;
};
