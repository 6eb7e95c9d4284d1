// Follows the state of one editor window (0 hidden, 1 shown, 2 the active window) through its
// workspace frame or dock window, and hands every change to the server, which writes it through the
// window's notifier. The frame shows, hides and activates; the form itself seldom gets the focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "KernelLayer/values/ServerValues.h"

// The window state of a command: -1 stays -1; otherwise 0 without a window, 2 for the active
// window, else 1. In a workspace a window is active when its frame is the active frame; the stereo
// panel (outside the workspace) and windows without workspace ask the toolkit.
int morraCommandFromEditorState(int command, QWidget* window, QWidget* workspace);

class TEditorWindowStateWatcher : public QObject {
  Q_OBJECT

public:
  // A child of the window; watches the window's frame.
  TEditorWindowStateWatcher(TMemAPIBasic* server, QWidget* window);
  // The window's state as the server reports it.
  static int stateOf(QWidget* window, QWidget* workspace);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void changed();

  QPointer<TMemAPIBasic> m_server;
  QPointer<QWidget> m_window;
  int m_reported = -1;
};
