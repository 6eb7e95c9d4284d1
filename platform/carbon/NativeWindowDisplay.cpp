// The native windows on an X11 display: one connection of the platform's own, whose events are read
// on the main loop's thread and posted to the main event queue.
#include "platform/carbon/CarbonEvents.h"
#include "platform/carbon/DisplayKeyTable.h"
#include "platform/carbon/EventParameters.h"
#include "platform/carbon/NativeWindowBackend.h"

#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <cstdio>

#include <mutex>
#include <set>

namespace NativeWindowBackend::Display {
namespace {

// Window background: the dark grey of the editor's panels.
constexpr unsigned long kBackground = 0x202326;
// The smallest content the window manager lets the user size the window to.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;

struct Connection {
  std::recursive_mutex mutex;
  ::Display* display = nullptr;
  Atom protocols = 0;
  Atom deleteWindow = 0;
  Atom netWmName = 0;
  Atom utf8String = 0;
  std::set<Window> windows;  // the windows made here
  std::set<Window> focused;  // those that hand the keyboard focus to what they hold
  EventLoopSourceRef source = nullptr;
  EventLoopTimerRef drain = nullptr;
  int (*previousHandler)(::Display*, XErrorEvent*) = nullptr;
  int (*previousIOHandler)(::Display*) = nullptr;
  int errors = 0;  // X errors on this connection since the last check
  bool broken = false;  // the connection is lost: its windows went with it
};

Connection& connection()
{
  static Connection* c = new Connection;
  return *c;
}

// A bad window id from the other side must not end the process.
int onXError(::Display* display, XErrorEvent* error)
{
  Connection& c = connection();
  if (display == c.display) {
    ++c.errors;
    return 0;
  }
  return c.previousHandler ? c.previousHandler(display, error) : 0;
}

// A broken connection of another (the toolkit's) is that one's own affair; this one's is told by
// its exit hook, which lets the process go on.
int onXIOError(::Display* display)
{
  Connection& c = connection();
  if (display == c.display)
    return 0;
  if (c.previousIOHandler)
    return c.previousIOHandler(display);
  std::fprintf(stderr, "The connection to the X display %s broke.\n", DisplayString(display));
  return 0;  // the connection's own exit hook ends the process
}

void postWindowEvent(UInt32 eventClass, UInt32 kind, Window window, EventRef* built = nullptr);

// The server took the windows with the connection: each is told as closed, and nothing more is
// read or asked on the connection.
void onConnectionLost(::Display* display, void*)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (display != c.display || c.broken)
    return;
  c.broken = true;
  if (c.source)
    RemoveEventLoopFileSource(c.source);
  if (c.drain)
    RemoveEventLoopTimer(c.drain);
  c.source = nullptr;
  c.drain = nullptr;
  const std::set<Window> gone = std::move(c.windows);
  c.windows.clear();
  c.focused.clear();
  for (const Window window : gone)
    postWindowEvent(kEventClassWindow, kEventWindowClose, window);
}

// The error handlers are the process's, and the toolkit sets its own when it connects: whichever
// came first, this connection's errors come here, the others' go on to the handler before.
void takeErrorHandlers(Connection& c)
{
  if (const auto previous = XSetErrorHandler(&onXError); previous != &onXError)
    c.previousHandler = previous;
  if (const auto previous = XSetIOErrorHandler(&onXIOError); previous != &onXIOError)
    c.previousIOHandler = previous;
}

// The connection is there and has not broken.
bool live(const Connection& c)
{
  return c.display && !c.broken;
}

// Runs a request with a round trip and answers whether the server took it.
template <class Request>
bool checked(Connection& c, Request request)
{
  XSync(c.display, False);
  c.errors = 0;
  const bool ok = request();
  XSync(c.display, False);
  return ok && c.errors == 0;
}

void postWindowEvent(UInt32 eventClass, UInt32 kind, Window window, EventRef* built)
{
  EventRef event = nullptr;
  if (CreateEvent(eventClass, kind, &event) != noErr)
    return;
  SetEventUserData(event, reinterpret_cast<void*>(std::uintptr_t(window)));
  if (built) {
    *built = event;
    return;
  }
  PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
  ReleaseEvent(event);
}

UInt32 nativeModifiers(unsigned int state, bool keypad)
{
  UInt32 modifiers = 0;
  if (state & ShiftMask)
    modifiers |= shiftKey;
  if (state & LockMask)
    modifiers |= alphaLock;
  if (state & ControlMask)
    modifiers |= controlKey;
  if (state & Mod1Mask)
    modifiers |= optionKey;
  if (state & Mod4Mask)
    modifiers |= cmdKey;
  if (keypad)
    modifiers |= kEventKeyModifierNumLockMask;
  return modifiers;
}

void postKeyDown(XKeyEvent& key)
{
  char text[8] = {};
  KeySym keysym = NoSymbol;
  XLookupString(&key, text, sizeof text, &keysym, nullptr);
  bool found = false;
  UInt8 charCode = 0;
  UInt32 keyCode = kUnlistedKeyCode;
  bool keypad = false;
  for (int i = 0; i < kDisplayKeyRowCount; ++i)
    if (kDisplayKeyRows[i].keysym == keysym) {
      charCode = kDisplayKeyRows[i].charCode;
      keyCode = kDisplayKeyRows[i].keyCode;
      keypad = kDisplayKeyRows[i].keypad;
      found = true;
      break;
    }
  if (!found) {
    if (keysym < 0x20 || keysym > 0xFF)
      return;  // modifiers alone and keys without a Latin-1 character
    charCode = UInt8(keysym);
  }
  EventRef event = nullptr;
  postWindowEvent(kEventClassKeyboard, kEventRawKeyDown, key.window, &event);
  if (!event)
    return;
  const UInt32 modifiers = nativeModifiers(key.state, keypad);
  SetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, 1, &charCode);
  SetEventParameter(event, kEventParamKeyCode, typeUInt32, sizeof keyCode, &keyCode);
  SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
  PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
  ReleaseEvent(event);
}

