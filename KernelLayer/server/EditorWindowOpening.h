// What the device server asks of the window manager about the editor windows themselves: opening,
// raising and placing them, following, showing and closing them, and the kinds of window it treats
// apart. The window manager lives above the server, with the windows it opens (WindowManager/); the
// server reaches it through this interface and its siblings (EditorHostTitle.h, EditorMenus.h,
// EditorPrompts.h, EditorGestures.h, SavedEditorWindows.h) alone. The plug-in installs the window manager when it
// starts, as every test program does; until one is installed the server opens no window.
#pragma once

#include <QList>
#include <QPointer>

class CHardwareWidget;
class Library;
class QRect;
class QWidget;
class TMemAPIBasic;

class IEditorWindowOpening {
public:
  virtual ~IEditorWindowOpening() = default;

  // Opens, raises or closes the window of an identifier (TMemAPIBasic::EEditorIdentifier) as the
  // command asks (NS_EditorWindows::kOpenOrRaise; any other is a window-control value). request: null
  // for the main window, else as the window registry reads it (a channel to select, or -v-1 for an
  // extra window of unit or channel v); unit: the effect unit of a unit editor (negative: the
  // selected one). The window, or null.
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

  // The kinds of window the server treats apart: the stereo panel (docked outside the workspace)
  // and the library window.
  virtual bool isStereoPanel(const QWidget* window) const = 0;
  virtual bool isLibraryWindow(const QWidget* window) const = 0;
  // The library window below the workspace, or null.
  virtual Library* libraryWindow(QWidget* workspace) const = 0;
  // The stereo panel stops before the windows close; the width of its place in its dock window (-1
  // outside one).
  virtual void stopStereoPanel(QWidget* panel) = 0;
  virtual int dockedWidth(const QWidget* panel) const = 0;

  // The first channel selector at any depth below the widget, or null; an extra window's selector
  // is shown unconnected.
  virtual CHardwareWidget* channelSelector(QWidget* widget) const = 0;
  virtual void showUnconnected(CHardwareWidget* selector) = 0;
};

// The stand-in while no window manager is installed: no window opens. A test that records what the
// server asks starts from it.
class TNoEditorWindowOpening : public IEditorWindowOpening {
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
  bool isStereoPanel(const QWidget*) const override { return false; }
  bool isLibraryWindow(const QWidget*) const override { return false; }
  Library* libraryWindow(QWidget*) const override { return nullptr; }
  void stopStereoPanel(QWidget*) override {}
  int dockedWidth(const QWidget*) const override { return -1; }
  CHardwareWidget* channelSelector(QWidget*) const override { return nullptr; }
  void showUnconnected(CHardwareWidget*) override {}
};

namespace NS_EditorWindows {

// The command of an opener: open the window, or raise it when it is open. Any other command is the
// value of a window-control parameter, which the window's state turns into an open, a raise or a
// close.
constexpr int kOpenOrRaise = -1;

// The name of a window's notifier, the child that binds its window-control parameter.
constexpr const char* kNotifierName = "Morra Notifier Object";

// Puts the window manager's opening in place for every server of the process; null withdraws it.
void installOpening(IEditorWindowOpening* opening);
// The installed opening, else one that opens nothing.
IEditorWindowOpening& opening();
// The stereo panel among the windows, or null.
QWidget* stereoPanel(const QList<QPointer<QWidget>>& list);

}  // namespace NS_EditorWindows
