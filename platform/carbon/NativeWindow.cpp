/*
 * Routes each window call to one of two homes: a map of records in this process, or the X11
 * backend. NativeWindowSystemInUse picks the home once, and CreateNewWindow follows it; later
 * calls tell a record from a display window by the size of its id alone. Calls on records hold the
 * records' mutex, while calls on display windows first check that the display is in use and then
 * turn the backend's true or false into a status code.
 */
#include "platform/carbon/NativeWindow.h"

#include "platform/carbon/CarbonEvents.h"
#include "platform/carbon/NativeWindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

using NativeWindowBackend::Bounds;

namespace {

// Ids of the windows of this process lie far above the small ids an offscreen toolkit hands out,
// so that a record is never mistaken for a toolkit window.
constexpr WindowRef kFirstRecordId = 0x7F000001u;
// The screen of the windows of this process: room for the editor page's default size (996 x 716)
// in a window frame (8 pixels at the sides and below, 32 above).
constexpr int kInProcessScreenWidth = 996 + 16;
constexpr int kInProcessScreenHeight = 716 + 40;

struct Record {
  Bounds content;
  std::u16string title;
  bool visible = false;
};

// The mutex guards both the map and the next id. Ids only count up and are not handed out again
// after a window is disposed of, so a stale id finds no record instead of somebody else's window.
struct Records {
  std::mutex mutex;
  std::map<WindowRef, Record> windows;
  WindowRef next = kFirstRecordId;
};

Records& records()
{
  // Allocated once and never deleted, so that a call made while static objects are destroyed at
  // exit still finds the mutex and the map.
  static Records* r = new Records;
  return *r;
}

bool startsWith(const char* text, const char* prefix)
{
  // Only the prefix's length is compared, so a platform value with options after the name, such as
  // "xcb:option", still counts as xcb.
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The order matters: both environment checks come before open(), so a process told to use records
// never connects to a display. An empty QT_QPA_PLATFORM counts as unset.
NativeWindowSystem decideSystem()
{
  if (const char* forced = std::getenv("TOVRA_NATIVE_WINDOWS"); forced && std::strcmp(forced, "inprocess") == 0)
    return NativeWindowSystem::InProcess;
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform && !startsWith(platform, "xcb"))
    return NativeWindowSystem::InProcess;
  return NativeWindowBackend::Display::open() ? NativeWindowSystem::Display : NativeWindowSystem::InProcess;
}

bool onDisplay()
{
  return NativeWindowSystemInUse() == NativeWindowSystem::Display;
}

bool isRecord(WindowRef window)
{
  // Tests the number only, not whether the record exists. X11 ids have their top three bits clear,
  // so they are at most 0x1FFFFFFF and stay below the first record id.
  return window >= kFirstRecordId;
}

// Runs change on the in-process record of a window under the records' lock.
template <typename Change>
OSStatus withRecord(WindowRef window, Change&& change)
{
  Records& r = records();
  // The mutex is not recursive and is held while change runs, so change must not call anything
  // that locks the records again.
  std::lock_guard<std::mutex> lock(r.mutex);
  const auto it = r.windows.find(window);
  if (it == r.windows.end())
    return errInvalidWindowRef;
  change(it->second);
  return noErr;
}

void postBoundsChanged(WindowRef window)
{
  EventRef event = nullptr;
  if (CreateEvent(kEventClassWindow, kEventWindowBoundsChanged, &event) != noErr)
    return;
  SetEventUserData(event, reinterpret_cast<void*>(window));
  PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
  // Gives up the reference from CreateEvent; the queue holds its own until the event is
  // dispatched.
  ReleaseEvent(event);
}

Rect toRect(const Bounds& b)
{
  // Turns origin and size into edges: x 10, y 20, width 300, height 200 become top 20, left 10,
  // bottom 220, right 310.
  return Rect{SInt16(b.y), SInt16(b.x), SInt16(b.y + b.height), SInt16(b.x + b.width)};
}

}  // namespace

NativeWindowSystem NativeWindowSystemInUse()
{
  // The static keeps the first decision for the life of the process, so windows of both kinds
  // never mix and later changes of the environment have no effect.
  static const NativeWindowSystem system = decideSystem();
  return system;
}

OSStatus CreateNewWindow(const Rect* contentBounds, WindowRef* outWindow)
{
  // An empty or inverted rectangle is refused before the output is written; a failure on the
  // display, by contrast, leaves 0 in it.
  if (!contentBounds || !outWindow || contentBounds->right <= contentBounds->left ||
      contentBounds->bottom <= contentBounds->top)
    return paramErr;
  const Bounds b{contentBounds->left, contentBounds->top, contentBounds->right - contentBounds->left,
                 contentBounds->bottom - contentBounds->top};
  *outWindow = 0;
  if (onDisplay()) {
    *outWindow = NativeWindowBackend::Display::create(b);
    return *outWindow ? noErr : paramErr;
  }
  Records& r = records();
  std::lock_guard<std::mutex> lock(r.mutex);
  const WindowRef id = r.next++;
  // The subscript creates the record, hidden and untitled by its defaults.
  r.windows[id].content = b;
  *outWindow = id;
  return noErr;
}

