// File addresses of the CoreFoundation stand-in: an absolute POSIX path and whether it names a
// folder, reference counted.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFString.h"
#include "platform/cf/CoreServices.h"

#include <QString>

struct __CFURL : __CFType {
  QString path;  // absolute, without a trailing separator
  bool isDirectory = false;
};

using CFURLRef = const __CFURL*;

enum CFURLPathStyle { kCFURLPOSIXPathStyle = 0 };

// The address of a file or folder the reference names; null for an empty reference.
CFURLRef CFURLCreateFromFSRef(CFAllocatorRef allocator, const FSRef& file);
// The address with one more path component; null for a null address or an empty component.
CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef allocator, CFURLRef url, const QString& component,
                                               bool isDirectory);
// The address without the extension of its last component ("a/b.bundle" gives "a/b"); a last
// component whose only dot leads it keeps its name.
CFURLRef CFURLCreateCopyDeletingPathExtension(CFAllocatorRef allocator, CFURLRef url);
// The path as a new string (the caller releases it); null for a null address.
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle style);
// A reference to what the address names; false when nothing is there.
bool CFURLGetFSRef(CFURLRef url, FSRef* file);
// The path, for the stand-in's other readers; empty for a null address.
QString CFURLGetPath(CFURLRef url);
