// What the device server asks of the window manager about the kinds of window it treats apart: the
// stereo panel (docked outside the workspace) and the library window. The server reaches the window
// manager through this interface and its siblings alone (EditorWindowOpening.h names
// them); until a window
// manager is installed no window is of either kind.
#pragma once

#include <QList>
#include <QPointer>

class Library;
class QWidget;

class IEditorWindowKinds {
public:
  virtual ~IEditorWindowKinds() = default;

  // Whether the window is the stereo panel, the library window.
  virtual bool isStereoPanel(const QWidget* window) const = 0;
  virtual bool isLibraryWindow(const QWidget* window) const = 0;
  // The library window below the workspace, or null.
  virtual Library* libraryWindow(QWidget* workspace) const = 0;
  // The stereo panel stops before the windows close; the width of its place in its dock window (-1
  // outside one).
  virtual void stopStereoPanel(QWidget* panel) = 0;
  virtual int dockedWidth(const QWidget* panel) const = 0;
};

// The stand-in while no window manager is installed: no stereo panel, no library window.
class TNoEditorWindowKinds : public IEditorWindowKinds {
public:
  bool isStereoPanel(const QWidget*) const override { return false; }
  bool isLibraryWindow(const QWidget*) const override { return false; }
  Library* libraryWindow(QWidget*) const override { return nullptr; }
  void stopStereoPanel(QWidget*) override {}
  int dockedWidth(const QWidget*) const override { return -1; }
};

namespace NS_EditorWindows {

// Puts the window manager's kinds of window in place for every server of the process; null
// withdraws them.
void installKinds(IEditorWindowKinds* kinds);
// The installed kinds, else ones that find no window of either kind.
IEditorWindowKinds& kinds();
// The stereo panel among the windows, or null.
QWidget* stereoPanel(const QList<QPointer<QWidget>>& list);

}  // namespace NS_EditorWindows
