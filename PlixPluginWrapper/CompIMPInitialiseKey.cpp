// The outer component's handling of the native key events the host hands over.
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/NativeKeyTranslation.h"

#include <QApplication>
#include <QWidget>

int CompIMPInitialise::key(void** nativeEvent)
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !nativeEvent)
    return 0;
  // Widgets are touched on the GUI thread only; a key handed over elsewhere stays with the host.
  if (!NS_Utilities::mainThreadRunning())
    return 0;
  QWidget* receiver = QWidget::keyboardGrabber();
  if (!receiver)
    receiver = QApplication::focusWidget();
  if (!receiver && serverValid(m_memapi) && m_memapi->mainWidget())
    receiver = m_memapi->mainWidget()->window();
  if (!receiver || !receiver->isEnabled())
    return 0;
  return SendKeyEvent(static_cast<EventRef>(*nativeEvent), receiver);
}
