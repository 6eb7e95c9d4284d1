// The walk of the host's plug-in folder: its own items, one step each, a description list built
// from the bundles among them. Subfolders and the insides of bundles are never entered.
#pragma once

#include "PlixPluginWrapper/PlugDescription.h"
#include "platform/cf/FolderIterator.h"

#include <list>

struct FSIterateContainerGlobals {
  FSCatalogInfoBitmap whichInfo = kFSCatInfoNone;  // what is read of each item
  FSCatalogInfo catalogInfo;  // of the current item
  FSRef ref;  // the folder to walk, then the current item
  ItemCount maxLevels = 0;  // 0: no limit
  ItemCount currentLevel = 0;
  OSErr result = noErr;
  ItemCount actualObjects = 0;  // items the last step returned
  bool quitFlag = false;
  std::list<TPlugDescription*>* list = nullptr;  // made at the first description accepted
};

// One folder level of the walk: every description of a listed type (kListedPlugTypeBits) of every
// item is appended to the list. The end of the folder and a folder that may not be read end the
// level with noErr; another failure stays in result.
void FSIterateContainerLevel(FSIterateContainerGlobals* globals);
