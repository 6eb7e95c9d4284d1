// A built-in picture by name as an image, for the tests that compare what a widget draws with it.
#pragma once

#include "KernelLayer/support/Utilities.h"

#include <QImage>
#include <QString>

inline QImage builtInPicture(const QString& name)
{
  QString n = name;
  return NS_Utilities::loadPixmap(n).toImage();
}
