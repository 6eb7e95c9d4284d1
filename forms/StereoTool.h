// The stereo tool: the console's master panel docked at a side of the editor's main window, outside
// the editor workspace, in a dock window captioned "Master" that accepts only the left and right
// edges. Closing the dock window deletes it with the tool. The tool keeps the main window's dock
// layout as its private view state.
#pragma once

#include "KernelLayer/document/PersistPrivateData.h"
#include "KernelLayer/values/ServerValues.h"
#include "forms/EditorWindowFlags.h"
#include "forms/StereoPanel.h"

#include <QByteArray>
#include <QDockWidget>
#include <QPointer>

class QMainWindow;

// The dock window of the stereo tool; hidden for good (closed, not floated, tabbed or minimised) it
// deletes itself, and the tool inside with it.
class CDockWindow : public QDockWidget {
  Q_OBJECT

public:
  CDockWindow();
  // 0 docked, 1 floating.
  int place() const { return isFloating() ? 1 : 0; }

public slots:
  void handle_visibilityChanged(bool bVisible);

private:
  // One posted call after a hide: still hidden, the dock window goes.
  static void deleteIfHidden_bridge(QObject* target);
};

// Lets the dock window be docked in the area (or not); a missing window or area changes nothing.
void setACD(CDockWindow* pDW, Qt::DockWidgetArea da, bool accept);

class StereoTool : public StereoPanel, public IPersistPrivateData {
  Q_OBJECT

public:
  // The panel only: postInitialize docks it.
  StereoTool(QWidget* parent, const char* name, WFlags f);

  // Binds the panel, then docks it at the right edge of the main window; only the first call.
  void postInitialize(TMemAPIBasic& server) override;

  // The size of the panel's frame.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The main window's dock layout; a layout handed back is restored one posted call later.
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;

  CDockWindow* dockWindow() const { return m_dw; }
  QMainWindow* mainWindow() const { return m_mainWindow; }
  // Reads the saved layout back into the main window while the dock window exists.
  void try2undock() const;

public slots:
  void setSoundMode(ESoundSelector mode);
  // Deletes the dock window at once, and the tool with it.
  void kill();

private:
  TMemAPIBasic* m_server = nullptr;
  QPointer<CDockWindow> m_dw;
  QMainWindow* m_mainWindow = nullptr;
  QByteArray m_savedLayout;
};

// The posted restore of a stereo tool's layout; another or a deleted target is ignored.
void undockit_bridge(QObject* target);
