// The editor page component: the host hands it a window, and the plug-in fills it with its user
// interface: a toolkit main window around the host's window (or the host's own toolkit main
// window), the editor workspace in it, the editor's menus in its menu bar, and the editor windows.
//
// Every window operation runs on the GUI thread; a host call that arrives on another thread is
// carried there.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "PlixPluginWrapper/TCOMPtr.h"
#include "platform/com/HostInterfaces.h"
#include "platform/com/PluginInterfaces.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

class CompIMPInitialise;

class CompIPropertyPage : public TComponent<IPropertyPage, CompIPropertyPage> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0xB196B28D, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);

  CompIPropertyPage(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompIPropertyPage() override;

  HRESULT SetPageSite(IPropertyPageSite* site) override;
  // parent: the host window's id (a native window id, or a toolkit window's id).
  HRESULT Activate(void** parent, const tagRECT* rect, bool modal) override;
  HRESULT Deactivate() override;
  HRESULT GetPageInfo(tagPROPPAGEINFO* info) override;
  HRESULT SetObjects(ULONG count, IUnknown** objects) override;
  HRESULT Show(unsigned int command) override;
  HRESULT Move(const tagRECT* rect) override;
  HRESULT IsPageDirty() override;
  HRESULT Apply() override;
  HRESULT Help(const unsigned short* helpDirectory) override;
  HRESULT TranslateAccelerator(void** message) override;

  // Takes the user interface down.
  void removeUI();
  // On the GUI thread, for a host thread that is about to let its window go: records the open
  // editor windows, lets the server ask about unsaved work, hides the wrapper and detaches it from
  // the host's window.
  void detachUI();
  CompIMPInitialise* owner() const;
  IPropertyPageSite* pageSite() const { return m_site; }
  QMdiArea* workspace() const { return m_workspace.data(); }
  QMainWindow* mainWindow() const { return m_mainWindow.data(); }

private:
  long Init_CompIPropertyPage();
  void buildUI(void** parent, const tagRECT& rect);

  QPointer<QMdiArea> m_workspace;
  QPointer<QMainWindow> m_mainWindow;
  TCOMPtr<CompIMPInitialise> m_owner;
  IPropertyPageSite* m_site = nullptr;
};

// Run on the GUI thread through a posted call: the server's default editor windows.
void createDefaultWindow_bridge(QObject* server);
// Runs the dialog whose command TOVRA_OPEN_DIALOG names (nothing for any other text).
void openRequestedDialog_bridge(QObject* server);
