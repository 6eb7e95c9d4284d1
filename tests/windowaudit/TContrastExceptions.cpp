/*
 * Finds the first table row whose owner part occurs in the given owner and whose text is null or
 * equals the whole text.
 */
#include "TContrastExceptions.h"

#include "ContrastExceptionsData.h"

namespace NS_WindowAudit {

const TContrastException* contrastExceptionFor(const QString& owner, const QString& text)
{
  for (int i = 0; i < kContrastExceptionCount; ++i) {
    const TContrastException& row = kContrastExceptions[i];
    if (owner.contains(QLatin1String(row.owner)) && (!row.text || text == QLatin1String(row.text)))
      return &row;
  }
  return nullptr;
}

}  // namespace NS_WindowAudit
