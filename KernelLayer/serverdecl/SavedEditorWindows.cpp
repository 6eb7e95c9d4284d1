/*
 * Installs and looks up the saved windows through one TInstalledRole type; both calls must name
 * the same template pair.
 */
#include "KernelLayer/serverdecl/SavedEditorWindows.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installSavedWindows(ISavedEditorWindows* saved)
{
  TInstalledRole<ISavedEditorWindows, TNoSavedEditorWindows>::install(saved);
}

ISavedEditorWindows& NS_EditorWindows::savedWindows()
{
  return TInstalledRole<ISavedEditorWindows, TNoSavedEditorWindows>::get();
}
