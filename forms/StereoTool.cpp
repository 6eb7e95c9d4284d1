#include "forms/StereoTool.h"

#include "KernelLayer/server/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "Widgets/COnOffButton.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "forms/FormBuilder.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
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

CDockWindow::CDockWindow() : QDockWidget(nullptr)
{
  setObjectName(QStringLiteral("Stereo Dock Window"));
  setAttribute(Qt::WA_DeleteOnClose);
}

void CDockWindow::handle_visibilityChanged(bool bVisible)
{
  // A dock window is hidden for a moment while it floats or docks again; only one still hidden a
  // call later is gone for good.
  if (!bVisible)
    post(this, &CDockWindow::deleteIfHidden_bridge);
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

StereoTool::StereoTool(QWidget* parent, const char*, WFlags) : StereoPanel(parent) {}

void StereoTool::postInitialize(TMemAPIBasic& server)
{
  if (m_server)
    return;
  m_server = &server;
  StereoPanel::postInitialize(server);

  m_mainWindow = nullptr;
  for (QObject* o = server.mainWidget(); o && !m_mainWindow; o = o->parent())
    m_mainWindow = qobject_cast<QMainWindow*>(o);
  if (SYS_ASSERT_IN(NS_AssertSources::kStereoTool, m_mainWindow != nullptr, "m_mainWindow != NULL")) {
    m_dw = new CDockWindow();
    if (SYS_ASSERT_IN(NS_AssertSources::kStereoTool, m_dw, "m_dw")) {
      connect(m_dw, &QDockWidget::visibilityChanged, m_dw, &CDockWindow::handle_visibilityChanged);
      // Not resizable: the dock takes the panel's size; a close button docked and floating.
      setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      m_dw->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                        QDockWidget::DockWidgetFloatable);
      setParent(m_dw);
      move(0, 0);
      m_dw->setWidget(this);
      m_mainWindow->addDockWidget(Qt::RightDockWidgetArea, m_dw, Qt::Vertical);
      m_dw->setWindowTitle(tr("Master"));
      // The main window's dock menu is off on the dock: a context menu asked for there ends there
      // and does not reach the main window, whose own menus stay the host's.
      m_dw->setContextMenuPolicy(Qt::PreventContextMenu);
      setACD(m_dw, Qt::LeftDockWidgetArea, true);
      setACD(m_dw, Qt::RightDockWidgetArea, true);
      setACD(m_dw, Qt::TopDockWidgetArea, false);
      setACD(m_dw, Qt::BottomDockWidgetArea, false);
    }
  }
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

void StereoTool::kill()
{
  if (m_dw)
    delete m_dw.data();
}

int StereoTool::ppd_save(QVariant& data)
{
  // Without a main window there is no layout to keep.
  if (m_mainWindow)
    data = QVariant(m_mainWindow->saveState());
  return 0;
}

int StereoTool::ppd_load(const QVariant& data)
{
  m_savedLayout = data.toByteArray();
  post(this, &undockit_bridge);
  return 0;
}

void StereoTool::try2undock() const
{
  if (!m_dw || !m_mainWindow)
    return;
  // A layout the main window cannot read changes nothing.
  const QByteArray layout = m_savedLayout;
  m_mainWindow->restoreState(layout);
}

void undockit_bridge(QObject* target)
{
  if (auto* tool = qobject_cast<StereoTool*>(target))
    tool->try2undock();
}
