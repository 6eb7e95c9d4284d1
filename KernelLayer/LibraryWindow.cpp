#include "LibraryWindow.h"

Library::Library(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("Library"));
}

Library::~Library() = default;

bool Library::checkForFileAbort(bool)
{
  // No library file is open in the window yet: nothing to settle.
  return false;
}
