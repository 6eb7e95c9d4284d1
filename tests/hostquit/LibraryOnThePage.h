// The editor page active in a window of the host's, online with the device simulator, with the
// effect library's window open: what a quit meets when the editor holds a library file.
#pragma once

#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "forms/Library.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <optional>

struct LibraryOnThePage {
  // Whether all of it came up.
  bool ready()
  {
    if (!host.connected())
      return false;
    TMemAPIBasic& server = *host.server();
    page.emplace(host);
    if (!page->activated() || !runUntil([&] { return server.isOnlineState(); }))
      return false;
    library = qobject_cast<Library*>(server.open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0));
    return library != nullptr;
  }
  // The list of the library's files (its left panel).
  CLibraryList* files() const { return library->librarypanel_left->libList(); }

  HostWithSimulator host{50};
  std::optional<ActivePage> page;
  Library* library = nullptr;
};
