// The display connection of the editor's own windows (its page and dialogs, the toolkit's) broken:
// the toolkit says so in a warning and ends the process at once, with none of the host's quit. While
// an instance lives, that warning first runs the host's last steps, once: the session's save, which
// needs no window, or the sentence that says it was not saved.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>

class THostDisplayLoss {
public:
  explicit THostDisplayLoss(std::function<void()> lastSteps);
  ~THostDisplayLoss();
  THostDisplayLoss(const THostDisplayLoss&) = delete;
  THostDisplayLoss& operator=(const THostDisplayLoss&) = delete;

  // Whether the toolkit's message is the one it gives before it ends the process on a broken
  // connection.
  static bool isConnectionBroken(QtMsgType type, const QString& message);

private:
  static void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

  std::function<void()> m_lastSteps;
  QtMessageHandler m_previous = nullptr;
  std::atomic<bool> m_running{false};
};
