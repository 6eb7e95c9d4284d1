/*
 * Sets and hands out the menus through one shared slot.
 */
#include "KernelLayer/serverdecl/EditorMenus.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installMenus(IEditorMenus* menus)
{
  TInstalledRole<IEditorMenus, TNoEditorMenus>::install(menus);
}

IEditorMenus& NS_EditorWindows::menus()
{
  // After installMenus(nullptr) this refers to the static TNoEditorMenus.
  return TInstalledRole<IEditorMenus, TNoEditorMenus>::get();
}
