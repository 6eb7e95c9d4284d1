/*
 * Stores the receiver of frame requests in one slot and hands it out.
 */
#include "KernelLayer/serverdecl/EditorFrameRequests.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installFrameRequests(IEditorFrameRequests* requests)
{
  // Only the pointer is kept, so the object must outlive its installation.
  TInstalledRole<IEditorFrameRequests, TNoEditorFrameRequests>::install(requests);
}

IEditorFrameRequests& NS_EditorWindows::frameRequests()
{
  return TInstalledRole<IEditorFrameRequests, TNoEditorFrameRequests>::get();
}
