// Every test program opens the editor windows through the window manager, as the plug-in does when
// it starts: it is installed before any test runs.
#include "WindowManager/EditorWindowManager.h"

namespace {

[[maybe_unused]] const bool kInstalled = (NS_WindowManager::install(), true);

}  // namespace
