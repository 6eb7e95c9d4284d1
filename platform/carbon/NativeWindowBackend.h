// The two homes of the native windows behind NativeWindow.h: records of this process, and the
// windows of an X11 display. Internal to the platform library.
#pragma once

#include "platform/carbon/NativeWindow.h"

#include <string>

namespace NativeWindowBackend {

struct Bounds {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The display's windows. open() connects once (false when no display can be opened).
namespace Display {
bool open();
WindowRef create(const Bounds& content);
bool show(WindowRef window, bool visible);
bool resize(WindowRef window, int width, int height);
bool dispose(WindowRef window);
bool valid(WindowRef window);
bool takeFocus(WindowRef window);
bool contentBounds(WindowRef window, Bounds* bounds);
// The desktop's work area (_NET_WORKAREA), else the whole default screen.
bool availableBounds(Bounds* bounds);
bool setTitle(WindowRef window, const std::u16string& title);
bool title(WindowRef window, std::u16string* title);
void processEvents();
// Whether the connection broke (its windows are gone and it is used no more).
bool lost();
}  // namespace Display

}  // namespace NativeWindowBackend
