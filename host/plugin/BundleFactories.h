#pragma once
// The component factories a plug-in bundle lists in its description, and the instances they make.

#include "platform/cf/CFBundle.h"
#include "platform/com/PluginInterfaces.h"

#include <QString>

// The first factory the bundle lists for the type; empty when it lists none.
QString factoryForType(__CFBundle* bundle, const CFUUIDBytes& type);

// A new instance of the type made by the factory, with a reference the caller releases; null
// when the factory makes none.
IUnknown* createInstanceOfType(const QString& factory, const CFUUIDBytes& type);
