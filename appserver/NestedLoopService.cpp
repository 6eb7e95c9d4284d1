#include "appserver/NestedLoopService.h"

#include "appserver/ModalWindows.h"
#include "platform/carbon/CarbonEvents.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QThread>

namespace {
// As often as the host's loop is served when no toolkit loop runs (the application's native timer).
constexpr int kServeIntervalMs = 1;
}  // namespace

TNestedLoopService::TNestedLoopService()
{
  m_next.setSingleShot(true);
  m_next.setTimerType(Qt::PreciseTimer);
  m_next.setInterval(kServeIntervalMs);
  connect(&m_next, &QTimer::timeout, this, &TNestedLoopService::serve);
  // Only a loop of the toolkit's waits (the host's pump never does): that is when the host's loop
  // needs serving.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TNestedLoopService::aboutToWait,
            Qt::DirectConnection);
}

void TNestedLoopService::aboutToWait()
{
  if (QThread::currentThread() != thread() || QThread::currentThread()->loopLevel() == 0)
    return;
  if (!m_next.isActive())
    m_next.start();
}

void TNestedLoopService::serve()
{
  if (QThread::currentThread()->loopLevel() == 0)
    return;
  if (ServeMainEventLoopOnce() == eventLoopQuitErr)
    NS_ModalWindows::answerWithEscape();
}
