/*
 * Keeps one process-wide, unowned pointer to the installed menus and prompts, and substitutes a
 * do-nothing object while it is null, so callers need no test.
 */
#include "KernelLayer/server/EditorMenusAndPrompts.h"

namespace {

IEditorMenusAndPrompts*& installedMenusAndPrompts()
{
  static IEditorMenusAndPrompts* menus = nullptr;
  return menus;
}

}  // namespace

void NS_EditorWindows::installMenusAndPrompts(IEditorMenusAndPrompts* menus)
{
  installedMenusAndPrompts() = menus;
}

IEditorMenusAndPrompts& NS_EditorWindows::menusAndPrompts()
{
  static TNoEditorMenusAndPrompts none;
  IEditorMenusAndPrompts* menus = installedMenusAndPrompts();
  return menus ? *menus : none;
}
