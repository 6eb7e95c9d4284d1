// Holds the device server's (recursive) lock for the time of a scope; nothing without a server.
#pragma once

#include "KernelLayer/values/ServerValues.h"

class TLibServerLock {
public:
  explicit TLibServerLock(const TMemAPIBasic* server) : TLibServerLock(server ? serverValues(server) : nullptr) {}
  explicit TLibServerLock(const TServerValues* server) : m_server(server)
  {
    if (m_server)
      m_server->lock();
  }
  ~TLibServerLock() { unlock(); }
  // Releases the lock early.
  void unlock()
  {
    if (m_server)
      m_server->unlock();
    m_server = nullptr;
  }
  TLibServerLock(const TLibServerLock&) = delete;
  TLibServerLock& operator=(const TLibServerLock&) = delete;

private:
  const TServerValues* m_server;
};
