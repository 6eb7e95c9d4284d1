// The plug-in's factory entries, named by the bundle's description.
#pragma once

#include "platform/cf/CFUUID.h"

extern "C" {
// The editor page for the IPropertyPage type, the outer component for the IMPInitialise type,
// null for anything else. The new object comes as its IUnknown with the count 1 of the host.
void* MyFactoryFunction(CFAllocatorRef allocator, CFUUIDRef typeID);
void* MacLoaderFactory(CFAllocatorRef allocator, CFUUIDRef typeID);
}
