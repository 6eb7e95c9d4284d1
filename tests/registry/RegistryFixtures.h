// A device server with its editor workspace in a shown host main window, in which the registry may
// open the least forms; helpers to look at the windows it made.
#pragma once

#include "server/ServerFixtures.h"
#include "support/EditorWorkspace.h"

#include "forms/HelperWindows.h"
#include "WindowManager/WindowRegistry.h"

#include <QMdiSubWindow>
#include <QTest>

struct RegistryFixture : ServerFixture {
  EditorWorkspace workspace{server.get()};

  RegistryFixture() { QApplication::setActiveWindow(workspace.main); }
  TMemAPIBasic& s() { return *server; }
  QMdiArea* area() { return workspace.area; }
  static QMdiSubWindow* frameOf(QWidget* window)
  {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
  }
  // Whether the window's frame is shown and the workspace's active frame.
  bool isActive(QWidget* window) { return frameOf(window) && frameOf(window)->isVisible() && area()->activeSubWindow() == frameOf(window); }
  static void flush() { EditorWorkspace::flushDeletes(); }
};

