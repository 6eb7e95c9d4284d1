#include "KernelLayer/sync/ParamChangeResponseHandler.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/BulkTaskThread.h"

#include <QMutexLocker>

namespace {

// The words of a wait move on at least this often (milliseconds).
constexpr qint64 kTick = 1000;

}  // namespace

TParamChangeResponeHandler::TParamChangeResponeHandler(TMemAPIBasic& server, int a, int b, int c, int mode)
    : QObject(nullptr), m_server(server), m_a(a), m_b(b), m_c(c), m_mode(mode), m_creator(QThread::currentThread())
{
  // A deferred deletion is delivered on the GUI thread.
  if (NS_Utilities::s_guiThread && thread() != NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
  m_server.lock();
  m_mutex.lock();
  m_server.setIncomingMidiMsgParamChangeHandle(this);
}

TParamChangeResponeHandler::~TParamChangeResponeHandler()
{
  // m_creatorHolds belongs to the creating thread: any other thread (the GUI thread of a deferred
  // deletion) must not read it; it waits for a release in progress on the mutex below.
  if (QThread::currentThread() == m_creator && m_creatorHolds) {
    // Held until now with the server lock: no release can be in progress, and taking the mutex
    // again would order it after whatever the creator holds (a newer handler's mutex).
    releaseCreatorLocks();
    return;
  }
  m_mutex.lock();
  m_mutex.unlock();
}

void TParamChangeResponeHandler::releaseCreatorLocks()
{
  if (!m_creatorHolds)
    return;
  m_creatorHolds = false;
  m_mutex.unlock();
  m_server.unlock();
}

bool TParamChangeResponeHandler::match(int a, int b, int c, int mode) const
{
  return a == m_a && b == m_b && c == m_c && mode == m_mode;
}

long TParamChangeResponeHandler::result() const
{
  if (QThread::currentThread() == m_creator && m_creatorHolds)
    return m_result;
  QMutexLocker lock(&m_mutex);
  return m_result;
}

long TParamChangeResponeHandler::wait(const unsigned char* message, int length, int timeout)
{
  long result = kNoReply;
  if (QThread::currentThread() == m_creator && m_creatorHolds) {
    // A refused write is not noticed here: it ends in the time-out. The write happens under the
    // server lock, so the transport cannot be replaced while it sends.
    if (TMIDIProxyInOut* transport = m_server.transport(); transport && message && length > 0)
      transport->write(length, message);
    releaseCreatorLocks();
    TReplyClock& clock = m_server.replyClock();
    const qint64 deadline = clock.nowMs() + qMax(timeout, 0);
    QMutexLocker lock(&m_mutex);
    while (!m_released) {
      const qint64 left = deadline - clock.nowMs();
      if (left <= 0)
        break;
      // Every second of the wait is said, so the words count it down to its time-out; the
      // running task is told without this mutex held (a release waits on it).
      lock.unlock();
      m_server.showBulkReplyWait(int(left));
      lock.relock();
      if (m_released)
        break;
      clock.sleep(m_condition, m_mutex, int(left % kTick == 0 ? kTick : left % kTick));
    }
    if (!m_released)
      m_result = kNoReply;
    result = m_result;
  }
  m_server.setIncomingMidiMsgParamChangeHandle(nullptr);
  return result;
}

void TParamChangeResponeHandler::msgReceived(long code)
{
  if (QThread::currentThread() == m_creator && m_creatorHolds) {
    // The creator has not written its request yet (a reply met during its own write): it is not
    // asleep, the code is only recorded.
    m_result = code;
    m_released = true;
    return;
  }
  QMutexLocker lock(&m_mutex);
  m_result = code;
  m_released = true;
  m_condition.wakeAll();
}

void TParamChangeResponeHandler::DoMsgReceived_bridge(QObject* handler, int code)
{
  if (auto* h = qobject_cast<TParamChangeResponeHandler*>(handler))
    h->msgReceived(code);
}
