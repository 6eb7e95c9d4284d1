// The folders of the source root whose files name their failed checks after their paths
// (platform/diagnostics/SystemAssert.h). No folder of the tree below them bears one of these names,
// so that the last part of a path that does is where the path from the source root begins.
#pragma once

namespace NS_Utilities {

inline constexpr const char* kSourceRootFolders[] = {
    "platform",          "memAPI2", "TransportLayer", "KernelLayer", "Widgets", "forms", "WindowManager",
    "PlixPluginWrapper", "host",    "tests",          "tools",       "bench",   "fuzz"};

}  // namespace NS_Utilities
