// What the device server asks of the window manager about the host window's menus: putting them
// into the menu bar, and their commands. The server reaches the window manager through this
// interface and its siblings alone (EditorWindowOpening.h names them); until a window manager is
// installed the server fills no menu.
#pragma once

class ChannelGroup;
class QMenu;
class QMenuBar;
class QWidget;
class TMemAPIBasic;

class IEditorMenus {
public:
  virtual ~IEditorMenus() = default;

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
};

// The stand-in while no window manager is installed: no menu is filled. A test that records what
// the server asks starts from it.
class TNoEditorMenus : public IEditorMenus {
public:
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
};

namespace NS_EditorWindows {

// Puts the window manager's menus in place for every server of the process; null withdraws them.
void installMenus(IEditorMenus* menus);
// The installed menus, else ones that fill nothing.
IEditorMenus& menus();

}  // namespace NS_EditorWindows
