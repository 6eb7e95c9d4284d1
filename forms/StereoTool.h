// The stereo tool: the console's master panel, which the window manager docks at a side of the
// editor's main window, outside the editor workspace (WindowManager/MasterDock.h). Closing the dock
// window deletes it with the tool. The tool keeps the main window's dock layout as its private view
// state.
#pragma once

#include "KernelLayer/document/PersistPrivateData.h"
#include "KernelLayer/values/ServerValues.h"
#include "forms/EditorWindowFlags.h"
#include "forms/StereoPanel.h"

#include <QByteArray>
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

  // The main window's dock layout with its length and check sum (KernelLayer/document/CheckedLayout.h);
  // a layout handed back whole is restored one posted call later, any other record is refused
  // (E_FAIL) and changes nothing.
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;

  // The dock window around the tool and the main window it docks in; null before it is docked.
  QDockWidget* dockWindow() const;
  QMainWindow* mainWindow() const;
  // Reads the saved layout back into the main window while the dock window exists.
  void try2undock() const;

public slots:
  void setSoundMode(ESoundSelector mode);
  // Deletes the dock window at once, and the tool with it.
  void kill();

private:
  TMemAPIBasic* m_server = nullptr;
  QByteArray m_savedLayout;
};

// The posted restore of a stereo tool's layout; another or a deleted target is ignored.
void undockit_bridge(QObject* target);
