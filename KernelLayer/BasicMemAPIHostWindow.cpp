// What the server shows in the host window: the automix note in its title (" - [Automix Is
// Running]" while the device plays an automix back online) and the "Offline Edit" item.
#include "KernelLayer/BasicMemAPI.h"

#include "KernelLayer/HostWindowTitle.h"
#include "appserver/TMarshallEvent.h"
#include "KernelLayer/Utilities.h"

#include <QAction>
#include <QMutexLocker>
#include <QWidget>

namespace {

void toggleAutomixOnOffState_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->toggleAutomixOnOffState();
}


}  // namespace

void TMemAPIBasic::toggleAutomixOnOffState()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &toggleAutomixOnOffState_bridge));
    return;
  }
  const bool running = automixPlaybackRunning();
  QMutexLocker lock(&m_lock);
  if (running == m_automixRunning)
    return;
  QWidget* workspace = m_mainWidget.data();
  if (QWidget* top = workspace ? workspace->window() : nullptr) {
    // The wrapper of the host's native window around the workspace, if there is one.
    IHostWindowTitle* wrapper = IHostWindowTitle::around(workspace);
    QString title = wrapper ? wrapper->hostWindowTitle() : top->windowTitle();
    if (!title.isEmpty()) {
      const QString note = tr(" - [Automix Is Running]");
      if (running) {
        if (!title.endsWith(note))
          title += note;
      } else {
        title.remove(note);
        if (m_savedTitle.isEmpty())
          m_savedTitle = title;
      }
      if (wrapper)
        wrapper->setHostWindowTitle(title);
      else
        top->setWindowTitle(title);
    }
  }
  m_automixRunning = running;
}

bool TMemAPIBasic::onlineOfflineStatus() const
{
  if (QAction* item = m_menus.offline.data())
    return item->isChecked();
  return TServerUndo::onlineOfflineStatus();
}
