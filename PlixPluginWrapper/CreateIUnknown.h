// Creating an instance of a plug-in type through the platform's plug-in model.
#pragma once

#include "PlixPluginWrapper/TCOMPtr.h"

// The instance, kept only when it answers IMPMacOSXHelper and that interface accepts
// (factory, type); otherwise a null pointer.
TCOMPtr<IUnknown> CreateIUnknown(const CFUUIDBytes& type, const CFUUIDBytes& factory);
