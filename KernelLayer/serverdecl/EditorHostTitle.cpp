/*
 * Sets and hands out the host title through one shared slot.
 */
#include "KernelLayer/serverdecl/EditorHostTitle.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installHostTitle(IEditorHostTitle* title)
{
  // A second install replaces the first without deleting it.
  TInstalledRole<IEditorHostTitle, TNoEditorHostTitle>::install(title);
}

IEditorHostTitle& NS_EditorWindows::hostTitle()
{
  return TInstalledRole<IEditorHostTitle, TNoEditorHostTitle>::get();
}
