// What the device server asks of the window manager about the host window's title: the title around
// the workspace, and the automix note put into it while an automix runs. The server reaches the
// window manager through this interface and its siblings alone (EditorWindowOpening.h names them);
// until a window manager is installed the title is empty and no note is shown.
#pragma once

#include <QString>

class QWidget;

class IEditorHostTitle {
public:
  virtual ~IEditorHostTitle() = default;

  // The title of the host window around the workspace (empty without one), and the automix note
  // put into it (running) or taken out; savedTitle keeps the title without the note.
  virtual QString hostWindowTitle(QWidget* workspace) const = 0;
  virtual void showAutomixNote(QWidget* workspace, bool running, QString& savedTitle) = 0;
  // The cable note put into the title (shown) or taken out: edits may not have reached the device.
  virtual void showCableNote(QWidget* /*workspace*/, bool /*shown*/) {}
  // The note of why the editor is not online (a sentence, empty for none) in place of the one
  // shown before.
  virtual void showOfflineNote(QWidget* /*workspace*/, const QString& /*before*/, const QString& /*now*/) {}
  // The note that a job has ended (a sentence, empty for none) in place of the one shown before.
  virtual void showJobNote(QWidget* /*workspace*/, const QString& /*before*/, const QString& /*now*/) {}
  // The title without the notes the editor puts into it (what names the editor's component).
  virtual QString withoutNotes(const QString& title) const { return title; }
};

// The stand-in while no window manager is installed: no title, no note.
class TNoEditorHostTitle : public IEditorHostTitle {
public:
  QString hostWindowTitle(QWidget*) const override { return {}; }
  void showAutomixNote(QWidget*, bool, QString&) override {}
};

namespace NS_EditorWindows {

// Puts the window manager's host title in place for every server of the process; null withdraws it.
void installHostTitle(IEditorHostTitle* title);
// The installed host title, else one that has no title.
IEditorHostTitle& hostTitle();

}  // namespace NS_EditorWindows