// The keyboard focus to the last viewable window embedded in the window, else to the window itself
// once it is viewable.
void passFocus(Connection& c, Window window)
{
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window target = None;
  checked(c, [&] {
    if (!XQueryTree(c.display, window, &root, &parent, &children, &count))
      return false;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(c.display, children[i], &attributes) && attributes.map_state == IsViewable)
        target = children[i];
    }
    XWindowAttributes own{};
    if (target == None && XGetWindowAttributes(c.display, window, &own) && own.map_state == IsViewable)
      target = window;
    return true;
  });
  if (children)
    XFree(children);
  if (target != None)
    checked(c, [&] { return XSetInputFocus(c.display, target, RevertToParent, CurrentTime) != 0; });
}

// Whether the keyboard focus lies in a window that is transient for the window (a box over it, or
// what the window manager framed it in): the window's own map and focus events leave it there.
bool boxOverHasFocus(Connection& c, Window window)
{
  Window focus = None;
  int revert = 0;
  bool over = false;
  checked(c, [&] {
    XGetInputFocus(c.display, &focus, &revert);
    const Window rootWindow = DefaultRootWindow(c.display);
    while (!over && focus != None && focus != PointerRoot && focus != rootWindow) {
      Window transientFor = None;
      over = XGetTransientForHint(c.display, focus, &transientFor) && transientFor == window;
      Window root = 0, parent = 0;
      Window* children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(c.display, focus, &root, &parent, &children, &count))
        return false;
      if (children)
        XFree(children);
      focus = parent;
    }
    return true;
  });
  return over;
}

// Whether the keyboard focus is on the window itself now: a focus event read late may tell of a
// focus that has moved on since (to a box that opened over the window meanwhile).
bool focusStillOn(Connection& c, Window window)
{
  Window focus = None;
  int revert = 0;
  checked(c, [&] { return XGetInputFocus(c.display, &focus, &revert) != 0; });
  return focus == window;
}

void onReadable(EventLoopSourceRef, int, short, void*)
{
  processEvents();
}

void onDrainTimer(EventLoopTimerRef, void*)
{
  processEvents();
}

}  // namespace

