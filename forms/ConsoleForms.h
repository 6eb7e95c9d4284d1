// The least forms of the console windows: the channel selector, the graphic-EQ editor, the
// surround editor and the meter window.
#pragma once

#include "CHardwareWidget.h"
#include "EditorWindowFlags.h"

#include <QPointer>
#include <QWidget>

class TMemAPIBasic;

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

class SurroundEditor : public CLeastConsoleForm, public IChannelRebindTarget {
  Q_OBJECT

public:
  using CLeastConsoleForm::CLeastConsoleForm;
  // Re-binds every bound object of the window to the channel its selector moved to.
  void rebindToChannel(int channel) override;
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
