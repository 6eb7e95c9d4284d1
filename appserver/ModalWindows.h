// The toolkit's windows that hold a loop of their own on the GUI thread: open popups (menus, the
// lists of combo boxes) and modal windows (message boxes, dialogs, file dialogs, progress dialogs).
#pragma once

namespace NS_ModalWindows {

// Closes every open popup, the topmost first; one that refuses to close stays open.
void closePopups();

// Answers what is open as Escape would: closes the popups, then sends the topmost modal window its
// close request (a message box takes its escape button, a dialog is rejected, a progress dialog
// cancelled); one that refuses is hidden, which ends its loop too. With no modal window up, a modal
// progress dialog not shown yet is cancelled. The loop of each returns once the GUI thread is back
// in it. False when nothing was open.
bool answerWithEscape();

}  // namespace NS_ModalWindows
