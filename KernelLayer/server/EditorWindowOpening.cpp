/*
 * Leaves installing and looking up the opening to TInstalledRole, and searches window lists
 * through whichever opening is current.
 */
#include "KernelLayer/server/EditorWindowOpening.h"

#include "KernelLayer/server/InstalledRole.h"

void NS_EditorWindows::installOpening(IEditorWindowOpening* opening)
{
  TInstalledRole<IEditorWindowOpening, TNoEditorWindowOpening>::install(opening);
}

IEditorWindowOpening& NS_EditorWindows::opening()
{
  return TInstalledRole<IEditorWindowOpening, TNoEditorWindowOpening>::get();
}

QWidget* NS_EditorWindows::stereoPanel(const QList<QPointer<QWidget>>& list)
{
  // An entry whose window was deleted arrives as null, which isStereoPanel must accept.
  for (const QPointer<QWidget>& entry : list)
    if (opening().isStereoPanel(entry.data()))
      return entry.data();
  return nullptr;
}
