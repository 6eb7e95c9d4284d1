// The host's main loop served from inside the toolkit's own loops. The GUI thread runs the toolkit's
// loop only for a modal window, a popup menu or a wait of the editor's (QEventLoop::exec); meanwhile
// the host's loop, which waits under it, does not run. So that the host still sees what it is sent
// (a quit by signal, its window's close, its timers, its display), that loop is served once every
// millisecond for as long as the toolkit's loop waits. When the host has been asked to quit, the
// open popups and modal windows are answered as Escape answers them, one after the other, until the
// toolkit's loops have returned and the host's loop can end on the quit.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

class TNestedLoopService : public QObject {
public:
  // Watches the loops of the calling thread (the GUI thread).
  TNestedLoopService();

private:
  void aboutToWait();
  void serve();

  QTimer m_next;
};
