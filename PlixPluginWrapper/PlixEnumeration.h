// What the bundle offers host-side tools besides its factory: the list of the plug-ins in the
// host's plug-in folder ("Corvane/MIXORRA2/Plugins" in the Application Support folder of the local
// domain) and the making of a listed plug-in's outer component. Nothing in the editor calls it.
#pragma once

#include "PlixPluginWrapper/PlugDescription.h"
#include "platform/cf/CFURL.h"
#include "platform/com/ComBase.h"

#include <list>

// Exported with the bundle's module under these names.
extern "C" {
// When list is null: walks the plug-in folder and stores there the descriptions of the plug-ins
// found, or null when none was found or the walk failed; a list already given stays as it is.
// Returns list. The caller owns the list and gives it back with DisposeEnumPlixPlugins.
std::list<TPlugDescription*>* EnumPlixPlugins(std::list<TPlugDescription*>*& list);
// Deletes every description (giving back its bundle) and the list; list becomes null.
void DisposeEnumPlixPlugins(std::list<TPlugDescription*>*& list);
// The listed plug-in's outer component, with one reference the caller gives back: S_OK, or E_FAIL
// with null when none could be made.
HRESULT LoadPlixComponent(IUnknown*& component, const TPlugDescription& description);
}

// The plug-in folder (the caller releases it), or null when the Application Support folder cannot
// be had.
CFURLRef getPlixDirectory();
// The walk behind EnumPlixPlugins: null for a missing folder, a failed walk or nothing found.
std::list<TPlugDescription*>* doEnumPlixPlugins();
