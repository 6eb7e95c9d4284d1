// Platform strings as the toolkit's strings.
#pragma once

#include "platform/cf/CFString.h"

#include <QString>

// The string's UTF-16 units as a QString (empty for a null string, which also reports the
// assertion "s != NULL"); the platform string is released when release is true.
QString CFString2QString(CFStringRef s, bool release);
