// What the window manager does to the editor windows the registry made: a new window enters the
// server's lists; showing, closing and activating a window through its workspace frame or dock
// window; the workspace's active window and scroll position; the title of the host window around
// the workspace.
#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/ModelName.h"
#include "KernelLayer/support/Utilities.h"
#include "WindowManager/EditorWindowState.h"
#include "WindowManager/HostWindowTitle.h"
#include "WindowManager/NextWindowActivation.h"
#include "WindowManager/TabChain.h"
#include "WindowManager/WindowFrames.h"
#include "WindowManager/WindowPlacement.h"
#include "WindowManager/WorkspaceFrameStyle.h"
#include "appserver/CAppServer.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>

namespace {

// Closes the widget; with alsoDelete it is deleted once closed. A refused close leaves it as it was.
bool closeWidget(QWidget* widget, bool alsoDelete)
{
  const bool deletes = widget->testAttribute(Qt::WA_DeleteOnClose);
  if (alsoDelete)
    widget->setAttribute(Qt::WA_DeleteOnClose, true);
  const QPointer<QWidget> guard(widget);
  const bool closed = widget->close();
  if (!closed && guard)
    widget->setAttribute(Qt::WA_DeleteOnClose, deletes);
  return closed;
}

QMdiSubWindow* workspaceFrame(QWidget* window)
{
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

}  // namespace

void NS_WindowFrames::dressWorkspaceFrame(QMdiSubWindow& frame)
{
  frame.setWindowIcon(QIcon(NS_Utilities::loadPixmap(kModelIcon)));
  frame.setStyle(TWorkspaceFrameStyle::of(frame));
  if (QMenu* menu = frame.systemMenu())
    for (QAction* entry : menu->actions())
      entry->setShortcuts({});
  NS_WindowFrames::activateNextOnClose(frame);
  NS_TabChain::keepInScreenOrder(frame);
}

Qt::WindowFlags NS_EditorWindowFlags::subWindowFlags(WFlags)
{
  return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

void TEditorWindowManager::windowBorn(TMemAPIBasic& server, QWidget* window, bool extra)
{
  server.baptise(window, server.mainWidget(), extra);
  (extra ? server.editors2() : server.editors()).append(window);
  QObject::connect(window, &QObject::destroyed, &server, &TMemAPIBasic::removeEditor);
  new TEditorWindowStateWatcher(&server, window);
}

void TEditorWindowManager::showEditorWindow(QWidget* window)
{
  QWidget* parent = window->parentWidget();
  if (auto* dock = qobject_cast<QDockWidget*>(parent)) {
    window->show();
    dock->show();
    dock->raise();
    // The dock narrows the workspace beside it: the windows it would cut move inside.
    if (auto* main = qobject_cast<QMainWindow*>(dock->parentWidget()))
      if (auto* workspace = qobject_cast<QMdiArea*>(main->centralWidget()))
        NS_WindowPlacement::makeRoomForDock(*dock, *workspace);
  } else if (auto* frame = qobject_cast<QMdiSubWindow*>(parent)) {
    // Placed before it shows: showing the window shows its frame too, where it last stood.
    if (!frame->isVisible())
      NS_WindowPlacement::placeFrame(*frame);
    window->show();
    frame->show();
    frame->showNormal();
    if (QMdiArea* area = frame->mdiArea())
      area->setActiveSubWindow(frame);
  } else {
    window->show();
    window->showNormal();
  }
  window->setFocus();
}

bool TEditorWindowManager::closeEditorWindow(QWidget* window, bool alsoDelete)
{
  if (!window)
    return false;
  if (isStereoPanel(window)) {
    auto* dock = qobject_cast<QDockWidget*>(window->parentWidget());
    SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, dock, "dw");
    return closeWidget(dock ? static_cast<QWidget*>(dock) : window, alsoDelete);
  }
  if (QMdiSubWindow* frame = workspaceFrame(window))
    return closeWidget(frame, alsoDelete);
  return closeWidget(window, alsoDelete);
}

void TEditorWindowManager::closeActiveWindow(TMemAPIBasic& server)
{
  auto* workspace = qobject_cast<QMdiArea*>(server.mainWidget());
  if (!SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, workspace, "ws"))
    return;
  if (!NS_Utilities::cancelPopupWidgets())
    return;
  CAppServer::PrepareForBusyAction(nullptr);
  // Hides a main window, deletes an extra window.
  workspace->closeActiveSubWindow();
}

void TEditorWindowManager::closeAllWindows(TMemAPIBasic& server, bool keepLibrary, bool alsoDelete)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, server.mainWidget(), "ws"))
    return;
  if (!NS_Utilities::cancelPopupWidgets())
    return;
  CAppServer::PrepareForBusyAction(nullptr);
  if (QWidget* stereo = NS_EditorWindows::stereoPanel(server.editors()))
    stopStereoPanel(stereo);
  // Copies of guarded entries: closing one window removes it from its list, and may delete another.
  const TMemAPIBasic::TEditorList extras = server.editors2();
  for (const QPointer<QWidget>& window : extras) {
    if (!window)
      continue;
    SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, dynamic_cast<QWidget*>(window.data()),
                  "dynamic_cast<QWidget*>(wl.at(i))");
    closeEditorWindow(window, alsoDelete);
  }
  const TMemAPIBasic::TEditorList mains = server.editors();
  for (const QPointer<QWidget>& window : mains) {
    if (!window)
      continue;
    SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, dynamic_cast<QWidget*>(window.data()),
                  "dynamic_cast<QWidget*>(wl.at(i))");
    if (keepLibrary && isLibraryWindow(window.data()))
      continue;
    closeEditorWindow(window, alsoDelete);
  }
}

QWidget* TEditorWindowManager::activeWindow(QWidget* workspace) const
{
  auto* area = qobject_cast<QMdiArea*>(workspace);
  return area ? area->activeSubWindow() : nullptr;
}

void TEditorWindowManager::resetScrollPos(QWidget* workspace)
{
  auto* area = qobject_cast<QMdiArea*>(workspace);
  if (!SYS_ASSERT(area, "ws != NULL"))
    return;
  area->horizontalScrollBar()->setValue(0);
  area->verticalScrollBar()->setValue(0);
}

QString TEditorWindowManager::hostWindowTitle(QWidget* workspace) const
{
  if (!workspace)
    return {};
  // The wrapper of a native host window may sit inside a frame: look for it among the ancestors.
  if (IHostWindowTitle* host = IHostWindowTitle::around(workspace))
    return host->hostWindowTitle();
  return workspace->window()->windowTitle();
}
