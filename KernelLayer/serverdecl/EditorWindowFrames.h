// What the device server asks of the window manager about the windows it opened: showing, restoring
// and activating a window in its workspace frame or dock window, closing one, the active one or all
// of them, and the workspace's active window and scroll position. The server reaches the window
// manager through this interface and its siblings alone (EditorWindowOpening.h names
// them); until a window
// manager is installed nothing is shown or closed.
#pragma once

class QWidget;
class TMemAPIBasic;

class IEditorWindowFrames {
public:
  virtual ~IEditorWindowFrames() = default;

  // Shows, restores and activates a window in its workspace frame or dock window; closes one (with
  // alsoDelete deleted once closed; false when it refused), the active one, or all of them
  // (keepLibrary: all but the library window).
  virtual void showEditorWindow(QWidget* window) = 0;
  virtual bool closeEditorWindow(QWidget* window, bool alsoDelete) = 0;
  virtual void closeActiveWindow(TMemAPIBasic& server) = 0;
  virtual void closeAllWindows(TMemAPIBasic& server, bool keepLibrary, bool alsoDelete) = 0;
  // The workspace's active window, or null; its scroll position back to the start.
  virtual QWidget* activeWindow(QWidget* workspace) const = 0;
  virtual void resetScrollPos(QWidget* workspace) = 0;
};

// The stand-in while no window manager is installed: nothing is shown, closed or active.
class TNoEditorWindowFrames : public IEditorWindowFrames {
public:
  void showEditorWindow(QWidget*) override {}
  bool closeEditorWindow(QWidget*, bool) override { return false; }
  void closeActiveWindow(TMemAPIBasic&) override {}
  void closeAllWindows(TMemAPIBasic&, bool, bool) override {}
  QWidget* activeWindow(QWidget*) const override { return nullptr; }
  void resetScrollPos(QWidget*) override {}
};

namespace NS_EditorWindows {

// Puts the window manager's frames in place for every server of the process; null withdraws them.
void installFrames(IEditorWindowFrames* frames);
// The installed frames, else ones that show and close nothing.
IEditorWindowFrames& frames();

}  // namespace NS_EditorWindows
