// The least forms of the console windows: the channel selector, the graphic-EQ editor, the
// surround editor, the meter window and the selected-channel window.
#pragma once

#include "EditorWindowFlags.h"

#include <QWidget>

class TMemAPIBasic;

// The channel selector of a console window.
class CHardwareWidget : public QWidget {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  explicit CHardwareWidget(QWidget* parent = nullptr, const char* name = nullptr);

  // A locked selector stays on its channel.
  void setLocked(bool locked) { m_locked = locked; }
  bool locked() const { return m_locked; }
  // Whether the selector follows the console's selected channel and the online signal.
  void setConnectionState(bool on) { m_connected = on && !m_locked; }
  bool connectionState() const { return m_connected; }

private:
  bool m_locked = false;
  bool m_connected = true;
};

// Base of the least console forms: the window form constructor and the binding hook.
class CLeastConsoleForm : public QWidget {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  CLeastConsoleForm(QWidget* parent, const char* name, WFlags flags);
  virtual void postInitialize(TMemAPIBasic& server) { m_server = &server; }
  TMemAPIBasic* server() const { return m_server; }

private:
  TMemAPIBasic* m_server = nullptr;
};

class GEQCurve : public CLeastConsoleForm {
  Q_OBJECT

public:
  using CLeastConsoleForm::CLeastConsoleForm;
};

class SurroundEditor : public CLeastConsoleForm {
  Q_OBJECT

public:
  using CLeastConsoleForm::CLeastConsoleForm;
};

class SelectedChannel : public CLeastConsoleForm {
  Q_OBJECT

public:
  using CLeastConsoleForm::CLeastConsoleForm;
};

class BRASK9KMeterWindow : public CLeastConsoleForm {
  Q_OBJECT

public:
  static constexpr int kTabs = 5;
  using CLeastConsoleForm::CLeastConsoleForm;
  int currentTab() const { return m_currentTab; }
  // Switches to tab page i when 0 <= i < 5 and i is not the current tab.
  virtual void tabChanged(int tab);

signals:
  void changeTab(int tab);

private:
  int m_currentTab = 0;
};
