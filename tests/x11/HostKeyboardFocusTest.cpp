// The stand-in host on an X display gives its window's content the keyboard at start: a Ctrl+Q
// typed before any click reaches the editor page, whose File > Quit ends the host.
#include "support/HostProgram.h"
#include "x11/TypedKey.h"
#include "x11/WindowName.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace {

constexpr const char* kHostTitle = "Mixorra 2 - Tovra4000";

// The top-level window (a child of the root) that holds the window.
Window topLevelOf(Display* display, Window window)
{
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  while (XQueryTree(display, window, &root, &parent, &children, &count)) {
    if (children)
      XFree(children);
    if (parent == root || parent == None)
      return window;
    window = parent;
  }
  return None;
}

bool isHostWindow(Display* display, Window window)
{
  char* name = nullptr;
  const bool named = XFetchName(display, window, &name) && name;
  const bool host = named && namedAs(name, kHostTitle);
  if (name)
    XFree(name);
  return host;
}

// The window that has the keyboard focus when it lies in the host's window, else none.
Window hostFocus(Display* display)
{
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == None || focus == PointerRoot || focus == DefaultRootWindow(display))
    return None;
  const Window top = topLevelOf(display, focus);
  return top != None && isHostWindow(display, top) ? focus : None;
}

}  // namespace

TEST(HostKeyboardFocus, CtrlQWithoutAClickQuitsTheHost)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr) << "this test runs on an X display";
  QProcess host;
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(hostProgram(), {QStringLiteral("--session"), dir.filePath(QStringLiteral("session.bin"))});
  ASSERT_TRUE(host.waitForStarted(30000)) << qPrintable(hostProgram());
  QByteArray output;
  ASSERT_TRUE(waitForOutput(host, output, "main loop running")) << output.constData();

  // No click: the keyboard focus is where the host put it.
  Window focus = None;
  for (int i = 0; i < 300 && focus == None && host.state() == QProcess::Running; ++i) {
    focus = hostFocus(display);
    if (focus == None)
      host.waitForReadyRead(100);
  }
  output += host.readAll();
  EXPECT_NE(focus, Window(None)) << "no window of the host holds the keyboard focus\n" << output.constData();
  if (focus != None)
    typeKey(display, focus, XK_q, ControlMask);
  const bool ended = host.waitForFinished(60000);
  if (!ended) {
    host.terminate();
    host.waitForFinished(60000);
  }
  output += host.readAll();
  XCloseDisplay(display);
  EXPECT_TRUE(ended) << "Ctrl+Q did not quit the host\n" << output.constData();
  EXPECT_EQ(host.exitCode(), 0) << output.constData();
  EXPECT_TRUE(output.contains("main loop ended")) << output.constData();
}
