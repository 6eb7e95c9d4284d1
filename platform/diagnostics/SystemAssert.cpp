#include "platform/diagnostics/SystemAssert.h"

#include <QtGlobal>

namespace NS_Utilities {

bool systemAssert(bool ok, const char* text, const char* source, int line)
{
  if (!ok)
    qWarning("ASSERT: \"%s\" in %s (%d)", text, source, line);
  return ok;
}

}  // namespace NS_Utilities
