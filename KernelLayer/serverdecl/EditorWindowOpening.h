// What the device server asks of the window manager to open its editor windows: opening or raising
// the window of an identifier, placed where a saved record says, and entering a window just made in
// the server's lists. The window manager lives above the server, with the windows it opens
// (WindowManager/); the server reaches it through this interface and its siblings (EditorWindowFrames.h,
// EditorWindowKinds.h, EditorChannelSelectors.h, EditorHostTitle.h, EditorMenus.h, EditorPrompts.h,
// EditorGestures.h, SavedEditorWindows.h) alone. The plug-in installs the window manager when it
// starts, as every test program does; until one is installed the server opens no window.
#pragma once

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

  // A new window the registry made enters the server's list (the second for an extra window) and
  // has its state followed.
  virtual void windowBorn(TMemAPIBasic& server, QWidget* window, bool extra) = 0;
};

// The stand-in while no window manager is installed: no window opens. A test that records what the
// server asks starts from it.
class TNoEditorWindowOpening : public IEditorWindowOpening {
public:
  QWidget* openEditor(TMemAPIBasic&, int, int, int*, int) override { return nullptr; }
  QWidget* openPlacedEditor(TMemAPIBasic&, int, const QRect*, int) override { return nullptr; }
  void windowBorn(TMemAPIBasic&, QWidget*, bool) override {}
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

}  // namespace NS_EditorWindows
