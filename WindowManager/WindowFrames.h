// The states of an editor window as the server writes them into its window-control parameter, and
// the toolkit's form of the window flags the system's forms are built with.
#pragma once

#include "forms/EditorWindowFlags.h"

#include <Qt>

class QMdiSubWindow;

namespace NS_WindowFrames {

// The window state: no window (or hidden), shown, the active window.
enum EWindowState : int { kNoWindow = 0, kShown = 1, kActive = 2 };

// What a window request does to the window of its class: close it, open it (a new window when none
// is open), raise it. kOpenOrRaise (NS_EditorWindows) opens or raises.
enum EWindowCommand : int { kClose = 0, kOpen = 1, kRaise = 2 };

// A new workspace frame takes the editor's icon on its title bar, its title in the panel's colours
// (WorkspaceFrameStyle.h), and its system menu (behind the icon) no key: Ctrl+W is the Windows menu's Close alone,
// which closes the active window; once it is closed, the topmost shown window takes the activation and the keyboard.
// Its Tab key goes round the window's controls in their order on screen (TabChain.h).
void dressWorkspaceFrame(QMdiSubWindow& frame);

}  // namespace NS_WindowFrames

namespace NS_EditorWindowFlags {

// The toolkit's hints of a workspace window of these flags (the destructive close is an attribute).
Qt::WindowFlags subWindowFlags(WFlags flags);

}  // namespace NS_EditorWindowFlags
