#include "KernelLayer/server/EditorWindows.h"

namespace {

IEditorWindows*& installedWindows()
{
  static IEditorWindows* windows = nullptr;
  return windows;
}

}  // namespace

void NS_EditorWindows::install(IEditorWindows* windows)
{
  installedWindows() = windows;
}

IEditorWindows& NS_EditorWindows::windows()
{
  static TNoEditorWindows none;
  // Read anew on each call, so an install or withdrawal shows at the next one.
  IEditorWindows* windows = installedWindows();
  return windows ? *windows : none;
}

QWidget* NS_EditorWindows::stereoPanel(const QList<QPointer<QWidget>>& list)
{
  for (const QPointer<QWidget>& entry : list)
    if (windows().isStereoPanel(entry.data()))
      return entry.data();
  return nullptr;
}
