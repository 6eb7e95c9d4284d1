// What the host says in a box at its start (a second run on a session in use, a device memory that
// cannot be used or read) opens over the host window it concerns: above it in the stacking order, centred
// on it, modal to it (the editor page takes no click meanwhile) and with the keyboard focus, under a
// window manager (openbox) and without one; closed, it hands the keyboard back to the host window.
#include "support/HostProgram.h"
#include "x11/DisplayWindows.h"
#include "x11/WindowManagerOnDisplay.h"

#include "session/THostDeviceMemory.h"
#include "session/THostNotices.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace WM = WindowManagerOnDisplay;

constexpr int kBoundMs = 120000;
constexpr const char* kHostTitle = "Mixorra 2 - Tovra4000";

// What makes the host say something in a box at its start, and the line it writes beside it.
enum class Cause { SessionInUse, DamagedDeviceMemory, UnreadableDeviceMemory };
struct Start {
  const char* name;
  Cause cause;
  const char* line;
};

const Start kStarts[] = {
    {"a second run on a session in use", Cause::SessionInUse, "is in use by another run of the host"},
    {"a damaged device memory", Cause::DamagedDeviceMemory, "cannot be used: "},
    {"a device memory that cannot be read (a folder at its name)", Cause::UnreadableDeviceMemory, "cannot be read: "},
};

// A host run on the session, ended by SIGTERM (as a logout ends it) when the object goes.
struct HostRun {
  QProcess process;
  QByteArray output;

  explicit HostRun(const QString& session)
  {
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(hostProgram(), {QStringLiteral("--session"), session});
    process.waitForStarted(kBoundMs);
  }
  ~HostRun()
  {
    if (signalRunning(process, SIGTERM) && !process.waitForFinished(kBoundMs))
      process.kill();
    process.waitForFinished(kBoundMs);
  }
  HostRun(const HostRun&) = delete;
  HostRun& operator=(const HostRun&) = delete;

  // Reads on until the line came or the run ended.
  bool says(const QByteArray& line) { return waitForOutput(process, output, line); }
};

// The popups on screen (menus: windows no manager manages).
std::vector<Window> popups(Display* display)
{
  std::vector<Window> found;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
          attributes.override_redirect)
        found.push_back(children[i]);
    }
  if (children)
    XFree(children);
  return found;
}

// What the display showed of the box once it came up.
struct Seen {
  bool boxUp = false;
  bool child = false;
  bool above = false;
  bool centred = false;
  bool focused = false;
  bool modal = false;
  bool keysBack = false;  // once the box is closed, the host window has the keyboard
  bool pageHeld = false;  // a click on the editor page while the box was open was not taken
  std::string afterClose;  // what became of the box and the focus, for a failure's message
  std::string place;  // the box's and the window's areas, for a failure's message
  bool all() const { return boxUp && child && above && centred && focused && modal; }
};

Seen look(Display* display, const DisplayWindows& windows, Window box, Window host)
{
  Seen seen;
  seen.boxUp = true;
  Window transientFor = None;
  seen.child = XGetTransientForHint(display, box, &transientFor) && transientFor == host;
  seen.above = WM::stackedAbove(display, box, host);
  const XRectangle b = windows.onScreen(box), h = windows.onScreen(host);
  const int dx = (b.x + b.width / 2) - (h.x + h.width / 2), dy = (b.y + b.height / 2) - (h.y + h.height / 2);
  seen.centred = b.width > 0 && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  seen.focused = WM::holdsFocus(display, box);
  seen.modal = WM::hasState(display, box, "_NET_WM_STATE_MODAL");
  seen.place = "box " + std::to_string(b.width) + "x" + std::to_string(b.height) + "+" + std::to_string(b.x) + "+" +
               std::to_string(b.y) + ", host window " + std::to_string(h.width) + "x" + std::to_string(h.height) + "+" +
               std::to_string(h.x) + "+" + std::to_string(h.y);
  return seen;
}

// The host's box, and the host window that none of the others is; 0 while either is not up.
Window boxAndNewHostWindow(Display* display, const std::vector<Window>& others, Window* host)
{
  const std::vector<Window> boxes = WM::titled(display, THostNotices::kCaption);
  for (Window w : WM::titled(display, kHostTitle))
    if (std::find(others.begin(), others.end(), w) == others.end()) {
      *host = w;
      return boxes.empty() ? 0 : boxes.front();
    }
  return 0;
}

