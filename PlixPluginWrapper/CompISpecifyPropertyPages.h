// The page list component: names the editor page's class.
#pragma once

#include "PlixPluginWrapper/ComponentBase.h"
#include "platform/com/PluginInterfaces.h"

class CompISpecifyPropertyPages : public TComponent<ISpecifyPropertyPages, CompISpecifyPropertyPages> {
public:
  static constexpr CFUUIDBytes kInterfaceId = makeUUIDBytes(0xB196B28B, 0xBAB4, 0x101A, 0xB69C, 0x00AA00341D07);

  CompISpecifyPropertyPages(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory);
  ~CompISpecifyPropertyPages() override;

  // One element from CoTaskMemAlloc holding the editor page's class; the host frees it.
  HRESULT GetPages(tagCAUUID* pages) override;

private:
  long Init_CompISpecifyPropertyPages() { return 0; }
};
