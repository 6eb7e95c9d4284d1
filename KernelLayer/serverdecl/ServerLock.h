// Holds a server's lock for a scope.
#pragma once

template <class Server>
class TServerLock {
public:
  explicit TServerLock(const Server& server) : m_server(server) { m_server.lock(); }
  ~TServerLock() { m_server.unlock(); }
  TServerLock(const TServerLock&) = delete;
  TServerLock& operator=(const TServerLock&) = delete;

private:
  const Server& m_server;
};
