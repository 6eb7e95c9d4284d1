// The dock window of the master section: the window manager makes it when the stereo tool opens,
// docks it at the right edge of the main window around the workspace, captioned "Master" and
// accepting only the left and right edges, and puts the tool's panel in it. Hidden for good (closed,
// not floated, tabbed or minimised) the dock window deletes itself, and the panel inside with it.
// The Tab key goes round the dock's own keys in their order on screen, docked or floating, and
// never leaves the dock for the workspace's windows behind it.
#pragma once

#include <QDockWidget>

class TMemAPIBasic;

class CDockWindow : public QDockWidget {
  Q_OBJECT

public:
  CDockWindow();
  // 0 docked, 1 floating.
  int place() const { return isFloating() ? 1 : 0; }

public slots:
  void handle_visibilityChanged(bool bVisible);

protected:
  bool focusNextPrevChild(bool next) override;

private:
  // One posted call after a hide: still hidden, the dock window goes.
  static void deleteIfHidden_bridge(QObject* target);
};

// Lets the dock window be docked in the area (or not); a missing window or area changes nothing.
void setACD(CDockWindow* pDW, Qt::DockWidgetArea da, bool accept);

namespace NS_MasterDock {

// Docks the panel in a new dock window at the right edge of the main window around the server's
// workspace; the dock window, or null when there is no main window (the panel then stays where it
// is). A panel already in a dock window keeps it.
CDockWindow* dockPanel(TMemAPIBasic& server, QWidget& panel);

}  // namespace NS_MasterDock
