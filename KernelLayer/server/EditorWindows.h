// What the device server asks of the window manager. The window manager lives above the server, with
// the windows it opens (WindowManager/); the server reaches it through this interface alone. The
// plug-in installs the window manager when it starts, as every test program does; until one is
// installed the server opens no window and asks the user nothing.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

class CHardwareWidget;
class ChannelGroup;
class Library;
class QContextMenuEvent;
class QDataStream;
class QMenu;
class QMenuBar;
class QObject;
class QRect;
class QWidget;
class TMemAPIBasic;

class IEditorWindows {
public:
  virtual ~IEditorWindows() = default;

  // Opens, raises or closes the window of an identifier (TMemAPIBasic::EEditorIdentifier) as the
  // command asks (NS_EditorWindows::kOpenOrRaise; any other is a window-control value). request: null for the
  // main window, else as the window registry reads it (a channel to select, or -v-1 for an extra
  // window of unit or channel v); unit: the effect unit of a unit editor (negative: the selected
  // one). The window, or null.
  virtual QWidget* openEditor(TMemAPIBasic& server, int identifier, int command, int* request, int unit) = 0;

  // Opens or raises the window of an identifier (1 to 20) and places its frame (null: where it
  // opens); the window or null.
  virtual QWidget* openPlacedEditor(TMemAPIBasic& server, int identifier, const QRect* frame, int unit) = 0;

  // What is done to the windows the registry made: a new window enters the server's list (the second
  // for an extra window) and has its state followed; showing, restoring and activating a window in
  // its workspace frame or dock window; closing one (with alsoDelete deleted once closed; false when
  // it refused), the active one, or all of them (keepLibrary: all but the library window).
  virtual void windowBorn(TMemAPIBasic& server, QWidget* window, bool extra) = 0;
  virtual void showEditorWindow(QWidget* window) = 0;
  virtual bool closeEditorWindow(QWidget* window, bool alsoDelete) = 0;
  virtual void closeActiveWindow(TMemAPIBasic& server) = 0;
  virtual void closeAllWindows(TMemAPIBasic& server, bool keepLibrary, bool alsoDelete) = 0;
  // The workspace's active window, or null; its scroll position back to the start.
  virtual QWidget* activeWindow(QWidget* workspace) const = 0;
  virtual void resetScrollPos(QWidget* workspace) = 0;

  // The saved windows: a record of every shown window into the stream, bottom-most first; and the
  // windows of records read back (four values a record) opened in that order.
  virtual void writeOpenWindowRecords(TMemAPIBasic& server, QDataStream& stream) = 0;
  virtual void reopenWindows(TMemAPIBasic& server, const QList<QVariant>& values) = 0;

  // The title of the host window around the workspace (empty without one), and the automix note
  // put into it (running) or taken out; savedTitle keeps the title without the note.
  virtual QString hostWindowTitle(QWidget* workspace) const = 0;
  virtual void showAutomixNote(QWidget* workspace, bool running, QString& savedTitle) = 0;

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
  QWidget* openPlacedEditor(TMemAPIBasic&, int, const QRect*, int) override { return nullptr; }
  void windowBorn(TMemAPIBasic&, QWidget*, bool) override {}
  void showEditorWindow(QWidget*) override {}
  bool closeEditorWindow(QWidget*, bool) override { return false; }
  void closeActiveWindow(TMemAPIBasic&) override {}
  void closeAllWindows(TMemAPIBasic&, bool, bool) override {}
  QWidget* activeWindow(QWidget*) const override { return nullptr; }
  void resetScrollPos(QWidget*) override {}
  void writeOpenWindowRecords(TMemAPIBasic&, QDataStream&) override {}
  void reopenWindows(TMemAPIBasic&, const QList<QVariant>&) override {}
  QString hostWindowTitle(QWidget*) const override { return {}; }
  void showAutomixNote(QWidget*, bool, QString&) override {}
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

// The command of an opener: open the window, or raise it when it is open. Any other command is the
// value of a window-control parameter, which the window's state turns into an open, a raise or a
// close.
constexpr int kOpenOrRaise = -1;

// The name of a window's notifier, the child that binds its window-control parameter.
constexpr const char* kNotifierName = "Morra Notifier Object";

// Puts the window manager in place for every server of the process; null withdraws it.
void install(IEditorWindows* windows);
// The installed window manager, else one that opens nothing and asks nothing.
IEditorWindows& windows();
// The stereo panel among the windows, or null.
QWidget* stereoPanel(const QList<QPointer<QWidget>>& list);

}  // namespace NS_EditorWindows
