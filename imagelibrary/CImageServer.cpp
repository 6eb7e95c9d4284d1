#include "imagelibrary/CImageServer.h"

#include "imagelibrary/MimeSourceFactory_mixorra2_tovra4k_resources.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TRecursiveMutex.h"

CImageServer* CImageServer::s_singleton = nullptr;
TRecursiveMutex* CImageServer::s_lock = nullptr;

namespace {
// Serialises the creation and the final release of the server; lives as long as the library.
TRecursiveMutex s_processLock;

void assertFailed(const char* expression, int line)
{
  qWarning("ASSERT: \"%s\" in %s (%d)", expression, __FILE__, line);
}
}  // namespace

CImageServer::CImageServer()
{
  s_lock = new TRecursiveMutex;
  QMutexLocker lock(s_lock);
  s_singleton = this;
  qInitImages_mixorra2_tovra4k_resources();
}

CImageServer::~CImageServer()
{
  s_singleton = nullptr;
  {
    QMutexLocker lock(s_lock);
    qCleanupImages_mixorra2_tovra4k_resources();
  }
  delete s_lock;
  s_lock = nullptr;
}

CImageServer* CImageServer::Instance()
{
  QMutexLocker lock(&s_processLock);
  if (s_singleton) {
    s_singleton->use();
    return s_singleton;
  }
  return new CImageServer;
}

void CImageServer::release()
{
  QMutexLocker lock(&s_processLock);
  // Without this check a release too many would destroy the server a second time.
  if (s_singleton != this) {
    assertFailed("s_singleton == this", __LINE__);
    return;
  }
  {
    QMutexLocker member(s_lock);
    if (--m_refCount > 0)
      return;
  }
  delete this;
}

void CImageServer::use()
{
  QMutexLocker member(s_lock);
  ++m_refCount;
}

qint32 CImageServer::usageCount() const
{
  QMutexLocker member(s_lock);
  return m_refCount;
}
