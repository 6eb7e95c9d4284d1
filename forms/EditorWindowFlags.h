// The window flags of the editor windows, in the system's own numbering (the flag words its forms
// are constructed with); their toolkit form is the window manager's (WindowManager/WindowFrames.h).
#pragma once

using WFlags = unsigned int;

namespace NS_EditorWindowFlags {

constexpr WFlags kDestructiveClose = 0x10000;
constexpr WFlags kStaysOnTop = 0x1000;
// Title, system menu, minimise and maximise boxes: closing only hides the window.
constexpr WFlags kMainWindow = 0x790;
// The same, deleted when closed.
constexpr WFlags kExtraWindow = kMainWindow | kDestructiveClose;
// A dialog with title, system menu and dialog border.
constexpr WFlags kDialog = 0x1d2;

}  // namespace NS_EditorWindowFlags
