// The display's top-level windows as a window manager would see them (the virtual server runs none),
// and what other programs on the display may do to a window: click its close box, click in it, type
// a key on it, destroy it, kill the client that made it.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "x11/TypedKey.h"
#include "x11/WindowName.h"

#include <string>
#include <vector>

class DisplayWindows {
public:
  DisplayWindows() : m_display(XOpenDisplay(nullptr)) {}
  ~DisplayWindows()
  {
    if (m_display)
      XCloseDisplay(m_display);
  }
  DisplayWindows(const DisplayWindows&) = delete;
  DisplayWindows& operator=(const DisplayWindows&) = delete;

  bool open() const { return m_display != nullptr; }

  // The mapped top-level window of that title; 0 when there is none.
  Window titled(const char* title) const
  {
    for (Window w : mappedChildren(DefaultRootWindow(m_display), false))
      if (namedAs(nameOf(w).c_str(), title))
        return w;
    return 0;
  }
  // A mapped dialog (not a popup) whose transient parent is the window; 0 when there is none.
  Window dialogOver(Window parent) const
  {
    for (Window w : mappedChildren(DefaultRootWindow(m_display), false)) {
      Window transientFor = 0;
      if (XGetTransientForHint(m_display, w, &transientFor) && transientFor == parent)
        return w;
    }
    return 0;
  }
  // The mapped top-level windows a window manager would manage, in stacking order (the topmost last).
  std::vector<Window> topLevels() const { return mappedChildren(DefaultRootWindow(m_display), false); }
  // The topmost mapped top-level window, popups included, that holds the point of the screen; 0
  // when there is none.
  Window topLevelAt(int screenX, int screenY) const
  {
    const std::vector<Window> windows = mappedChildren(DefaultRootWindow(m_display), true);
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
      const XRectangle place = onScreen(*w);
      if (screenX >= place.x && screenY >= place.y && screenX < place.x + place.width &&
          screenY < place.y + place.height)
        return *w;
    }
    return 0;
  }
  // The window's transient parent; 0 when it has none.
  Window transientFor(Window w) const
  {
    Window parent = 0;
    return XGetTransientForHint(m_display, w, &parent) ? parent : 0;
  }
  // The window's place and size on the screen (its frame left out: the virtual server runs no
  // window manager).
  XRectangle onScreen(Window w) const
  {
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(m_display, w, &attributes) ||
        !XTranslateCoordinates(m_display, w, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
      return XRectangle{};
    return XRectangle{short(x), short(y), static_cast<unsigned short>(attributes.width),
                      static_cast<unsigned short>(attributes.height)};
  }
  // Whether a window embedded in the window is on screen (the editor's page in the host's window).
  bool holdsMapped(Window window) const { return !mappedChildren(window, true).empty(); }
  // The first window embedded in the window that is on screen; 0 when there is none.
  Window embeddedIn(Window window) const
  {
    const std::vector<Window> children = mappedChildren(window, true);
    return children.empty() ? 0 : children.front();
  }
  std::string nameOf(Window w) const
  {
    char* name = nullptr;
    std::string text;
    if (XFetchName(m_display, w, &name) && name)
      text = name;
    if (name)
      XFree(name);
    return text;
  }
  // What the window manager sends when the window's close box is clicked.
  void closeBox(Window w) const
  {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, w, False, NoEventMask, &event);
    XFlush(m_display);
  }
  // A key press and release on the window, as the keyboard sends them to the window it focuses.
  void type(Window w, KeySym symbol, unsigned int state) const { typeKey(m_display, w, symbol, state); }
  // A click of the left mouse button at the point of the screen, sent to the window (one of this
  // display's, in which the point lies) as the server sends a click to the window under the pointer.
  void click(Window w, int screenX, int screenY) const
  {
    const XRectangle place = onScreen(w);
    XButtonEvent button{};
    button.display = m_display;
    button.window = w;
    button.root = DefaultRootWindow(m_display);
    button.subwindow = None;
    button.time = CurrentTime;
    button.x = screenX - place.x;
    button.y = screenY - place.y;
    button.x_root = screenX;
    button.y_root = screenY;
    button.same_screen = True;
    button.button = Button1;
    button.type = ButtonPress;
    XSendEvent(m_display, w, True, ButtonPressMask, reinterpret_cast<XEvent*>(&button));
    button.type = ButtonRelease;
    button.state = Button1Mask;
    XSendEvent(m_display, w, True, ButtonReleaseMask, reinterpret_cast<XEvent*>(&button));
    XFlush(m_display);
  }
  // What the window shows in the rectangle of the screen (which lies in it), pixel by pixel; empty
  // when it cannot be read.
  std::string pixels(Window w, int screenX, int screenY, int width, int height) const
  {
    const XRectangle place = onScreen(w);
    XImage* image = XGetImage(m_display, w, screenX - place.x, screenY - place.y, unsigned(width), unsigned(height),
                              AllPlanes, ZPixmap);
    if (!image)
      return std::string();
    std::string shown(image->data, size_t(image->bytes_per_line) * size_t(height));
    XDestroyImage(image);
    return shown;
  }
  // The window destroyed by this other client, with all that is embedded in it.
  void destroy(Window w) const
  {
    XDestroyWindow(m_display, w);
    XSync(m_display, False);
  }
  // The connection of the client that made the window closed by the server, which destroys all that
  // client's windows.
  void killClient(Window w) const
  {
    XKillClient(m_display, w);
    XSync(m_display, False);
  }

private:
  // The mapped children of the window; of the root only those a window manager would manage.
  std::vector<Window> mappedChildren(Window window, bool withPopups) const
  {
    std::vector<Window> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
      return found;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
          (withPopups || !attributes.override_redirect))
        found.push_back(children[i]);
    }
    if (children)
      XFree(children);
    return found;
  }

  Display* m_display;
};
