/*
 * Ties a page to a marshalling block; marshall later recovers the page from the block, detaches it
 * and completes the block.
 */
#include "PlixPluginWrapper/PageMarshallBlocks.h"

#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "platform/diagnostics/SystemAssert.h"

IPropertyPage_detachUI_params::IPropertyPage_detachUI_params(CompIPropertyPage* page)
    : TSimpleMarshaller(static_cast<IPropertyPage*>(page))
{
  setAsynchronous(false);
}

CompIPropertyPage* IPropertyPage_detachUI_params::target() const
{
  return dynamic_cast<CompIPropertyPage*>(targetUnknown());
}

void IPropertyPage_detachUI_params::marshall(QObject* object)
{
  auto* block = dynamic_cast<IPropertyPage_detachUI_params*>(object);
  if (!SYS_ASSERT(block, "xThis"))
    return;
  if (CompIPropertyPage* page = block->target())
    page->detachUI();
  // Set before the release, which lets the waiting thread read it; a block without a page
  // completes too.
  block->setStatus(S_OK);
  block->releaseWaitCondition();
}
