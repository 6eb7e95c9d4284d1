// The editor page component: the host hands it a window, and the plug-in fills it with its user
// interface.
//
// Its frame: the page site, the owner, the page information and the size. Building the user
// interface in the host's window joins it with the editor windows.
#pragma once

#include "ComponentBase.h"
#include "TCOMPtr.h"
#include "com/HostInterfaces.h"
#include "com/PluginInterfaces.h"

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

  void removeUI();
  CompIMPInitialise* owner() const;
  IPropertyPageSite* pageSite() const { return m_site; }

private:
  long Init_CompIPropertyPage();

  QPointer<QMdiArea> m_workspace;
  QPointer<QMainWindow> m_mainWindow;
  TCOMPtr<CompIMPInitialise> m_owner;
  IPropertyPageSite* m_site = nullptr;
};
