/*
 * Works out whether an editor window is hidden, shown or active and tells the server when that
 * changes. Events and state changes of the window's frame lead to changed(), which asks stateOf()
 * and compares the answer with the last one reported. stateOf() checks visibility first, then
 * leaves the active test to morraCommandFromEditorState().
 */
#include "WindowManager/EditorWindowState.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "KernelLayer/serverdecl/EditorWindowOpening.h"
#include "WindowManager/WindowFrames.h"

#include <QDockWidget>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The widget that shows, hides and activates for the window: its workspace frame or dock window.
QWidget* frameOf(QWidget* window)
{
  QWidget* parent = window->parentWidget();
  if (qobject_cast<QMdiSubWindow*>(parent) || qobject_cast<QDockWidget*>(parent))
    return parent;
  return window;
}

}  // namespace

int morraCommandFromEditorState(int command, QWidget* window, QWidget* workspace)
{
  using namespace NS_WindowFrames;
  if (command == NS_EditorWindows::kOpenOrRaise)
    return NS_EditorWindows::kOpenOrRaise;
  if (!window)
    return kNoWindow;
  auto* area = qobject_cast<QMdiArea*>(workspace);
  if (area && !NS_EditorWindows::kinds().isStereoPanel(window)) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return frame && frame->isVisible() && area->activeSubWindow() == frame ? kActive : kShown;
  }
  return window->isActiveWindow() ? kActive : kShown;
}

TEditorWindowStateWatcher::TEditorWindowStateWatcher(TMemAPIBasic* server, QWidget* window)
    : QObject(window), m_server(server), m_window(window)
{
  QWidget* frame = frameOf(window);
  // The filter goes on the frame found now, so the window must already sit in its frame when the
  // watcher is made.
  frame->installEventFilter(this);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
    connect(sub, &QMdiSubWindow::windowStateChanged, this, &TEditorWindowStateWatcher::changed);
}

int TEditorWindowStateWatcher::stateOf(QWidget* window, QWidget* workspace)
{
  if (!window || !frameOf(window)->isVisible())
    return 0;
  // Command 0 avoids the open-or-raise shortcut, so the window itself is judged.
  return morraCommandFromEditorState(0, window, workspace);
}

bool TEditorWindowStateWatcher::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::Show:
  case QEvent::Hide:
  case QEvent::WindowActivate:
  case QEvent::WindowDeactivate:
  case QEvent::FocusIn:
  case QEvent::FocusOut:
    changed();
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

void TEditorWindowStateWatcher::changed()
{
  if (!m_window || !m_server)
    return;
  const int state = stateOf(m_window, m_server->mainWidget());
  // One activation can raise several events; repeats stop here. m_reported starts at -1, so the
  // first state is reported even when it is 0.
  if (state == m_reported)
    return;
  m_reported = state;
  m_server->reportEditorWindowState(m_window, state);
}
