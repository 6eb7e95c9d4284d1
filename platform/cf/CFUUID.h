// UUID objects of the CoreFoundation stand-in.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/com/ComBase.h"

#include <QUuid>

struct __CFUUID : __CFType {
  CFUUIDBytes bytes{};
};

using CFUUIDRef = const __CFUUID*;

// A fresh random UUID; the caller releases it.
CFUUIDRef CFUUIDCreate(CFAllocatorRef allocator);
CFUUIDRef CFUUIDCreateFromUUIDBytes(CFAllocatorRef allocator, CFUUIDBytes bytes);
// From the usual text form, with or without braces; null when the text is not a UUID.
CFUUIDRef CFUUIDCreateFromString(CFAllocatorRef allocator, const QString& text);
CFUUIDBytes CFUUIDGetUUIDBytes(CFUUIDRef uuid);
// Two UUID objects with the same bytes; false when either is null.
bool CFEqual(CFUUIDRef a, CFUUIDRef b);

// Conversion between the 16 bytes and QUuid: the three leading fields most significant byte first,
// then the last eight bytes in order.
QUuid uuidFromBytes(const CFUUIDBytes& bytes);
CFUUIDBytes bytesFromUuid(const QUuid& uuid);
