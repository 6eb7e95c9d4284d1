// The host's native windows: made, shown, sized and disposed of by the host, and the three calls the
// plug-in makes on a window it is handed (its content bounds, its title read and written).
//
// A native window is named by its window-system id. With a display (an X11 server, and a toolkit
// that draws on it) the windows are real top-level windows of that display and the id is the X11
// window id, so that the toolkit can embed its own windows in them; without one (the offscreen
// toolkit of the tests, or no display at all) they are records of this process.
//
// The window system's events reach the main event loop as native events posted to its queue, with
// the window id as the event's user data: a close request (kEventClassWindow, kEventWindowClose), a
// change of size or place (kEventClassWindow, kEventWindowBoundsChanged) and a key press
// (kEventClassKeyboard, kEventRawKeyDown, with the key's character, key code and modifiers).
//
// A window that goes from the display without the host's word (another program destroys it, or
// the connection to the display breaks and the server takes every window with it) is told by the
// same close request; it is gone by then, and the calls on it answer errInvalidWindowRef.
#pragma once

#include "platform/carbon/MacTypes.h"
#include "platform/cf/CFString.h"

#include <cstdint>

using WindowRef = std::uintptr_t;  // 0: no window

struct Rect {
  SInt16 top;
  SInt16 left;
  SInt16 bottom;
  SInt16 right;
};

using WindowRegionCode = UInt16;
enum : WindowRegionCode {
  kWindowStructureRgn = 32,
  kWindowContentRgn = 33,
};

enum : UInt32 {
  kEventWindowBoundsChanged = 27,
};

enum : OSStatus {
  errInvalidWindowRef = -5600,
};

enum class NativeWindowSystem {
  InProcess,  // records of this process
  Display,  // X11 windows
};

// Decided on first use: the display unless QT_QPA_PLATFORM names another toolkit platform than xcb
// or no display can be opened. TOVRA_NATIVE_WINDOWS=inprocess forces the records.
NativeWindowSystem NativeWindowSystemInUse();

// ---- The host's side ----

// A new, hidden window whose content area has the given bounds (on the display the window manager
// may place it elsewhere). The window system's events for it are posted to the main event queue.
OSStatus CreateNewWindow(const Rect* contentBounds, WindowRef* outWindow);
OSStatus ShowWindow(WindowRef window);
OSStatus HideWindow(WindowRef window);
// Changes the content size; a window of this process posts its bounds-changed event at once.
OSStatus SizeWindow(WindowRef window, SInt16 width, SInt16 height, bool update);
OSStatus DisposeWindow(WindowRef window);
bool IsValidWindowPtr(WindowRef window);
// Gives the window the keyboard. On the display the keyboard focus goes to the window embedded in
// it (the last one mapped), or to the window itself while it holds none: once the window is on
// screen, whenever a window is embedded in it and whenever the window gets the focus back, so
// that what it holds takes the keys without a click; a window on screen or embedded while a box
// over it (a window transient for it) has the focus leaves the focus in the box. A window of this
// process has no keyboard.
OSStatus SetUserFocusWindow(WindowRef window);
// The part of the main screen where windows may go (without the panels of the desktop), in global
// coordinates; without a display a screen of 1012 x 756 (the editor page's default size in a frame).
OSStatus GetAvailableWindowPositioningBounds(Rect* available);
// Sends the events the display has queued to the main event queue (the main loop does this by
// itself whenever the display's connection becomes readable).
void ProcessNativeWindowEvents();
// Whether the connection to the display broke while the process ran (its windows went with it).
bool NativeWindowDisplayLost();

// ---- The calls on a window one is handed ----

// kWindowContentRgn: the content area in global coordinates; kWindowStructureRgn: the same here.
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, Rect* bounds);
OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title);
// A new string (one reference, for the caller to release) with the window's title.
OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* title);
