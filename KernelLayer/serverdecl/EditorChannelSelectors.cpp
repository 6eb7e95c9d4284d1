/*
 * Holds the channel selectors in one process-wide slot, which the installer writes and each lookup
 * reads afresh.
 */
#include "KernelLayer/serverdecl/EditorChannelSelectors.h"

#include "KernelLayer/serverdecl/InstalledRole.h"

void NS_EditorWindows::installChannelSelectors(IEditorChannelSelectors* selectors)
{
  TInstalledRole<IEditorChannelSelectors, TNoEditorChannelSelectors>::install(selectors);
}

IEditorChannelSelectors& NS_EditorWindows::channelSelectors()
{
  return TInstalledRole<IEditorChannelSelectors, TNoEditorChannelSelectors>::get();
}
