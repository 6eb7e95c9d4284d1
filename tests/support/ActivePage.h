// The host's window with the editor page of the host's plug-in instance active in it, as the
// stand-in host shows it.
#pragma once

#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "platform/carbon/NativeWindow.h"
#include "platform/com/PluginInterfaces.h"
#include "support/HostWithSimulator.h"
#include "support/PageRect.h"

// The host's window with the editor page of the host's plug-in instance active in it.
class ActivePage {
public:
  explicit ActivePage(HostWithSimulator& host)
  {
    const Rect bounds{30, 20, 746, 1016};
    CreateNewWindow(&bounds, &m_window);
    m_page = dynamic_cast<CompIPropertyPage*>(createByType(IID_IPropertyPage));
    IUnknown* objects[] = {static_cast<IMPInitialise*>(host.outer())};
    m_page->SetObjects(1, objects);
    m_activated = m_page->Activate(reinterpret_cast<void**>(m_window), &kPageRect, false) == S_OK;
  }
  ~ActivePage()
  {
    m_page->Deactivate();
    m_page->Release();
    DisposeWindow(m_window);
  }
  bool activated() const { return m_activated; }
  WindowRef window() const { return m_window; }
  CompIPropertyPage* page() const { return m_page; }

private:
  static IUnknown* createByType(const CFUUIDBytes& type)
  {
    CFUUIDRef id = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, type);
    auto* unknown = static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, id));
    CFRelease(id);
    return unknown;
  }

  WindowRef m_window = 0;
  CompIPropertyPage* m_page = nullptr;
  bool m_activated = false;
};
