// The least forms of the console windows: the channel selector, the graphic-EQ editor, the
// surround editor, the meter window and the selected-channel window.
#pragma once

#include "EditorWindowFlags.h"

#include <QPointer>
#include <QWidget>

class TMemAPIBasic;

// The channel selector of a console window.
class CHardwareWidget : public QWidget {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  explicit CHardwareWidget(QWidget* parent = nullptr, const char* name = nullptr);

  // The server whose console channel the selector selects.
  void setServer(TMemAPIBasic* server);
  TMemAPIBasic* server() const;
  // A selector limited to inputs takes channels 0 to 39 only, any other 0 to 57.
  void setInputsOnly(bool inputsOnly) { m_inputsOnly = inputsOnly; }
  // The channel the selector stands on: its own when it is locked and has one, else the server's
  // selected channel (0 without a server).
  int currentChannel() const;
  // Moves the selector to console channel ch (ignored outside its range and when it stands there
  // already); off the GUI thread the move is carried to the GUI thread. With a server the channel
  // is stored, selected on the console when connected and not locked, and announced.
  void changeChannel(int ch);

  // A locked selector stays on its channel.
  void setLocked(bool locked) { m_locked = locked; }
  bool locked() const { return m_locked; }
  // Whether the selector follows the console's selected channel and the online signal.
  void setConnectionState(bool on) { m_connected = on && !m_locked; }
  bool connectionState() const { return m_connected; }

signals:
  void channelChanged(int channel);

private:
  QPointer<TMemAPIBasic> m_server;
  bool m_locked = false;
  bool m_connected = true;
  bool m_inputsOnly = false;
  int m_channel = -1;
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
