#include "PlixPluginWrapper/CreateIUnknown.h"

#include "platform/cf/CFPlugIn.h"
#include "platform/com/HostInterfaces.h"
#include "platform/com/InterfaceIds.h"

TCOMPtr<IUnknown> CreateIUnknown(const CFUUIDBytes& type, const CFUUIDBytes& factory)
{
  CFUUIDRef factoryRef = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, factory);
  CFUUIDRef typeRef = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, type);
  auto* instance = static_cast<IUnknown*>(CFPlugInInstanceCreate(kCFAllocatorDefault, factoryRef, typeRef));
  CFRelease(typeRef);
  CFRelease(factoryRef);
  TCOMPtr<IUnknown> result(instance, false);
  if (!instance)
    return result;
  IMPMacOSXHelper* helper = nullptr;
  const HRESULT asked = instance->QueryInterface(IID_IMPMacOSXHelper, reinterpret_cast<void**>(&helper));
  // An instance without the helper (this bundle's own components among them) has nothing to be
  // told; one that has it is kept only when it accepts (factory, type).
  bool keep = asked == E_NOINTERFACE;
  if (SUCCEEDED(asked) && helper)
    keep = SUCCEEDED(helper->MPInitInstance(factory, type));
  safe_release1(helper);
  if (!keep)
    result = nullptr;
  return result;
}
