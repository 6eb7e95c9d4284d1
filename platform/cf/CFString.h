// Strings of the CoreFoundation stand-in: UTF-16 text, reference counted.
#pragma once

#include "platform/cf/CFBase.h"

#include <string>

using UniChar = char16_t;

struct __CFString : __CFType {
  std::u16string text;
};

using CFStringRef = const __CFString*;

// A new string of the characters (one reference); null for a negative count or missing characters.
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar* characters, CFIndex count);
CFIndex CFStringGetLength(CFStringRef string);
// Copies the characters [location, location + length) into the buffer; nothing outside the string.
void CFStringGetCharacters(CFStringRef string, CFIndex location, CFIndex length, UniChar* buffer);
