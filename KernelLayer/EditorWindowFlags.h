// The window flags of the editor windows, in the system's own numbering (the flag words its forms
// are constructed with), and their toolkit form.
#pragma once

#include <Qt>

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

// The toolkit's hints of a workspace window of these flags (the destructive close is an attribute).
Qt::WindowFlags subWindowFlags(WFlags flags);

}  // namespace NS_EditorWindowFlags
