#include "ConsoleForms.h"

#include "BasicMemAPI.h"
#include "Utilities.h"

CHardwareWidget::CHardwareWidget(QWidget* parent, const char* name) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name));
}

void CHardwareWidget::setServer(TMemAPIBasic* server)
{
  m_server = server;
}

TMemAPIBasic* CHardwareWidget::server() const
{
  return m_server.data();
}

int CHardwareWidget::currentChannel() const
{
  if (m_locked && m_channel >= 0)
    return m_channel;
  return m_server ? m_server->currentChannel() : 0;
}

void CHardwareWidget::changeChannel(int ch)
{
  if (ch < 0 || ch > (m_inputsOnly ? 39 : 57) || ch == currentChannel())
    return;
  if (!NS_Utilities::mainThreadRunning()) {
    QMetaObject::invokeMethod(this, [this, ch] { changeChannel(ch); }, Qt::QueuedConnection);
    return;
  }
  if (!serverValid(m_server))
    return;
  m_channel = ch;
  if (m_connected && !m_locked)
    m_server->setCurrentChannel(ch);
  emit channelChanged(ch);
}

CLeastConsoleForm::CLeastConsoleForm(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name));
}

void BRASK9KMeterWindow::tabChanged(int tab)
{
  if (tab < 0 || tab >= kTabs || tab == m_currentTab)
    return;
  m_currentTab = tab;
  emit changeTab(tab);
}
