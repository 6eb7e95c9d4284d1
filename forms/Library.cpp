#include "Library.h"

#include <QCloseEvent>

Library::Library(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name));
}

void Library::postInitialize(TMemAPIBasic& server)
{
  m_server = &server;
}

void Library::changeTab(int tab)
{
  m_currentTab = tab;
}

bool Library::checkForFileAbort(bool)
{
  return false;
}

void Library::closeEvent(QCloseEvent* event)
{
  if (checkForFileAbort(false))
    event->ignore();
  else
    event->accept();
}
