// The plug-in model of the CoreFoundation stand-in: bundles describe factories (a UUID naming an
// exported function) and the types each factory makes.
#pragma once

#include "platform/cf/CFBundle.h"
#include "platform/cf/CFUUID.h"

#include <QLoggingCategory>

// What the plug-in model could not do with a bundle it found: a module that was not loaded (with
// the loader's reason or what the look at the module found), a factory function not there.
Q_DECLARE_LOGGING_CATEGORY(lcTovraPlugIns)

// The signature of a factory function exported by a plug-in module.
using CFPlugInFactoryFunction = void* (*)(CFAllocatorRef allocator, CFUUIDRef typeUUID);

// Bookkeeping of the live instances made by a factory.
void CFPlugInAddInstanceForFactory(CFUUIDRef factoryID);
void CFPlugInRemoveInstanceForFactory(CFUUIDRef factoryID);
long CFPlugInInstanceCountForFactory(CFUUIDRef factoryID);

// Finds the first known bundle whose CFPlugInFactories names the factory (and whose CFPlugInTypes
// lists it for the type), without looking at the others, loads its module and calls the factory
// with the type. Returns what the factory returns (an IUnknown* in this system), or null, the
// reason logged under tovra.plugins when the module did not load or has no such function.
void* CFPlugInInstanceCreate(CFAllocatorRef allocator, CFUUIDRef factoryUUID, CFUUIDRef typeUUID);
