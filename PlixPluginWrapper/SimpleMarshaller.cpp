/*
 * Carries a call to the GUI thread and manages the life of its block. post sends the block to the
 * dispatcher; the callback sets the status and calls releaseWaitCondition, which raises m_done
 * under m_waitMutex and wakes statusCode. An asynchronous block deletes itself, a synchronous one
 * is deleted after a delay, and post deletes one that ran inline. The caller must therefore not
 * use a block after post.
 */
#include "PlixPluginWrapper/SimpleMarshaller.h"

#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/TCOMPtr.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/com/ComUtilities.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

constexpr int kPollMs = 50;

std::atomic<int> s_deleteDelay{2000};
std::atomic<int> s_liveBlocks{0};

bool postToGuiThread(QObject* target, TMarshallEvent::Call callback)
{
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (!dispatcher)
    return false;
  NS_PostedEvents::post(dispatcher, new TMarshallEvent(target, callback));
  return true;
}

}  // namespace

TSimpleMarshaller::TSimpleMarshaller(IUnknown* target, bool counted)
    : QObject(nullptr), m_target(target), m_counted(counted)
{
  ++s_liveBlocks;
  if (m_counted)
    safe_acquire1(m_target);
  // Posted events, timers and deleteLater reach the block on the GUI thread only.
  if (NS_Utilities::s_guiThread && thread() != NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
}

TSimpleMarshaller::~TSimpleMarshaller()
{
  if (m_counted)
    safe_release1(m_target);
  --s_liveBlocks;
}

bool TSimpleMarshaller::done() const
{
  QMutexLocker lock(&m_waitMutex);
  return InterlockedExchangeAdd(const_cast<long*>(&m_done), 0) != 0;
}

HRESULT TSimpleMarshaller::post(void (*marshall)(QObject*))
{
  // Copied before posting, because an asynchronous block may be gone as soon as it is posted;
  // statusCode then touches no member.
  const bool asynchronous = m_asynchronous;
  if (!postToGuiThread(this, marshall)) {
    // No GUI thread to carry the call: it runs here, and the block is done with it.
    m_inline = true;
    marshall(this);
    const HRESULT result = asynchronous ? S_OK : m_status;
    delete this;
    return result;
  }
  return statusCode(asynchronous);
}

HRESULT TSimpleMarshaller::statusCode(bool asynchronous)
{
  if (asynchronous)
    return S_OK;
  {
    QMutexLocker lock(&m_waitMutex);
    while (InterlockedExchangeAdd(&m_done, 0) == 0) {
      // A wake-up only leads back to the test of m_done. A timeout, after 50 ms, also checks that
      // the application still exists.
      if (m_waitCondition.wait(&m_waitMutex, kPollMs))
        continue;
      // The GUI thread is gone (the application was destroyed): nothing will run the call.
      if (!QCoreApplication::instance()) {
        m_status = E_UNEXPECTED;
        InterlockedIncrement(&m_done);
      }
    }
  }
  // Copied before the deletion is requested, since the block is not to be touched afterwards.
  const HRESULT result = m_status;
  if (!postToGuiThread(this, &TSimpleMarshaller::deleteLater_bridge))
    deleteLater();
  return result;
}

void TSimpleMarshaller::releaseWaitCondition()
{
  bool asynchronous = false;
  {
    // Count and wake-up share the lock with the waiter's test, so the wake-up cannot fall between
    // its test and its wait.
    QMutexLocker lock(&m_waitMutex);
    const long v = InterlockedIncrement(&m_done);
    SYS_ASSERT(v == 1, "v == 1");
    asynchronous = m_asynchronous;
    m_waitCondition.wakeAll();
  }
  if (asynchronous && !m_inline)
    deleteLater();
}

void TSimpleMarshaller::deleteLater_bridge(QObject* object)
{
  // The delay starts when this runs on the GUI thread, not when the waiter returns.
  if (object)
    QTimer::singleShot(s_deleteDelay.load(), Qt::PreciseTimer, object, &QObject::deleteLater);
}

void TSimpleMarshaller::setDeleteDelay(int ms)
{
  s_deleteDelay.store(ms);
}

int TSimpleMarshaller::deleteDelay()
{
  return s_deleteDelay.load();
}

int TSimpleMarshaller::liveBlocks()
{
  return s_liveBlocks.load();
}
