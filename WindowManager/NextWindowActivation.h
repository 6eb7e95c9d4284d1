// The window that takes the activation and the keyboard when the active editor window closes.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace NS_WindowFrames {

// Watches a workspace frame: once it is closed (its close box, Ctrl+W, Close All, a window
// command), and the workspace is left without a shown active window, the topmost shown frame
// becomes the active window and takes the keyboard, so that the next Ctrl+W closes it.
void activateNextOnClose(QMdiSubWindow& frame);

// The topmost shown frame of the workspace made the active window, with the keyboard on its
// window; nothing when no frame is shown.
void activateTopmostFrame(QMdiArea& workspace);

}  // namespace NS_WindowFrames
