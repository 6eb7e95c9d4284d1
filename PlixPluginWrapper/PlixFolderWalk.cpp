/*
 * Walks a folder item by item and collects the plug-in descriptions each item yields. The whole
 * walk shares one globals structure: FSIterateContainerLevel reads an item into it,
 * collectPlugDescriptions takes the item's address from there and adds to the list, which stays
 * null until something is accepted.
 */
#include "PlixPluginWrapper/PlixFolderWalk.h"

#include "PlixPluginWrapper/PlugDetails.h"
#include "platform/cf/CFURL.h"

namespace {

// Every description of the bundle at the item's address, the listed ones appended.
void collectPlugDescriptions(FSIterateContainerGlobals* globals)
{
  CFURLRef url = CFURLCreateFromFSRef(kCFAllocatorDefault, globals->ref);
  CFURLRef withoutExtension = CFURLCreateCopyDeletingPathExtension(kCFAllocatorDefault, url);
  CFStringRef path = CFURLCopyFileSystemPath(withoutExtension, kCFURLPOSIXPathStyle);
  CFRelease(withoutExtension);
  int index = 0;
  int asked = 0;
  // An entry read moves index on, so an unchanged index ends the loop. Two array entries take it
  // 0, 1, 2 and a third call leaves it at 2; a bundle with single keys leaves it at 0 after one
  // call.
  do {
    asked = index;
    TPlugDescription* description = GetPlugDetails(url, path, index);
    if (description && (description->type() & kListedPlugTypeBits) != 0) {
      if (!globals->list)
        globals->list = new std::list<TPlugDescription*>;
      globals->list->push_back(description);
    } else {
      delete description;
    }
  } while (index != asked);
  CFRelease(path);
  CFRelease(url);
}

}  // namespace

void FSIterateContainerLevel(FSIterateContainerGlobals* globals)
{
  // With maxLevels 1 the first call enters at level 0, and the nested call for a directory returns
  // here without touching result.
  if (globals->maxLevels != 0 && globals->currentLevel >= globals->maxLevels)
    return;
  FSIterator iterator = nullptr;
  globals->result = FSOpenIterator(globals->ref, kFSIterateFlat, &iterator);
  if (globals->result != noErr)
    return;
  ++globals->currentLevel;
  do {
    globals->result = FSGetCatalogInfoBulk(iterator, 1, &globals->actualObjects, nullptr, globals->whichInfo,
                                           &globals->catalogInfo, &globals->ref);
    if (globals->result != noErr && globals->result != errFSNoMoreItems)
      break;
    if (globals->actualObjects == 1) {
      collectPlugDescriptions(globals);
      if ((globals->catalogInfo.nodeFlags & kFSNodeIsDirectoryMask) != 0) {
        // The nested level overwrites result; the saved value brings back an end-of-items code
        // that came with this item.
        const OSErr result = globals->result;
        FSIterateContainerLevel(globals);
        if (globals->result == noErr)
          globals->result = result;
      }
    }
  } while (globals->result == noErr && !globals->quitFlag);
  if (globals->result == errFSNoMoreItems || globals->result == afpAccessDenied)
    globals->result = noErr;
  --globals->currentLevel;
  FSCloseIterator(iterator);
}
