/*
 * Sets and hands out the prompts.
 */
#include "KernelLayer/serverdecl/EditorPrompts.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installPrompts(IEditorPrompts* prompts)
{
  TInstalledRole<IEditorPrompts, TNoEditorPrompts>::install(prompts);
}

IEditorPrompts& NS_EditorWindows::prompts()
{
  // The type pair must match the install's, since each pair has its own slot.
  return TInstalledRole<IEditorPrompts, TNoEditorPrompts>::get();
}
