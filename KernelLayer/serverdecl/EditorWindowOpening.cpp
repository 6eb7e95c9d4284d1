/*
 * Keeps the current window opening in one slot; callers get a reference, which needs no null
 * check.
 */
#include "KernelLayer/serverdecl/EditorWindowOpening.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installOpening(IEditorWindowOpening* opening)
{
  TInstalledRole<IEditorWindowOpening, TNoEditorWindowOpening>::install(opening);
}

IEditorWindowOpening& NS_EditorWindows::opening()
{
  return TInstalledRole<IEditorWindowOpening, TNoEditorWindowOpening>::get();
}
