#include "CompIMPNotificationSink.h"

#include "CompIMPInitialise.h"

CompIMPNotificationSink::CompIMPNotificationSink(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIMPNotificationSink::CompIMPNotificationSink");
  Init_CompIMPNotificationSink();
}

CompIMPNotificationSink::~CompIMPNotificationSink()
{
  COMPRINTF("CompIMPNotificationSink::~CompIMPNotificationSink");
}

CompIMPInitialise* CompIMPNotificationSink::outerComponent() const
{
  return dynamic_cast<CompIMPInitialise*>(outerUnknown());
}

HRESULT CompIMPNotificationSink::MPNotify(const tagMPMSG&)
{
  // The ports-changed notification is answered once the port object keeps port lists.
  return S_FALSE;
}
