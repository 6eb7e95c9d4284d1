#include "appserver/TimerAction.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

void TimerAction(EventLoopTimerRef, void*)
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QCoreApplication::closingDown())
    return;
  if (QThread::currentThread() != app->thread())
    return;
  // Inside a loop of the toolkit's own (a modal window's), that loop delivers everything itself;
  // deletions asked for further up must wait until it has returned.
  if (QThread::currentThread()->loopLevel() > 0)
    return;
  // Only the application's thread gets past the check above, so a plain flag suffices.
  static bool s_inTick = false;
  if (s_inTick)
    return;
  s_inTick = true;

  QCoreApplication::sendPostedEvents();
  // Due timers and window-system events; never blocks. It starts with the events posted meanwhile.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // deleteLater() called outside an event handler waits for a loop level that never comes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  s_inTick = false;
}
