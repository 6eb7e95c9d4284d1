/*
 * Lists the plug-ins of one folder and makes components from the entries. EnumPlixPlugins fills an
 * empty list through doEnumPlixPlugins, which gets the folder from getPlixDirectory and hands it
 * to the folder walk. A description from that list can then go to LoadPlixComponent, as long as
 * DisposeEnumPlixPlugins has not yet deleted it.
 */
#include "PlixPluginWrapper/PlixEnumeration.h"

#include "PlixPluginWrapper/CreateIUnknown.h"
#include "PlixPluginWrapper/PlixFolderWalk.h"
#include "platform/cf/CFUUID.h"
#include "platform/cf/CoreServices.h"
#include "platform/cf/FolderIterator.h"
#include "platform/com/InterfaceIds.h"

#define TOVRA_BUNDLE_EXPORT extern "C" __attribute__((visibility("default")))

TOVRA_BUNDLE_EXPORT std::list<TPlugDescription*>* EnumPlixPlugins(std::list<TPlugDescription*>*& list)
{
  if (!list)
    list = doEnumPlixPlugins();
  return list;
}

TOVRA_BUNDLE_EXPORT void DisposeEnumPlixPlugins(std::list<TPlugDescription*>*& list)
{
  if (list)
    for (TPlugDescription* description : *list)
      delete description;
  delete list;
  list = nullptr;
}

TOVRA_BUNDLE_EXPORT HRESULT LoadPlixComponent(IUnknown*& component, const TPlugDescription& description)
{
  // detach gives up the holder's reference without releasing it, so that reference passes to the
  // caller.
  component = CreateIUnknown(IID_IMPInitialise, bytesFromUuid(description.classId())).detach();
  return component ? S_OK : E_FAIL;
}

CFURLRef getPlixDirectory()
{
  FSRef support;
  if (FSFindFolder(kLocalDomain, kApplicationSupportFolderType, true, &support) != noErr)
    return nullptr;
  CFURLRef supportURL = CFURLCreateFromFSRef(kCFAllocatorDefault, support);
  CFURLRef folder = CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, supportURL,
                                                          QStringLiteral("Corvane/MIXORRA2/Plugins"), true);
  CFRelease(supportURL);
  return folder;
}

std::list<TPlugDescription*>* doEnumPlixPlugins()
{
  FSIterateContainerGlobals walk;
  walk.whichInfo = kFSCatInfoNodeFlags;
  walk.maxLevels = 1;
  CFURLRef folder = getPlixDirectory();
  if (!folder)
    return nullptr;
  if (CFURLGetFSRef(folder, &walk.ref)) {
    FSIterateContainerLevel(&walk);
    // A walk that fails part way may already have appended descriptions; they are deleted here and
    // the list becomes null, so no partial list gets out.
    if (walk.result != noErr)
      DisposeEnumPlixPlugins(walk.list);
  }
  CFRelease(folder);
  return walk.list;
}
