// Creating an instance of a plug-in type through the platform's plug-in model.
#pragma once

#include "PlixPluginWrapper/TCOMPtr.h"

// The instance, kept when it does not know IMPMacOSXHelper or when that interface accepts
// (factory, type); otherwise a null pointer.
TCOMPtr<IUnknown> CreateIUnknown(const CFUUIDBytes& type, const CFUUIDBytes& factory);
