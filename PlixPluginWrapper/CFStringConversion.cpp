/*
 * Copies a platform string's UTF-16 units through a temporary buffer into a toolkit string.
 */
#include "PlixPluginWrapper/CFStringConversion.h"

#include "platform/diagnostics/SystemAssert.h"

#include <vector>

QString CFString2QString(CFStringRef s, bool release)
{
  SYS_ASSERT(s != nullptr, "s != NULL");
  const CFIndex length = s ? CFStringGetLength(s) : 0;
  QString result;
  if (length > 0) {
    std::vector<UniChar> buffer(std::size_t(length) + 1, u'\0');
    CFStringGetCharacters(s, 0, length, buffer.data());
    // The explicit length keeps embedded zero units, and the QString holds its own copy after the
    // buffer goes.
    result = QString(reinterpret_cast<const QChar*>(buffer.data()), qsizetype(length));
  }
  if (release && s)
    CFRelease(s);
  return result;
}
