// What the server shows in the host window: the automix note in its title (" - [Automix Is
// Running]" while the device plays an automix back online).
#include "WindowManager/EditorWindowManager.h"

#include "WindowManager/HostWindowTitle.h"

#include <QCoreApplication>
#include <QWidget>

void TEditorWindowManager::showAutomixNote(QWidget* workspace, bool running, QString& savedTitle)
{
  if (QWidget* top = workspace ? workspace->window() : nullptr) {
    // The wrapper of the host's native window around the workspace, if there is one.
    IHostWindowTitle* wrapper = IHostWindowTitle::around(workspace);
    QString title = wrapper ? wrapper->hostWindowTitle() : top->windowTitle();
    if (!title.isEmpty()) {
      const QString note = QCoreApplication::translate("TMemAPIBasic", " - [Automix Is Running]");
      if (running) {
        if (!title.endsWith(note))
          title += note;
      } else {
        title.remove(note);
        if (savedTitle.isEmpty())
          savedTitle = title;
      }
      if (wrapper)
        wrapper->setHostWindowTitle(title);
      else
        top->setWindowTitle(title);
    }
  }
}
