/*
 * Holds its own copy of the text and measures it in UTF-16 units, so a character outside the basic
 * plane counts as two.
 */
#include "platform/cf/CFString.h"

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* characters, CFIndex count)
{
  if (count < 0 || (count > 0 && !characters))
    return nullptr;
  auto* string = new __CFString;
  string->text.assign(characters, characters + count);
  return string;
}

CFIndex CFStringGetLength(CFStringRef string)
{
  return string ? CFIndex(string->text.size()) : 0;
}

void CFStringGetCharacters(CFStringRef string, CFIndex location, CFIndex length, UniChar* buffer)
{
  if (!string || !buffer || location < 0 || length < 0)
    return;
  const auto size = CFIndex(string->text.size());
  // Subtracting avoids an overflow in location + length: with size 5 and location 3, a length of 2
  // passes and 3 copies nothing.
  if (location > size || length > size - location)
    return;
  string->text.copy(buffer, std::size_t(length), std::size_t(location));
}
