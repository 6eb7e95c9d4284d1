// The least forms of the master stereo panel, the stereo tool and the dock window that holds it in
// the host's main window.
#pragma once

#include "EditorWindowFlags.h"
#include "PersistPrivateData.h"

#include <QDockWidget>
#include <QPointer>
#include <QWidget>

class TMemAPIBasic;

class StereoPanel : public QWidget {
  Q_OBJECT

public:
  explicit StereoPanel(QWidget* parent = nullptr) : QWidget(parent) {}
};

// The dock window of the stereo tool; it deletes itself (and the tool) when hidden.
class CDockWindow : public QDockWidget {
  Q_OBJECT

public:
  explicit CDockWindow(QWidget* parent);
  // 0 docked, 1 floating.
  int place() const { return isFloating() ? 1 : 0; }

protected:
  void hideEvent(QHideEvent* event) override;
};

class StereoTool : public StereoPanel, public IPersistPrivateData {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  // Lives in a new dock window of the main window around the parent (a floating one without).
  StereoTool(QWidget* parent, const char* name, WFlags flags);

  virtual void postInitialize(TMemAPIBasic& server) { m_server = &server; }
  // Deletes the dock window, and the tool with it.
  void kill();
  CDockWindow* dockWindow() const { return m_dock; }

  // The main window's dock layout; restored later on the GUI thread.
  int ppd_save(QVariant& data) override;
  int ppd_load(const QVariant& data) override;

private:
  TMemAPIBasic* m_server = nullptr;
  QPointer<CDockWindow> m_dock;
};
