// Walking the items of one folder, as the Core services offer it: an iterator over the folder's
// own items (never its subfolders' insides), read in steps, each item with its reference and, when
// asked, its node flags.
#pragma once

#include "platform/cf/CoreServices.h"

#include <cstddef>

constexpr OSErr ioErr = -36;
constexpr OSErr errFSNotAFolder = -1407;
constexpr OSErr errFSNoMoreItems = -1417;
constexpr OSErr afpAccessDenied = -5000;

using ItemCount = std::size_t;
using FSIteratorFlags = UInt32;
using FSCatalogInfoBitmap = UInt32;

constexpr FSIteratorFlags kFSIterateFlat = 0;
constexpr FSCatalogInfoBitmap kFSCatInfoNone = 0;
constexpr FSCatalogInfoBitmap kFSCatInfoNodeFlags = 0x00000002;
constexpr UInt16 kFSNodeIsDirectoryMask = 0x0010;

// What is known of an item; only the fields asked for are filled.
struct FSCatalogInfo {
  UInt16 nodeFlags = 0;
};

struct OpaqueFSIterator;
using FSIterator = OpaqueFSIterator*;

// An iterator on a folder's own items. fnfErr when nothing is there, errFSNotAFolder for a file,
// paramErr for another kind of walk than the flat one or a null place. Whether the folder may be
// read is known at the first step.
OSErr FSOpenIterator(const FSRef& container, FSIteratorFlags flags, FSIterator* iterator);
// Ends the walk and frees the iterator; paramErr for a null one.
OSErr FSCloseIterator(FSIterator iterator);
// Up to maxObjects more items (in name order; "." and ".." never), their count in *actualObjects:
// the node flags of each in catalogInfos when asked, its reference in refs (either may be null).
// errFSNoMoreItems with the items left when the folder has no more; afpAccessDenied when the
// folder may not be read; ioErr when reading it fails otherwise. containerChanged, when given, is
// always false: the items are those of the first step.
OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maxObjects, ItemCount* actualObjects, bool* containerChanged,
                           FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos, FSRef* refs);
