/*
 * Climbs the parent chain to the nearest title frame; a detached one ends the search with null.
 */
#include "WindowManager/HostWindowTitle.h"

#include <QWidget>

IHostWindowTitle* IHostWindowTitle::around(QWidget* widget)
{
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* frame = dynamic_cast<IHostWindowTitle*>(w))
      return frame->hostWindowAttached() ? frame : nullptr;
  return nullptr;
}
