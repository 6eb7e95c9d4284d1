/*
 * Keeps one shared pointer to the installed saved-windows object, never deleting it, and hands
 * callers a fallback while it is null.
 */
#include "KernelLayer/server/SavedEditorWindows.h"

namespace {

ISavedEditorWindows*& installedSavedWindows()
{
  static ISavedEditorWindows* saved = nullptr;
  return saved;
}

}  // namespace

void NS_EditorWindows::installSavedWindows(ISavedEditorWindows* saved)
{
  installedSavedWindows() = saved;
}

ISavedEditorWindows& NS_EditorWindows::savedWindows()
{
  static TNoSavedEditorWindows none;
  ISavedEditorWindows* saved = installedSavedWindows();
  // Installing null brings the fallback back, so callers need no null check.
  return saved ? *saved : none;
}
