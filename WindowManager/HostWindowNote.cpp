// What the server shows in the host window: the automix note in its title (" - [Automix Is
// Running]" while the device plays an automix back online), the cable note (" - [Edits May Not
// Have Reached The Tovra4000]" once the cable failed or an edit was made offline, until a
// synchronisation ends done), while the editor is not online why (" - [Offline: ...]"), online
// with edits made offline that they have not reached the device (" - [Online: ...]"), and for a
// moment that a synchronisation is done (" - [Synchronization done: ...]").
#include "WindowManager/EditorWindowManager.h"

#include "WindowManager/HostWindowTitle.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Changes the title around the workspace (the host's native window's, where the workspace lies in
// one) as the edit gives it; an empty title is left alone.
template <class Edit>
void editTitle(QWidget* workspace, Edit&& edit)
{
  QWidget* top = workspace ? workspace->window() : nullptr;
  if (!top)
    return;
  // The wrapper of the host's native window around the workspace, if there is one.
  IHostWindowTitle* wrapper = IHostWindowTitle::around(workspace);
  QString title = wrapper ? wrapper->hostWindowTitle() : top->windowTitle();
  if (title.isEmpty())
    return;
  edit(title);
  if (wrapper)
    wrapper->setHostWindowTitle(title);
  else
    top->setWindowTitle(title);
}

// Puts the note at the end of the title around the workspace (shown) or takes it out; the title
// without the automix note is kept in savedTitle when one is given.
void showNote(QWidget* workspace, const QString& note, bool shown, QString* savedTitle)
{
  editTitle(workspace, [&](QString& title) {
    if (shown) {
      if (!title.contains(note))
        title += note;
    } else {
      title.remove(note);
      if (savedTitle && savedTitle->isEmpty())
        *savedTitle = title;
    }
  });
}

QString automixNote()
{
  return QCoreApplication::translate("TMemAPIBasic", " - [Automix Is Running]");
}

QString cableNote()
{
  return QCoreApplication::translate("TMemAPIBasic", " - [Edits May Not Have Reached The Tovra4000]");
}

// Every note of the online state and of a job's end: " - [Offline Edit]", " - [Offline: ...]",
// " - [Online: ...]", " - [Synchronization done: ...]".
const QRegularExpression& stateNote()
{
  static const QRegularExpression note(QStringLiteral(" - \\[(Offline|Online:|Synchronization done)[^\\]]*\\]"));
  return note;
}

// The sentence as a note; nothing for none.
QString noteOf(const QString& sentence)
{
  return sentence.isEmpty() ? QString() : QStringLiteral(" - [%1]").arg(sentence);
}

// The note of the sentence now in the place of the one before, so that the notes keep their order
// in the title; at the end where there was none. A note that says again what the one before said
// stays where it is.
void replaceNote(QWidget* workspace, const QString& before, const QString& now)
{
  editTitle(workspace, [&](QString& title) {
    const QString old = noteOf(before);
    const QString note = noteOf(now);
    const qsizetype at = old.isEmpty() || old == note ? -1 : title.indexOf(old);
    if (at >= 0)
      title.replace(at, old.size(), title.contains(note) ? QString() : note);
    else if (!note.isEmpty() && !title.contains(note))
      title += note;
  });
}

}  // namespace

QString TEditorWindowManager::withoutNotes(const QString& title) const
{
  QString name = title;
  name.remove(automixNote());
  name.remove(cableNote());
  name.remove(stateNote());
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
  replaceNote(workspace, before, now);
}

void TEditorWindowManager::showJobNote(QWidget* workspace, const QString& before, const QString& now)
{
  replaceNote(workspace, before, now);
}
