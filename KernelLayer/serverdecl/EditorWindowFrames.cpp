/*
 * Keeps the current window frames in one slot, so an install takes effect at the next frames()
 * call.
 */
#include "KernelLayer/serverdecl/EditorWindowFrames.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installFrames(IEditorWindowFrames* frames)
{
  TInstalledRole<IEditorWindowFrames, TNoEditorWindowFrames>::install(frames);
}

IEditorWindowFrames& NS_EditorWindows::frames()
{
  return TInstalledRole<IEditorWindowFrames, TNoEditorWindowFrames>::get();
}
