#include "forms/StereoTool.h"

#include "KernelLayer/document/CheckedLayout.h"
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
#include <QMainWindow>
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
  // Without a main window there is no layout to keep.
  if (QMainWindow* main = mainWindow())
    data = NS_CheckedLayout::recordOf(main->saveState());
  return 0;
}

int StereoTool::ppd_load(const QVariant& data)
{
  // The toolkit's reader does not check a layout's bytes: it gets only one whole as it was written.
  // Any other record (damaged, cut short, or a bare layout of an earlier version) leaves the dock
  // where it is.
  if (!NS_CheckedLayout::layoutOf(data, m_savedLayout))
    return int(E_FAIL);
  post(this, &undockit_bridge);
  return 0;
}

void StereoTool::try2undock() const
{
  QMainWindow* main = mainWindow();
  if (!main || m_savedLayout.isEmpty())
    return;
  // A layout the main window cannot read changes nothing.
  const QByteArray layout = m_savedLayout;
  main->restoreState(layout);
}

void undockit_bridge(QObject* target)
{
  if (auto* tool = qobject_cast<StereoTool*>(target))
    tool->try2undock();
}
