#include "THostDisplayLoss.h"

#include <QString>

namespace {

THostDisplayLoss* g_current = nullptr;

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
  // The toolkit ends the process once this returns; the steps' own messages pass as any other.
  if (!loss || loss->m_running || !isConnectionBroken(type, message) || !loss->m_lastSteps)
    return;
  loss->m_running = true;
  loss->m_lastSteps();
}
