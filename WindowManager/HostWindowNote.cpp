// What the server shows in the host window: the automix note in its title (" - [Automix Is
// Running]" while the device plays an automix back online), the cable note (" - [Edits May Not
// Have Reached The Tovra4000]" once the cable failed or an edit was made offline, until a
// synchronisation ends done) and, while the editor is not online, why (" - [Offline: ...]").
#include "WindowManager/EditorWindowManager.h"

#include "WindowManager/HostWindowTitle.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Puts the note at the end of the title around the workspace (shown) or takes it out; the title
// without the automix note is kept in savedTitle when one is given.
void showNote(QWidget* workspace, const QString& note, bool shown, QString* savedTitle)
{
  QWidget* top = workspace ? workspace->window() : nullptr;
  if (!top)
    return;
  // The wrapper of the host's native window around the workspace, if there is one.
  IHostWindowTitle* wrapper = IHostWindowTitle::around(workspace);
  QString title = wrapper ? wrapper->hostWindowTitle() : top->windowTitle();
  if (title.isEmpty())
    return;
  if (shown) {
    if (!title.contains(note))
      title += note;
  } else {
    title.remove(note);
    if (savedTitle && savedTitle->isEmpty())
      *savedTitle = title;
  }
  if (wrapper)
    wrapper->setHostWindowTitle(title);
  else
    top->setWindowTitle(title);
}

QString automixNote()
{
  return QCoreApplication::translate("TMemAPIBasic", " - [Automix Is Running]");
}

QString cableNote()
{
  return QCoreApplication::translate("TMemAPIBasic", " - [Edits May Not Have Reached The Tovra4000]");
}

// Every note of why the editor is not online: " - [Offline Edit]", " - [Offline: ...]".
const QRegularExpression& offlineNote()
{
  static const QRegularExpression note(QStringLiteral(" - \\[Offline[^\\]]*\\]"));
  return note;
}

}  // namespace

QString TEditorWindowManager::withoutNotes(const QString& title) const
{
  QString name = title;
  name.remove(automixNote());
  name.remove(cableNote());
  name.remove(offlineNote());
  return name;
}

void TEditorWindowManager::showAutomixNote(QWidget* workspace, bool running, QString& savedTitle)
{
  showNote(workspace, automixNote(), running, &savedTitle);
}

void TEditorWindowManager::showCableNote(QWidget* workspace, bool shown)
{
  showNote(workspace, cableNote(), shown, nullptr);
}

void TEditorWindowManager::showOfflineNote(QWidget* workspace, const QString& before, const QString& now)
{
  const auto note = [](const QString& sentence) { return QStringLiteral(" - [%1]").arg(sentence); };
  if (!before.isEmpty())
    showNote(workspace, note(before), false, nullptr);
  if (!now.isEmpty())
    showNote(workspace, note(now), true, nullptr);
}
