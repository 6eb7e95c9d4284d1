// The stereo tool: the console's master panel, which the window manager docks at a side of the
// editor's main window, outside the editor workspace (WindowManager/MasterDock.h). Closing the dock
// window deletes it with the tool. The tool keeps the place of its dock window (its edge, whether it
// floats, its frame) as its private view state.
#pragma once

#include "KernelLayer/document/DockPlacement.h"
#include "KernelLayer/document/PersistPrivateData.h"
#include "KernelLayer/values/ServerValues.h"
#include "forms/EditorWindowFlags.h"
#include "forms/StereoPanel.h"

#include <optional>

class QDockWidget;
class QMainWindow;

class StereoTool : public StereoPanel, public IPersistPrivateData {
  Q_OBJECT

public:
  // The panel only: the window manager docks it.
  StereoTool(QWidget* parent, const char* name, WFlags f);

  // Binds the panel and follows the server's sound mode; only the first call.
  void postInitialize(TMemAPIBasic& server) override;

  // The size of the panel's frame.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The dock window's place (KernelLayer/document/DockPlacement.h: its edge, whether it floats, its
  // frame), with the main window's layout beside it for the earlier versions. A place handed back
  // whole lays the dock out one posted call later, a floating frame brought onto a screen; a whole
  // record of an earlier version (a layout alone) loads and leaves the dock where it opened; any
  // other record is refused (E_FAIL) and changes nothing. The layout's bytes are never read. A save
  // made while a place handed back is still to be laid out keeps that place.
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;

  // The dock window around the tool and the main window it docks in; null before it is docked.
  QDockWidget* dockWindow() const;
  QMainWindow* mainWindow() const;
  // Lays the dock window out in its main window from the kept place, while it exists.
  void try2undock() const;

public slots:
  void setSoundMode(ESoundSelector mode);
  // Deletes the dock window at once, and the tool with it.
  void kill();

private:
  TMemAPIBasic* m_server = nullptr;
  std::optional<TDockPlacement> m_savedPlacement;
  // A place handed back and not laid out yet (a quit may come before the posted call).
  mutable bool m_placementPending = false;
};

// The posted laying out of a stereo tool's dock window; another or a deleted target is ignored.
void undockit_bridge(QObject* target);
