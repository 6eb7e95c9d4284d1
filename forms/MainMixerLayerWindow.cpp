#include "MainMixerLayerWindow.h"

#include <QVariant>

MainMixerLayerWindow::MainMixerLayerWindow(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name));
}

void MainMixerLayerWindow::postInitialize(TMemAPIBasic& server)
{
  m_server = &server;
}

int MainMixerLayerWindow::ppd_save(QVariant& data)
{
  data = QVariant(m_layer);
  return 0;
}

int MainMixerLayerWindow::ppd_load(const QVariant& data)
{
  m_layer = data.toInt();
  return 0;
}
