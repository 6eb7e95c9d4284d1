/*
 * Sets and hands out the window kinds, and uses them to search a window list.
 */
#include "KernelLayer/serverdecl/EditorWindowKinds.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installKinds(IEditorWindowKinds* kinds)
{
  TInstalledRole<IEditorWindowKinds, TNoEditorWindowKinds>::install(kinds);
}

IEditorWindowKinds& NS_EditorWindows::kinds()
{
  return TInstalledRole<IEditorWindowKinds, TNoEditorWindowKinds>::get();
}

QWidget* NS_EditorWindows::stereoPanel(const QList<QPointer<QWidget>>& list)
{
  // The first match wins; a destroyed window's QPointer yields null, which isStereoPanel must
  // accept.
  for (const QPointer<QWidget>& entry : list)
    if (kinds().isStereoPanel(entry.data()))
      return entry.data();
  return nullptr;
}