// Starts the host as the case says and watches its box until all holds or the bound passes.
Seen boxAtStart(Display* display, const Start& start, QByteArray* output)
{
  QTemporaryDir dir;
  if (!dir.isValid())
    return Seen{};
  const QString session = dir.filePath(QStringLiteral("s.session"));
  std::optional<HostRun> first;
  std::vector<Window> othersWindows;
  if (start.cause == Cause::SessionInUse) {
    first.emplace(session);
    if (!first->says("main loop running")) {
      *output = "the first run never ran its loop:\n" + first->output;
      return Seen{};
    }
    // Its window is on screen before the second run starts.
    QElapsedTimer bound;
    bound.start();
    while ((othersWindows = WM::titled(display, kHostTitle)).empty() && bound.elapsed() < kBoundMs)
      first->process.waitForReadyRead(20);
  } else if (start.cause == Cause::DamagedDeviceMemory) {
    QFile device(THostDeviceMemory::fileFor(session));
    if (!device.open(QIODevice::WriteOnly) || device.write(QByteArray(64, 'x')) != 64)
      return Seen{};
  } else if (!QDir().mkdir(THostDeviceMemory::fileFor(session))) {
    return Seen{};
  }
  HostRun run(session);
  const DisplayWindows windows;
  Seen seen;
  QElapsedTimer bound;
  bound.start();
  Window box = 0, host = 0;
  const auto watch = [&](const std::function<bool()>& done) {
    while (run.process.state() == QProcess::Running && bound.elapsed() < kBoundMs && !done()) {
      run.process.waitForReadyRead(20);
      run.output += run.process.readAll();
    }
  };
  watch([&] {
    box = boxAndNewHostWindow(display, othersWindows, &host);
    if (box)
      seen = look(display, windows, box, host);
    return seen.all();
  });
  if (seen.all()) {
    // A click on the editor page's File menu, which would open it, is not taken while the box is
    // open; Return, typed where the keyboard is, then closes the box (sent on the same connection,
    // the display hands the two to the host in that order) and the keys go back to the host window.
    const std::vector<Window> popupsBefore = popups(display);
    if (const Window page = windows.embeddedIn(host)) {
      const XRectangle place = windows.onScreen(page);
      windows.click(page, place.x + 20, place.y + 10);
    }
    windows.type(box, XK_Return, 0);
    const auto boxGone = [&] {
      const std::vector<Window> boxes = WM::titled(display, THostNotices::kCaption);
      return std::find(boxes.begin(), boxes.end(), box) == boxes.end();
    };
    watch([&] { return boxGone() && WM::holdsFocus(display, host); });
    seen.keysBack = boxGone() && WM::holdsFocus(display, host);
    seen.pageHeld = boxGone() && popups(display) == popupsBefore;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    seen.afterClose = std::string(boxGone() ? "the box went" : "the box stayed") + ", the focus in " +
                      std::to_string(focus) + ", the host window " + std::to_string(host);
  }
  run.output += run.process.readAll();
  *output = run.output;
  return seen;
}

void expectBoxesOverTheirWindow(Display* display)
{
  for (const Start& start : kStarts) {
    SCOPED_TRACE(start.name);
    QByteArray output;
    const Seen seen = boxAtStart(display, start, &output);
    EXPECT_TRUE(output.contains(start.line)) << "the terminal line\n" << output.constData();
    ASSERT_TRUE(seen.boxUp) << "no box of the run came up\n" << output.constData();
    EXPECT_TRUE(seen.child) << "the box is not the host window's child (transient for it)";
    EXPECT_TRUE(seen.above) << "the box is not stacked above its host window";
    EXPECT_TRUE(seen.centred) << "the box is not centred on its host window: " << seen.place;
    EXPECT_TRUE(seen.focused) << "the box does not have the keyboard focus";
    EXPECT_TRUE(seen.modal) << "the box is not modal to its window";
    EXPECT_TRUE(seen.pageHeld) << "the editor page took a click on its File menu while the box was open";
    EXPECT_TRUE(seen.keysBack) << "the box closed by Return did not go, or left the host window without the "
                                  "keyboard: "
                               << seen.afterClose;
  }
}

}  // namespace

TEST(HostBoxesOverWindow, WithoutAWindowManagerTheBoxOpensAboveItsWindowWithTheKeys)
{
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  ASSERT_FALSE(WM::managed(display)) << "the test's display runs no window manager";
  expectBoxesOverTheirWindow(display);
  XCloseDisplay(display);
}

TEST(HostBoxesOverWindow, UnderAWindowManagerTheBoxOpensAboveItsWindowWithTheKeys)
{
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  {
    WM::Openbox manager(display);
    ASSERT_TRUE(manager.running()) << "openbox did not come up\n" << manager.output().constData();
    expectBoxesOverTheirWindow(display);
  }
  XCloseDisplay(display);
}
