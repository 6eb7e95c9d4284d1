// What the device server asks of the window manager. The window manager lives above the server, with
// the windows it opens (WindowManager/); the server reaches it through this interface alone. The
// plug-in installs the window manager when it starts, as every test program does; until one is
// installed the server opens no window and asks the user nothing.
#pragma once

#include <QList>
#include <QPointer>

class CHardwareWidget;
class ChannelGroup;
class Library;
class QContextMenuEvent;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class TMemAPIBasic;

class IEditorWindows {
public:
  virtual ~IEditorWindows() = default;

  // Opens, raises or closes the window of an identifier (TMemAPIBasic::EEditorIdentifier) as the
  // command asks (-1 opens or raises; any other is a window-control value). request: null for the
  // main window, else as the window registry reads it (a channel to select, or -v-1 for an extra
  // window of unit or channel v); unit: the effect unit of a unit editor (negative: the selected
  // one). The window, or null.
  virtual QWidget* openEditor(TMemAPIBasic& server, int identifier, int command, int* request, int unit) = 0;

  // The kinds of window the server treats apart: the stereo panel (docked outside the workspace)
  // and the library window.
  virtual bool isStereoPanel(const QWidget* window) const = 0;
  virtual bool isLibraryWindow(const QWidget* window) const = 0;
  // The library window below the workspace, or null.
  virtual Library* libraryWindow(QWidget* workspace) const = 0;
  // The open library window settles its file; true when the user keeps the window open.
  virtual bool settleLibraryFile(Library* library, bool closing) = 0;
  // The stereo panel stops before the windows close; the width of its place in its dock window (-1
  // outside one).
  virtual void stopStereoPanel(QWidget* panel) = 0;
  virtual int dockedWidth(const QWidget* panel) const = 0;

  // The first channel selector at any depth below the widget, or null; an extra window's selector
  // is shown unconnected.
  virtual CHardwareWidget* channelSelector(QWidget* widget) const = 0;
  virtual void showUnconnected(CHardwareWidget* selector) = 0;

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

  // The windows of the gestures: the channel group of an object (its descendant of the group's
  // unique name, else itself or its nearest group ancestor) and the channel context menu of a right
  // click (true when the click is consumed).
  virtual ChannelGroup* findChannelGroup(QObject* object) const = 0;
  virtual bool runChannelContextMenu(TMemAPIBasic& server, QObject* object, QContextMenuEvent* event) = 0;
};

// The stand-in while no window manager is installed: no window opens, no question is asked. A test
// that records what the server asks starts from it.
class TNoEditorWindows : public IEditorWindows {
public:
  QWidget* openEditor(TMemAPIBasic&, int, int, int*, int) override { return nullptr; }
  bool isStereoPanel(const QWidget*) const override { return false; }
  bool isLibraryWindow(const QWidget*) const override { return false; }
  Library* libraryWindow(QWidget*) const override { return nullptr; }
  bool settleLibraryFile(Library*, bool) override { return false; }
  void stopStereoPanel(QWidget*) override {}
  int dockedWidth(const QWidget*) const override { return -1; }
  CHardwareWidget* channelSelector(QWidget*) const override { return nullptr; }
  void showUnconnected(CHardwareWidget*) override {}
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
  ChannelGroup* findChannelGroup(QObject*) const override { return nullptr; }
  bool runChannelContextMenu(TMemAPIBasic&, QObject*, QContextMenuEvent*) override { return false; }
};

namespace NS_EditorWindows {

// The name of a window's notifier, the child that binds its window-control parameter.
constexpr const char* kNotifierName = "Morra Notifier Object";

// Puts the window manager in place for every server of the process; null withdraws it.
void install(IEditorWindows* windows);
// The installed window manager, else one that opens nothing and asks nothing.
IEditorWindows& windows();
// The stereo panel among the windows, or null.
QWidget* stereoPanel(const QList<QPointer<QWidget>>& list);

}  // namespace NS_EditorWindows
