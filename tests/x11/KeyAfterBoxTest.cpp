// A dialog or box of the editor closed on a display without a window manager hands the keyboard
// back to the host's window: the next key typed (Ctrl+Q) reaches the editor page and quits the host.
#include "x11/HostOnDisplay.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

// The top-level window (a child of the root) that holds the window; None for the root itself.
Window topLevelOf(Display* display, Window window)
{
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  while (window != None && XQueryTree(display, window, &root, &parent, &children, &count)) {
    if (children)
      XFree(children);
    if (window == root)
      return None;
    if (parent == root || parent == None)
      return window;
    window = parent;
  }
  return None;
}

// The window with the keyboard focus when it lies in the top-level window, else None.
Window focusIn(Display* display, Window topLevel)
{
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == None || focus == PointerRoot)
    return None;
  return topLevelOf(display, focus) == topLevel ? focus : None;
}

}  // namespace

TEST(KeyAfterBox, TheFirstKeyAfterADialogClosedReachesTheEditorPage)
{
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  bool opened = false, closed = false;
  Window focus = None;
  Window focusWindow = None, hostTop = None;
  const HostOnDisplay::Outcome out = HostOnDisplay::run(
      {}, HostOnDisplay::Shown::Page, dir.filePath(QStringLiteral("s.session")),
      [&](const DisplayWindows& windows, Window hostWindow, QProcess& host) {
        hostTop = hostWindow;
        QElapsedTimer bound;
        bound.start();
        // The file dialog is a top-level window of its own (it has no parent).
        const auto dialogUp = [&]() -> Window {
          for (Window w : windows.topLevels())
            if (w != hostWindow)
              return w;
          return 0;
        };
        const auto waitFor = [&](const std::function<bool()>& done) {
          while (!done() && host.state() == QProcess::Running && bound.elapsed() < HostOnDisplay::kBoundMs)
            host.waitForFinished(100);
          return done();
        };
        // Ctrl+O, typed where the keyboard is, opens the file dialog (a fresh run has no change
        // to ask about first); Escape, typed into it, closes it.
        if (!waitFor([&] { return (focus = focusIn(display, hostWindow)) != None; }))
          return;
        typeKey(display, focus, XK_o, ControlMask);
        opened = waitFor([&] { return dialogUp() != 0; });
        if (!opened)
          return;
        // A dialog just mapped may not hold the keyboard yet: Escape until it is gone.
        closed = waitFor([&] {
          if (Window dialog = dialogUp())
            windows.type(dialog, XK_Escape, 0);
          host.waitForFinished(200);
          return dialogUp() == 0;
        });
        // The keyboard is back once the page inside the host's window holds it.
        focus = None;
        waitFor([&] {
          focus = focusIn(display, hostWindow);
          return focus != None && focus != hostWindow;
        });
        focusWindow = focus;
        // Typed once: a key lost here leaves the host running.
        if (focus != None)
          typeKey(display, focus, XK_q, ControlMask);
        if (!host.waitForFinished(60000))
          host.terminate();
      });
  XCloseDisplay(display);
  const std::string output = out.output.toStdString();
  ASSERT_TRUE(out.shown) << output;
  ASSERT_TRUE(opened) << "Ctrl+O opened no dialog\n" << output;
  ASSERT_TRUE(closed) << "Escape did not close the dialog\n" << output;
  ASSERT_NE(focus, Window(None)) << "the keyboard did not come back to the host's window\n" << output;
  EXPECT_TRUE(out.output.contains("main loop ended")) << output;
  EXPECT_FALSE(out.output.contains("quitting on SIGTERM"))
      << "Ctrl+Q was lost, typed on " << focusWindow << " in " << hostTop << "\n"
      << output;
  EXPECT_EQ(out.exitCode, 0) << output;
}
