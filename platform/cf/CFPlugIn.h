// The plug-in model of the CoreFoundation stand-in: bundles describe factories (a UUID naming an
// exported function) and the types each factory makes.
#pragma once

#include "platform/cf/CFBundle.h"
#include "platform/cf/CFUUID.h"

// The signature of a factory function exported by a plug-in module.
using CFPlugInFactoryFunction = void* (*)(CFAllocatorRef allocator, CFUUIDRef typeUUID);

// Bookkeeping of the live instances made by a factory.
void CFPlugInAddInstanceForFactory(CFUUIDRef factoryID);
void CFPlugInRemoveInstanceForFactory(CFUUIDRef factoryID);
long CFPlugInInstanceCountForFactory(CFUUIDRef factoryID);

// Finds a known bundle whose CFPlugInFactories names the factory (and whose CFPlugInTypes lists
// it for the type), loads its module and calls the factory with the type. Returns what the
// factory returns (an IUnknown* in this system), or null.
void* CFPlugInInstanceCreate(CFAllocatorRef allocator, CFUUIDRef factoryUUID, CFUUIDRef typeUUID);
