/*
 * Ties an observer proxy to its server through a guarded pointer, which reads null once the server
 * is gone.
 */
#include "MemProxyBasic.h"

#include "BasicMemAPI.h"
#include "SystemAssert.h"

namespace {
constexpr const char* kAssertSource = "KernelLayer/MemProxyBasic";
}

TMemProxyBasic::TMemProxyBasic() : m_life(std::make_shared<TMemProxyLife>()) {}

TMemProxyBasic::~TMemProxyBasic()
{
  // Marked dead before unregistering, so a holder of the shared life record sees it first.
  m_life->alive.store(false);
  if (TMemAPIBasic* server = m_memapi.data())
    server->unregisterAllKeys(this);
}

TMemAPIBasic* TMemProxyBasic::server() const
{
  return m_memapi.data();
}

void TMemProxyBasic::assignServer(TMemAPIBasic* server, int)
{
  SYS_ASSERT(m_memapi.isNull() || m_memapi.data() == server, "m_memapi == NULL || m_memapi == server");
  m_memapi = server;
}