bool open()
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (c.display)
    return true;
  XInitThreads();
  c.display = XOpenDisplay(nullptr);
  if (!c.display)
    return false;
  takeErrorHandlers(c);
  XSetIOErrorExitHandler(c.display, &onConnectionLost, nullptr);
  c.protocols = XInternAtom(c.display, "WM_PROTOCOLS", False);
  c.deleteWindow = XInternAtom(c.display, "WM_DELETE_WINDOW", False);
  c.netWmName = XInternAtom(c.display, "_NET_WM_NAME", False);
  c.utf8String = XInternAtom(c.display, "UTF8_STRING", False);
  InstallEventLoopFileSource(GetMainEventLoop(), ConnectionNumber(c.display), POLLIN, &onReadable, nullptr, &c.source);
  // Replies read by other requests may queue events without the connection becoming readable.
  InstallEventLoopTimer(GetMainEventLoop(), 0.02, 0.02, &onDrainTimer, nullptr, &c.drain);
  return true;
}

WindowRef create(const Bounds& content)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return 0;
  takeErrorHandlers(c);
  const int screen = DefaultScreen(c.display);
  const Window window =
      XCreateSimpleWindow(c.display, RootWindow(c.display, screen), content.x, content.y, unsigned(content.width),
                          unsigned(content.height), 0, BlackPixel(c.display, screen), kBackground);
  if (!window)
    return 0;
  XSelectInput(c.display, window, StructureNotifyMask | KeyPressMask);
  XSetWMProtocols(c.display, window, &c.deleteWindow, 1);
  XSizeHints hints{};
  hints.flags = PPosition | PSize | PMinSize;
  hints.min_width = kMinimumWidth;
  hints.min_height = kMinimumHeight;
  hints.x = content.x;
  hints.y = content.y;
  hints.width = content.width;
  hints.height = content.height;
  XSetWMNormalHints(c.display, window, &hints);
  c.windows.insert(window);
  XFlush(c.display);
  return WindowRef(window);
}

bool show(WindowRef window, bool visible)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  return checked(c, [&] {
    if (visible)
      XMapRaised(c.display, Window(window));
    else
      XUnmapWindow(c.display, Window(window));
    return true;
  });
}

bool resize(WindowRef window, int width, int height)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  return checked(c, [&] {
    XResizeWindow(c.display, Window(window), unsigned(width), unsigned(height));
    return true;
  });
}

bool dispose(WindowRef window)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c) || !c.windows.erase(Window(window)))
    return false;
  c.focused.erase(Window(window));
  XDestroyWindow(c.display, Window(window));
  XSync(c.display, False);
  return true;
}

bool takeFocus(WindowRef window)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c) || !c.windows.count(Window(window)))
    return false;
  c.focused.insert(Window(window));
  XSelectInput(c.display, Window(window),
               StructureNotifyMask | SubstructureNotifyMask | KeyPressMask | FocusChangeMask);
  passFocus(c, Window(window));
  return true;
}

bool valid(WindowRef window)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  XWindowAttributes attributes{};
  return checked(c, [&] { return XGetWindowAttributes(c.display, Window(window), &attributes) != 0; });
}

bool contentBounds(WindowRef window, Bounds* bounds)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  Window root = 0, child = 0;
  int x = 0, y = 0, gx = 0, gy = 0;
  unsigned int width = 0, height = 0, border = 0, depth = 0;
  const bool ok = checked(c, [&] {
    return XGetGeometry(c.display, Window(window), &root, &x, &y, &width, &height, &border, &depth) != 0 &&
           XTranslateCoordinates(c.display, Window(window), root, 0, 0, &gx, &gy, &child) != 0;
  });
  if (!ok)
    return false;
  *bounds = Bounds{gx, gy, int(width), int(height)};
  return true;
}

