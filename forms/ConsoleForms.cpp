#include "ConsoleForms.h"

#include "BasicMemAPI.h"
#include "Utilities.h"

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
