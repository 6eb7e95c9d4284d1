/*
 * Tells the host which property page the plug-in offers, as a list with the editor page's class as
 * its one entry.
 */
#include "PlixPluginWrapper/CompISpecifyPropertyPages.h"

#include "PlixPluginWrapper/ComponentIds.h"
#include "platform/com/ComMemory.h"

CompISpecifyPropertyPages::CompISpecifyPropertyPages(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompISpecifyPropertyPages::CompISpecifyPropertyPages");
  Init_CompISpecifyPropertyPages();
}

CompISpecifyPropertyPages::~CompISpecifyPropertyPages()
{
  COMPRINTF("CompISpecifyPropertyPages::~CompISpecifyPropertyPages");
}

HRESULT CompISpecifyPropertyPages::GetPages(tagCAUUID* pages)
{
  if (!pages)
    return E_OUTOFMEMORY;
  pages->cElems = 1;
  // Room for exactly the one element that cElems announces; a second page would need both changed,
  // and its identifier stored.
  pages->pElems = static_cast<CFUUIDBytes*>(CoTaskMemAlloc(sizeof(CFUUIDBytes)));
  if (!pages->pElems)
    return E_OUTOFMEMORY;
  *pages->pElems = kCompIPropertyPageGuid;
  return S_OK;
}
