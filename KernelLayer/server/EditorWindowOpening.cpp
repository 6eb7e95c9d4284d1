#include "KernelLayer/server/EditorWindowOpening.h"

namespace {

IEditorWindowOpening*& installedOpening()
{
  static IEditorWindowOpening* opening = nullptr;
  return opening;
}

}  // namespace

void NS_EditorWindows::installOpening(IEditorWindowOpening* opening)
{
  installedOpening() = opening;
}

IEditorWindowOpening& NS_EditorWindows::opening()
{
  static TNoEditorWindowOpening none;
  IEditorWindowOpening* opening = installedOpening();
  return opening ? *opening : none;
}

QWidget* NS_EditorWindows::stereoPanel(const QList<QPointer<QWidget>>& list)
{
  for (const QPointer<QWidget>& entry : list)
    if (opening().isStereoPanel(entry.data()))
      return entry.data();
  return nullptr;
}