bool availableBounds(Bounds* bounds)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  const int screen = DefaultScreen(c.display);
  *bounds = Bounds{0, 0, DisplayWidth(c.display, screen), DisplayHeight(c.display, screen)};
  // A window manager that keeps panels on the desktop says where the rest lies.
  const Atom workArea = XInternAtom(c.display, "_NET_WORKAREA", True);
  if (workArea == None)
    return true;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(c.display, RootWindow(c.display, screen), workArea, 0, 4, False, XA_CARDINAL,
                                       &type, &format, &items, &after, &data) == Success;
  if (read && data && format == 32 && items >= 4) {
    const long* area = reinterpret_cast<const long*>(data);
    if (area[2] > 0 && area[3] > 0)
      *bounds = Bounds{int(area[0]), int(area[1]), int(area[2]), int(area[3])};
  }
  if (data)
    XFree(data);
  return true;
}

bool setTitle(WindowRef window, const std::u16string& title)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  const QString text = QString::fromUtf16(title.data(), qsizetype(title.size()));
  const QByteArray utf8 = text.toUtf8();
  const QByteArray latin1 = text.toLatin1();
  return checked(c, [&] {
    XChangeProperty(c.display, Window(window), c.netWmName, c.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    XChangeProperty(c.display, Window(window), XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.constData()), int(latin1.size()));
    return true;
  });
}

bool title(WindowRef window, std::u16string* title)
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return false;
  QString text;
  const bool ok = checked(c, [&] {
    for (const bool utf8 : {true, false}) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      const Atom property = utf8 ? c.netWmName : Atom(XA_WM_NAME);
      if (XGetWindowProperty(c.display, Window(window), property, 0, 4096, False, utf8 ? c.utf8String : Atom(XA_STRING),
                             &type, &format, &items, &after, &data) != Success)
        return false;
      const bool found = data && format == 8 && type != None;
      if (found)
        text = utf8 ? QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(items))
                    : QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(items));
      if (data)
        XFree(data);
      if (found)
        return true;
    }
    return true;  // a window without a title has the empty one
  });
  if (!ok)
    return false;
  *title = text.toStdU16String();
  return true;
}

bool lost()
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  return c.broken;
}

void processEvents()
{
  Connection& c = connection();
  std::lock_guard<std::recursive_mutex> lock(c.mutex);
  if (!live(c))
    return;
  while (live(c) && XPending(c.display) > 0) {
    XEvent event{};
    XNextEvent(c.display, &event);
    if (!c.windows.count(event.xany.window))
      continue;
    switch (event.type) {
    case DestroyNotify:
      // Another program destroyed the window (this one's own are forgotten before they go):
      // it is told as closed.
      if (event.xdestroywindow.window == event.xdestroywindow.event) {
        c.windows.erase(event.xdestroywindow.window);
        c.focused.erase(event.xdestroywindow.window);
        postWindowEvent(kEventClassWindow, kEventWindowClose, event.xdestroywindow.window);
      }
      break;
    case ClientMessage:
      if (Atom(event.xclient.message_type) == c.protocols && Atom(event.xclient.data.l[0]) == c.deleteWindow)
        postWindowEvent(kEventClassWindow, kEventWindowClose, event.xany.window);
      break;
    case ConfigureNotify:
      // The window's own changes, not those of a window embedded in it.
      if (event.xconfigure.window == event.xconfigure.event)
        postWindowEvent(kEventClassWindow, kEventWindowBoundsChanged, event.xany.window);
      break;
    case KeyPress:
      postKeyDown(event.xkey);
      break;
    case MapNotify:
      // The window itself, or a window embedded in it, is on screen; a box over it keeps the keys.
      if (c.focused.count(event.xmap.event) && !boxOverHasFocus(c, event.xmap.event))
        passFocus(c, event.xmap.event);
      break;
    case FocusIn:
      // The focus came to the window itself (from the window manager): on to what it holds, if it
      // is still there.
      if (c.focused.count(event.xfocus.window) && event.xfocus.detail != NotifyVirtual &&
          event.xfocus.detail != NotifyNonlinearVirtual && event.xfocus.detail != NotifyPointer &&
          focusStillOn(c, event.xfocus.window))
        passFocus(c, event.xfocus.window);
      break;
    default:
      break;
    }
  }
}

}  // namespace NativeWindowBackend::Display
