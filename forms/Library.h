// The least form of the library window: its tabs, its binding and the close its file list may veto.
#pragma once

#include "EditorWindowFlags.h"

#include <QWidget>

class TMemAPIBasic;

class Library : public QWidget {
  Q_OBJECT

public:
  static constexpr bool kLeastForm = true;
  Library(QWidget* parent, const char* name, WFlags flags);

  void postInitialize(TMemAPIBasic& server);
  // Shows the tab and stores it as the current tab.
  virtual void changeTab(int tab);
  int currentTab() const { return m_currentTab; }

  // True when the library file list vetoes closing (its unsaved file stays open).
  virtual bool checkForFileAbort(bool quiet);

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  TMemAPIBasic* m_server = nullptr;
  int m_currentTab = 0;
};
