/*
 * Creates the object that a requested type identifier stands for. MacLoaderFactory is a second
 * entry name that only forwards to MyFactoryFunction, so both answer alike.
 */
#include "PlixPluginWrapper/PluginFactory.h"

#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "platform/com/InterfaceIds.h"

extern "C" __attribute__((visibility("default"))) void* MyFactoryFunction(CFAllocatorRef, CFUUIDRef typeID)
{
  if (!typeID)
    return nullptr;
  CFUUIDRef page = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IPropertyPage);
  CFUUIDRef initialise = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
  IUnknown* result = nullptr;
  // The cast picks the interface whose IUnknown base is returned; the object is made without an
  // outer one (nullptr).
  if (CFEqual(typeID, page))
    result = static_cast<IPropertyPage*>(new CompIPropertyPage(nullptr, IID_IUnknown, false));
  else if (CFEqual(typeID, initialise))
    result = static_cast<IMPInitialise*>(new CompIMPInitialise(nullptr, IID_IUnknown, false));
  // Both identifiers were created here for the comparison, so they are released on a match and on
  // none.
  CFRelease(initialise);
  CFRelease(page);
  return result;
}

extern "C" __attribute__((visibility("default"))) void* MacLoaderFactory(CFAllocatorRef allocator, CFUUIDRef typeID)
{
  return MyFactoryFunction(allocator, typeID);
}
