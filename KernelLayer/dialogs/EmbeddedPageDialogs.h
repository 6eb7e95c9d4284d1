// Dialogs and popups of an editor page that lies in a host's native window.
//
// There the page's widgets live in a frame that is a child window of the host's window. The
// toolkit gives a new dialog or popup the window of its parent's nearest native ancestor as
// transient parent; a child window cannot be one, so the toolkit refuses it with a warning and the
// dialog or popup gets none. A dialog or popup whose parent lies in such a frame is therefore made
// a window of its own before the toolkit creates it: it keeps no parent widget, takes the host's
// window as transient parent, is deleted with the widget it was made for, and a dialog is placed
// where that widget would have placed it (centred over the widget's window, inside the screen).
// Anywhere else (a frame that is a top-level window, a host's toolkit window) nothing changes.
#pragma once

class QWidget;
class QWindow;

namespace NS_Utilities {

// The host's top-level window when the widget lies in a frame embedded in it; else null.
QWindow* embeddingHostWindow(const QWidget* widget);

// Gives the display's keyboard focus to the window of a page embedded in a host's window (the
// toolkit never activates such a window itself). False, and nothing done, for a widget that lies in
// no embedded frame or a toolkit that is not on an X11 display.
bool focusEmbeddedPage(const QWidget* widget);

// Without a window manager nobody gives a box the keyboard but the box itself, and the toolkit asks
// for it with the time of the last event it read, which a focus set meanwhile by another client of
// the display (the host handing its window's keys on) outlasts. While the box stands as the open
// modal window, it takes the keys back at the display's current time whenever it lacks them. Nothing
// under a window manager, which gives the keys itself, or away from an X11 display.
void keepKeysWhileOpen(QWidget* box);

// Readies a dialog or popup (a window with a parent widget) that the toolkit has not created yet,
// as described above; nothing for one whose parent does not lie in an embedded frame.
void detachFromEmbeddedFrame(QWidget* window);

// Keeps a dialog that has a parent widget, and that the toolkit has not shown yet, centred over its
// parent's window as it shows, at the size it has when it appears (a message box takes its size as
// it shows, after the toolkit placed it), as a detached dialog is; nothing for one without a parent
// or with a place of its own.
void centreOverParent(QWidget* dialog);

}  // namespace NS_Utilities
