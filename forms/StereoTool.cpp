#include "StereoTool.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMetaObject>
#include <QVariant>

CDockWindow::CDockWindow(QWidget* parent) : QDockWidget(parent)
{
  setObjectName(QStringLiteral("StereoToolDock"));
}

void CDockWindow::hideEvent(QHideEvent* event)
{
  QDockWidget::hideEvent(event);
  deleteLater();
}

StereoTool::StereoTool(QWidget* parent, const char* name, WFlags) : StereoPanel(nullptr)
{
  setObjectName(QString::fromLatin1(name));
  auto* main = parent ? qobject_cast<QMainWindow*>(parent->window()) : nullptr;
  m_dock = new CDockWindow(main);
  m_dock->setWidget(this);
  if (main)
    main->addDockWidget(Qt::RightDockWidgetArea, m_dock);
  else
    m_dock->setFloating(true);
}

void StereoTool::kill()
{
  if (m_dock)
    delete m_dock.data();
}

int StereoTool::ppd_save(QVariant& data)
{
  auto* main = m_dock ? qobject_cast<QMainWindow*>(m_dock->parentWidget()) : nullptr;
  data = main ? QVariant(main->saveState()) : QVariant(QByteArray());
  return 0;
}

int StereoTool::ppd_load(const QVariant& data)
{
  const QByteArray layout = data.toByteArray();
  QPointer<CDockWindow> dock = m_dock;
  QMetaObject::invokeMethod(
      this,
      [dock, layout] {
        if (auto* main = dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr)
          main->restoreState(layout);
      },
      Qt::QueuedConnection);
  return 0;
}
