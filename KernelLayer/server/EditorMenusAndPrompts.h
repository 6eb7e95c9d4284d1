// What the device server asks of the window manager about the host window and the user: the host
// window's title, its menus and their commands, the questions and dialogs, and the gestures over the
// console's windows. The server reaches the window manager through this interface and its two
// siblings (EditorWindowOpening.h, SavedEditorWindows.h) alone; until a window manager is installed
// the server fills no menu and asks the user nothing.
#pragma once

#include <QString>

class ChannelGroup;
class Library;
class QContextMenuEvent;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class TMemAPIBasic;

class IEditorMenusAndPrompts {
public:
  virtual ~IEditorMenusAndPrompts() = default;

  // The title of the host window around the workspace (empty without one), and the automix note
  // put into it (running) or taken out; savedTitle keeps the title without the note.
  virtual QString hostWindowTitle(QWidget* workspace) const = 0;
  virtual void showAutomixNote(QWidget* workspace, bool running, QString& savedTitle) = 0;

  // The menus of the host window's menu bar, and their commands.
  virtual void insertMenuBarElements(TMemAPIBasic& server, QWidget* workspace, QMenuBar* menuBar) = 0;
  virtual void windowsMenuActivated(TMemAPIBasic& server) = 0;
  virtual void syncMenuActivated(TMemAPIBasic& server) = 0;
  virtual void setEditMenuEnabled(TMemAPIBasic& server) = 0;
  virtual void populateViewMenu(TMemAPIBasic& server, ChannelGroup* group, QMenu* menu) = 0;
  virtual void changeLayer(TMemAPIBasic& server, int section) = 0;
  virtual void viewMenuActivated(TMemAPIBasic& server) = 0;
  virtual void effectMenuActivated(TMemAPIBasic& server) = 0;
  virtual void doHelp(TMemAPIBasic& server) = 0;
  virtual void doAbout(TMemAPIBasic& server) = 0;

  // The questions the server asks the user: the setup dialogs, the synchronisation prompt and the
  // pairing dialog (GUI thread).
  virtual void askUser2systemSetup(TMemAPIBasic& server) = 0;
  virtual void askUser2consoleSetup(TMemAPIBasic& server) = 0;
  virtual void askUser2sync(TMemAPIBasic& server) = 0;
  virtual void doPairingDialog(TMemAPIBasic& server, int channel, QWidget* parent) = 0;
  // The open library window settles its file; true when the user keeps the window open.
  virtual bool settleLibraryFile(Library* library, bool closing) = 0;

  // The windows of the gestures: the channel group of an object (its descendant of the group's
  // unique name, else itself or its nearest group ancestor) and the channel context menu of a right
  // click (true when the click is consumed).
  virtual ChannelGroup* findChannelGroup(QObject* object) const = 0;
  virtual bool runChannelContextMenu(TMemAPIBasic& server, QObject* object, QContextMenuEvent* event) = 0;
};

// The stand-in while no window manager is installed: no menu is filled, no question is asked. A
// test that records what the server asks starts from it.
class TNoEditorMenusAndPrompts : public IEditorMenusAndPrompts {
public:
  QString hostWindowTitle(QWidget*) const override { return {}; }
  void showAutomixNote(QWidget*, bool, QString&) override {}
  void insertMenuBarElements(TMemAPIBasic&, QWidget*, QMenuBar*) override {}
  void windowsMenuActivated(TMemAPIBasic&) override {}
  void syncMenuActivated(TMemAPIBasic&) override {}
  void setEditMenuEnabled(TMemAPIBasic&) override {}
  void populateViewMenu(TMemAPIBasic&, ChannelGroup*, QMenu*) override {}
  void changeLayer(TMemAPIBasic&, int) override {}
  void viewMenuActivated(TMemAPIBasic&) override {}
  void effectMenuActivated(TMemAPIBasic&) override {}
  void doHelp(TMemAPIBasic&) override {}
  void doAbout(TMemAPIBasic&) override {}
  void askUser2systemSetup(TMemAPIBasic&) override {}
  void askUser2consoleSetup(TMemAPIBasic&) override {}
  void askUser2sync(TMemAPIBasic&) override {}
  void doPairingDialog(TMemAPIBasic&, int, QWidget*) override {}
  bool settleLibraryFile(Library*, bool) override { return false; }
  ChannelGroup* findChannelGroup(QObject*) const override { return nullptr; }
  bool runChannelContextMenu(TMemAPIBasic&, QObject*, QContextMenuEvent*) override { return false; }
};

namespace NS_EditorWindows {

// Puts the window manager's menus and prompts in place for every server of the process; null
// withdraws them.
void installMenusAndPrompts(IEditorMenusAndPrompts* menus);
// The installed menus and prompts, else ones that fill nothing and ask nothing.
IEditorMenusAndPrompts& menusAndPrompts();

}  // namespace NS_EditorWindows
