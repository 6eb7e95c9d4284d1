/*
 * Reaches any component's header through a plain interface pointer, for the counting and
 * aggregation code.
 */
#include "PlixPluginWrapper/ComponentBase.h"

long g_cComponents = 0;

long usageCounter(IUnknown* object)
{
  auto* component = dynamic_cast<CComponentObject*>(object);
  if (!component)
    return 0;
  TComponentHeader* header = component->InterfaceObject();
  // Reporting 0 during destruction stops inner components from forwarding to this object, so they
  // count for themselves.
  if (header->destroying.load())
    return 0;
  return InterlockedExchangeAdd(&header->refCount, 0);
}

HRESULT ProxyQueryInterface(IUnknown* inner, CFUUIDBytes iid, void** object)
{
  auto* component = dynamic_cast<CComponentObject*>(inner);
  if (!component) {
    if (object)
      *object = nullptr;
    return E_NOINTERFACE;
  }
  // Uses the stored query because the inner's QueryInterface would forward to a living outer.
  return component->InterfaceObject()->query(component->unknownSelf(), iid, object);
}
