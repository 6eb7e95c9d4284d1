/*
 * Ties a bound object to its server through two pointers that are set together, and keeps a life
 * record shared with the updates queued for it. Unbinding marks that record dead before the keys
 * are removed, and detaching then also forgets both pointers. The count of queued updates lives in
 * the same record.
 */
#include "KernelLayer/proxies/MemProxyBasic.h"

#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/diagnostics/SystemAssert.h"

TMemProxyBasic::TMemProxyBasic() : m_life(std::make_shared<TMemProxyLife>()) {}

TMemProxyBasic::~TMemProxyBasic()
{
  unbindFromServer();
}

void TMemProxyBasic::unbindFromServer()
{
  m_life->alive.store(false);
  // Under the server's lock: a delivery under way on another thread has ended when this returns.
  if (TServerValues* server = m_memapi.data())
    server->unregisterAllKeys(this);
}

void TMemProxyBasic::detachFromServer()
{
  unbindFromServer();
  m_memapi.clear();
  m_wholeServer = nullptr;
}

TServerValues* TMemProxyBasic::server() const
{
  return m_memapi.data();
}

TMemAPIBasic* TMemProxyBasic::memAPI() const
{
  // The whole-server pointer is a plain one, so the QPointer, which turns null when its object is
  // destroyed, decides whether it may be returned.
  return m_memapi ? m_wholeServer : nullptr;
}

void TMemProxyBasic::assignServer(TMemAPIBasic* server, int)
{
  SYS_ASSERT_IN(NS_AssertSources::kMemProxy,
                m_memapi.isNull() || m_memapi.data() == (server ? serverValues(server) : nullptr),
                "m_memapi == NULL || m_memapi == server");
  keepServer(server);
}

void TMemProxyBasic::keepServer(TMemAPIBasic* server)
{
  m_memapi = server ? serverValues(server) : nullptr;
  m_wholeServer = server;
}

void TMemProxyBasic::setEventPending()
{
  // The atomic add returns the old count, so one is added again: 0 before gives 1 here.
  const int value = m_life->pending.fetchAndAddOrdered(1) + 1;
  SYS_ASSERT_IN(NS_AssertSources::kMemProxy, value >= 1, "value >= 1");
}

void TMemProxyBasic::clrEventPending()
{
  const int value = m_life->pending.fetchAndAddOrdered(-1) - 1;
  SYS_ASSERT_IN(NS_AssertSources::kMemProxy, value >= 0, "value >= 0");
}
