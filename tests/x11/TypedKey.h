// A key typed on a window of the display, as the keyboard sends it to the window it focuses.
#pragma once

#include <X11/Xlib.h>

// A key press and release on the window.
inline void typeKey(Display* display, Window window, KeySym symbol, unsigned int state)
{
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.subwindow = None;
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, symbol);
  key.state = state;
  key.type = KeyPress;
  XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  key.type = KeyRelease;
  XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
  XFlush(display);
}
