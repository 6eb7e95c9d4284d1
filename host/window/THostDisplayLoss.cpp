#include "THostDisplayLoss.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <atomic>

namespace {

// Messages come from any thread.
std::atomic<THostDisplayLoss*> g_current{nullptr};

bool onMainThread()
{
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

}  // namespace

THostDisplayLoss::THostDisplayLoss(std::function<void()> lastSteps) : m_lastSteps(std::move(lastSteps))
{
  g_current = this;
  m_previous = qInstallMessageHandler(&THostDisplayLoss::onMessage);
}

THostDisplayLoss::~THostDisplayLoss()
{
  qInstallMessageHandler(m_previous);
  g_current = nullptr;
}

bool THostDisplayLoss::isConnectionBroken(QtMsgType type, const QString& message)
{
  return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

void THostDisplayLoss::onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  THostDisplayLoss* loss = g_current;
  if (loss && loss->m_previous)
    loss->m_previous(type, context, message);
  // The toolkit ends the process once this returns; the steps' own messages pass as any other. It
  // says so on the main thread, the one the steps belong to.
  if (!loss || !isConnectionBroken(type, message) || !loss->m_lastSteps || !onMainThread() ||
      loss->m_running.exchange(true))
    return;
  loss->m_lastSteps();
}
