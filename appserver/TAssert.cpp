/*
 * Passes the failed check to qWarning, so an installed Qt message handler receives it.
 */
#include "appserver/TAssert.h"

#include <QtCore/QtGlobal>

void tovraAssertFailed(const char* expression, const char* file, int line)
{
  qWarning("ASSERT: \"%s\" in %s (%d)", expression, file, line);
}
