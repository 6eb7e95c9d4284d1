#include "WindowManager/MasterDock.h"
#include "WindowManager/TabChain.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QMainWindow>

CDockWindow::CDockWindow() : QDockWidget(nullptr)
{
  setObjectName(QStringLiteral("Stereo Dock Window"));
  setAttribute(Qt::WA_DeleteOnClose);
  NS_TabChain::keepInScreenOrder(*this);
}

bool CDockWindow::focusNextPrevChild(bool next)
{
  // Docked, the dock is no window of its own: the toolkit's chain would run on into the
  // workspace's windows behind it.
  return NS_TabChain::moveFocus(this, next) || QDockWidget::focusNextPrevChild(next);
}

void CDockWindow::handle_visibilityChanged(bool bVisible)
{
  // A dock window is hidden for a moment while it floats or docks again; only one still hidden a
  // call later is gone for good. The call goes through the GUI thread's dispatcher (to the dock
  // window itself without an application server).
  if (bVisible)
    return;
  QObject* receiver = CAppServer::MS();
  QCoreApplication::postEvent(receiver ? receiver : this,
                              new TMarshallEvent(this, &CDockWindow::deleteIfHidden_bridge));
}

void CDockWindow::deleteIfHidden_bridge(QObject* target)
{
  if (auto* dock = qobject_cast<CDockWindow*>(target); dock && dock->isHidden())
    dock->deleteLater();
}

void setACD(CDockWindow* pDW, Qt::DockWidgetArea da, bool accept)
{
  const bool area = SYS_ASSERT_IN(NS_AssertSources::kStereoTool, da != Qt::NoDockWidgetArea, "da");
  const bool window = SYS_ASSERT_IN(NS_AssertSources::kStereoTool, pDW, "pDW");
  if (!area || !window)
    return;
  Qt::DockWidgetAreas areas = pDW->allowedAreas();
  areas.setFlag(da, accept);
  pDW->setAllowedAreas(areas);
}

CDockWindow* NS_MasterDock::dockPanel(TMemAPIBasic& server, QWidget& panel)
{
  if (auto* docked = qobject_cast<CDockWindow*>(panel.parentWidget()))
    return docked;
  QMainWindow* mainWindow = nullptr;
  for (QObject* o = server.mainWidget(); o && !mainWindow; o = o->parent())
    mainWindow = qobject_cast<QMainWindow*>(o);
  if (!SYS_ASSERT_IN(NS_AssertSources::kStereoTool, mainWindow != nullptr, "m_mainWindow != NULL"))
    return nullptr;
  auto* dock = new CDockWindow();
  if (!SYS_ASSERT_IN(NS_AssertSources::kStereoTool, dock, "m_dw"))
    return nullptr;
  QObject::connect(dock, &QDockWidget::visibilityChanged, dock, &CDockWindow::handle_visibilityChanged);
  // Not resizable: the dock takes the panel's size; a close button docked and floating.
  panel.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable);
  panel.setParent(dock);
  panel.move(0, 0);
  dock->setWidget(&panel);
  mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
  dock->setWindowTitle(QCoreApplication::translate("StereoTool", "Master"));
  // The main window's dock menu is off on the dock: a context menu asked for there ends there and
  // does not reach the main window, whose own menus stay the host's.
  dock->setContextMenuPolicy(Qt::PreventContextMenu);
  setACD(dock, Qt::LeftDockWidgetArea, true);
  setACD(dock, Qt::RightDockWidgetArea, true);
  setACD(dock, Qt::TopDockWidgetArea, false);
  setACD(dock, Qt::BottomDockWidgetArea, false);
  return dock;
}
