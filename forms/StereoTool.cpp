#include "forms/StereoTool.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "Widgets/COnOffButton.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "forms/FormBuilder.h"
#include "platform/com/ComBase.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QVariant>

namespace {

// One call of the GUI thread's dispatcher later (on the target itself without an application
// server).
void post(QObject* target, TMarshallEvent::Call callback)
{
  QObject* receiver = CAppServer::MS();
  QCoreApplication::postEvent(receiver ? receiver : target, new TMarshallEvent(target, callback));
}

}  // namespace

StereoTool::StereoTool(QWidget* parent, const char*, WFlags) : StereoPanel(parent) {}

void StereoTool::postInitialize(TMemAPIBasic& server)
{
  if (m_server)
    return;
  m_server = &server;
  StereoPanel::postInitialize(server);

  connect(&server, &TServerValues::surroundModeChanged, this, &StereoTool::setSoundMode);
  if (master_online_indicator)
    master_online_indicator->setOn(false);
}

QSize StereoTool::sizeHint() const
{
  return m_container ? m_container->size() : StereoPanel::sizeHint();
}

QSize StereoTool::minimumSizeHint() const
{
  return m_container ? m_container->size() : StereoPanel::minimumSizeHint();
}

void StereoTool::setSoundMode(ESoundSelector mode)
{
  NS_FormBuilder::selectButton(buttonGroup, mode == kSoundSurround ? 1 : 0);
}

QDockWidget* StereoTool::dockWindow() const
{
  return qobject_cast<QDockWidget*>(parentWidget());
}

QMainWindow* StereoTool::mainWindow() const
{
  // A floating dock window stays a child of its main window.
  QDockWidget* dock = dockWindow();
  return dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
}

void StereoTool::kill()
{
  delete dockWindow();
}

int StereoTool::ppd_save(QVariant& data)
{
  // Without a main window there is no place to keep.
  QMainWindow* main = mainWindow();
  if (!main)
    return 0;
  if (m_placementPending && m_savedPlacement) {
    data = NS_DockPlacement::recordOf(*m_savedPlacement, main->saveState());
    return 0;
  }
  QDockWidget* dock = dockWindow();
  TDockPlacement placement;
  // A floating dock window keeps the edge it docked at last.
  if (const Qt::DockWidgetArea edge = main->dockWidgetArea(dock); edge != Qt::NoDockWidgetArea)
    placement.edge = edge;
  placement.floating = dock->isFloating();
  placement.frame = dock->geometry();
  data = NS_DockPlacement::recordOf(placement, main->saveState());
  return 0;
}

int StereoTool::ppd_load(const QVariant& data)
{
  // The toolkit's reader does not check a layout's bytes, and a check sum proves them whole, not
  // safe: the dock is laid out from the editor's own values alone.
  TDockPlacement placement;
  switch (NS_DockPlacement::placementOf(data, placement)) {
  case NS_DockPlacement::EKept::kPlacement:
    m_savedPlacement = placement;
    m_placementPending = true;
    post(this, &undockit_bridge);
    return 0;
  case NS_DockPlacement::EKept::kLayoutOnly:
    return 0;
  case NS_DockPlacement::EKept::kRefused:
    break;
  }
  return int(E_FAIL);
}

void StereoTool::try2undock() const
{
  QDockWidget* dock = dockWindow();
  QMainWindow* main = mainWindow();
  if (!main || !m_savedPlacement)
    return;
  m_placementPending = false;
  const TDockPlacement& placement = *m_savedPlacement;
  dock->setFloating(false);
  main->addDockWidget(placement.edge, dock);
  if (!placement.floating)
    return;
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens())
    screens.append(screen->availableGeometry());
  // The toolkit keeps the dock window no smaller than its panel: the frame is brought onto a screen
  // at the size the dock window takes, never larger than the screen's.
  dock->setFloating(true);
  dock->resize(NS_DockPlacement::onScreen(placement.frame, screens).size());
  dock->setGeometry(NS_DockPlacement::onScreen(QRect(placement.frame.topLeft(), dock->size()), screens));
}

void undockit_bridge(QObject* target)
{
  if (auto* tool = qobject_cast<StereoTool*>(target))
    tool->try2undock();
}