static OSStatus setVisible(WindowRef window, bool visible)
{
  if (isRecord(window))
    return withRecord(window, [&](Record& record) { record.visible = visible; });
  // When the display is not in use, the backend is not asked and the id is answered as invalid.
  return onDisplay() && NativeWindowBackend::Display::show(window, visible) ? OSStatus(noErr)
                                                                            : OSStatus(errInvalidWindowRef);
}

OSStatus ShowWindow(WindowRef window)
{
  return setVisible(window, true);
}

OSStatus HideWindow(WindowRef window)
{
  return setVisible(window, false);
}

OSStatus SizeWindow(WindowRef window, SInt16 width, SInt16 height, bool)
{
  if (width <= 0 || height <= 0)
    return paramErr;
  if (isRecord(window)) {
    const OSStatus status = withRecord(window, [&](Record& record) {
      record.content.width = width;
      record.content.height = height;
    });
    // Posted after withRecord has released the lock, and only if the window exists. A display
    // window gets this event from the backend instead, when the server reports the change.
    if (status == noErr)
      postBoundsChanged(window);
    return status;
  }
  return onDisplay() && NativeWindowBackend::Display::resize(window, width, height) ? OSStatus(noErr)
                                                                                    : OSStatus(errInvalidWindowRef);
}

OSStatus DisposeWindow(WindowRef window)
{
  if (isRecord(window)) {
    Records& r = records();
    std::lock_guard<std::mutex> lock(r.mutex);
    // erase returns the number of records removed, so disposing of the same window twice answers
    // errInvalidWindowRef the second time.
    return r.windows.erase(window) ? OSStatus(noErr) : OSStatus(errInvalidWindowRef);
  }
  return onDisplay() && NativeWindowBackend::Display::dispose(window) ? OSStatus(noErr) : OSStatus(errInvalidWindowRef);
}

bool IsValidWindowPtr(WindowRef window)
{
  if (!window)
    return false;
  if (isRecord(window)) {
    Records& r = records();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.windows.count(window) != 0;
  }
  return onDisplay() && NativeWindowBackend::Display::valid(window);
}

OSStatus SetUserFocusWindow(WindowRef window)
{
  if (isRecord(window))
    return withRecord(window, [](Record&) {});
  return onDisplay() && NativeWindowBackend::Display::takeFocus(window) ? OSStatus(noErr)
                                                                        : OSStatus(errInvalidWindowRef);
}

void ProcessNativeWindowEvents()
{
  if (onDisplay())
    NativeWindowBackend::Display::processEvents();
}

bool NativeWindowDisplayLost()
{
  // Asks nothing of a display not yet in use.
  return NativeWindowBackend::Display::lost();
}

OSStatus GetAvailableWindowPositioningBounds(Rect* available)
{
  if (!available)
    return paramErr;
  Bounds b{0, 0, kInProcessScreenWidth, kInProcessScreenHeight};
  // The in-process screen set above stands unless the display is in use, in which case the backend
  // replaces it or the call fails.
  if (onDisplay() && !NativeWindowBackend::Display::availableBounds(&b))
    return paramErr;
  *available = toRect(b);
  return noErr;
}

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, Rect* bounds)
{
  if (!bounds || (region != kWindowContentRgn && region != kWindowStructureRgn))
    return paramErr;
  Bounds b;
  if (isRecord(window)) {
    // The bounds are copied out under the lock and converted after it is released.
    if (const OSStatus status = withRecord(window, [&](Record& record) { b = record.content; }); status != noErr)
      return status;
  } else if (!window || !onDisplay() || !NativeWindowBackend::Display::contentBounds(window, &b)) {
    return errInvalidWindowRef;
  }
  *bounds = toRect(b);
  return noErr;
}

OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title)
{
  if (!title)
    return paramErr;
  if (isRecord(window))
    return withRecord(window, [&](Record& record) { record.title = title->text; });
  return window && onDisplay() && NativeWindowBackend::Display::setTitle(window, title->text)
             ? OSStatus(noErr)
             : OSStatus(errInvalidWindowRef);
}

OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* title)
{
  if (!title)
    return paramErr;
  *title = nullptr;
  // The output is already null here, so the failures below leave no stale string for the caller to
  // release.
  std::u16string text;
  if (isRecord(window)) {
    if (const OSStatus status = withRecord(window, [&](Record& record) { text = record.title; }); status != noErr)
      return status;
  } else if (!window || !onDisplay() || !NativeWindowBackend::Display::title(window, &text)) {
    return errInvalidWindowRef;
  }
  *title = CFStringCreateWithCharacters(kCFAllocatorDefault, text.data(), CFIndex(text.size()));
  return *title ? noErr : paramErr;
}
