/*
 * Lets the gestures be exchanged at run time behind one accessor.
 */
#include "KernelLayer/serverdecl/EditorGestures.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installGestures(IEditorGestures* gestures)
{
  TInstalledRole<IEditorGestures, TNoEditorGestures>::install(gestures);
}

IEditorGestures& NS_EditorWindows::gestures()
{
  // A reference kept by a caller would miss a later install.
  return TInstalledRole<IEditorGestures, TNoEditorGestures>::get();
}
