// What the device server asks of the window manager about the user's answers: the setup dialogs,
// the synchronisation prompt, the pairing dialog and the library window's file. The server reaches
// the window manager through this interface and its siblings alone (EditorWindowOpening.h names
// them); until a window manager is installed the server asks the user nothing.
#pragma once

class Library;
class QWidget;
class TMemAPIBasic;

class IEditorPrompts {
public:
  virtual ~IEditorPrompts() = default;

  // The questions the server asks the user: the setup dialogs, the synchronisation prompt and the
  // pairing dialog (GUI thread).
  virtual void askUser2systemSetup(TMemAPIBasic& server) = 0;
  virtual void askUser2consoleSetup(TMemAPIBasic& server) = 0;
  virtual void askUser2sync(TMemAPIBasic& server) = 0;
  virtual void doPairingDialog(TMemAPIBasic& server, int channel, QWidget* parent) = 0;
  // The open library window settles its file; true when the user keeps the window open.
  virtual bool settleLibraryFile(Library* library, bool closing) = 0;
};

// The stand-in while no window manager is installed: no question is asked. A test that records
// what the server asks starts from it.
class TNoEditorPrompts : public IEditorPrompts {
public:
  void askUser2systemSetup(TMemAPIBasic&) override {}
  void askUser2consoleSetup(TMemAPIBasic&) override {}
  void askUser2sync(TMemAPIBasic&) override {}
  void doPairingDialog(TMemAPIBasic&, int, QWidget*) override {}
  bool settleLibraryFile(Library*, bool) override { return false; }
};

namespace NS_EditorWindows {

// Puts the window manager's prompts in place for every server of the process; null withdraws them.
void installPrompts(IEditorPrompts* prompts);
// The installed prompts, else ones that ask nothing.
IEditorPrompts& prompts();

}  // namespace NS_EditorWindows
