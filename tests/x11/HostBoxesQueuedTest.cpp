// The host's boxes at its start come one after another over the host window, each with the
// keyboard: a run whose session and device memory it can neither read nor write has three to say,
// and Return, typed where the keyboard is, closes each in turn; after the last the host window has
// the keyboard back (Ctrl+Q, typed there, quits the host). Under a window manager (openbox) and
// without one.
#include "support/HostProgram.h"
#include "x11/TypedKey.h"
#include "x11/WindowManagerOnDisplay.h"

#include "session/THostDeviceMemory.h"
#include "session/THostNotices.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace QueuedBoxes {

namespace WM = WindowManagerOnDisplay;

constexpr int kBoundMs = 120000;
constexpr const char* kHostTitle = "Mixorra 2 - Tovra4000";
// The boxes of such a start: the session that cannot be saved there, the device memory that cannot
// be read, the session that could not be loaded.
constexpr int kBoxes = 3;

// The window with the keyboard focus (None when the display's focus is on none).
Window focusWindow(Display* display)
{
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus == PointerRoot ? Window(None) : focus;
}

// What became of one run's boxes.
struct Queue {
  int focusedAndClosed = 0;  // boxes that held the keyboard and went on Return typed there
  std::string stuck;  // what the first box that did not showed, for a failure's message
  bool keysBack = false;  // after the last, the host window has the keyboard
  bool quitByKey = false;  // Ctrl+Q typed there quit the host
  QByteArray output;
};

Queue closeEachByReturn(Display* display, const QString& session)
{
  Queue queue;
  QProcess host;
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(hostProgram(), {QStringLiteral("--session"), session});
  if (!host.waitForStarted(kBoundMs))
    return queue;
  QElapsedTimer bound;
  bound.start();
  const auto waitFor = [&](const std::function<bool()>& done) {
    while (host.state() == QProcess::Running && bound.elapsed() < kBoundMs && !done()) {
      host.waitForReadyRead(20);
      queue.output += host.readAll();
    }
    return done();
  };
  Window hostWindow = 0;
  waitFor([&] {
    const std::vector<Window> hosts = WM::titled(display, kHostTitle);
    hostWindow = hosts.empty() ? 0 : hosts.front();
    return hostWindow != 0 && queue.output.contains("main loop running");
  });
  std::vector<Window> closed;
  const auto openBox = [&]() -> Window {
    for (Window w : WM::titled(display, THostNotices::kCaption))
      if (std::find(closed.begin(), closed.end(), w) == closed.end())
        return w;
    return 0;
  };
  for (int i = 0; i < kBoxes && hostWindow; ++i) {
    Window box = 0;
    const bool focused = waitFor([&] { return (box = openBox()) != 0 && WM::holdsFocus(display, box); });
    if (!focused) {
      queue.stuck =
          "box " + std::to_string(i + 1) +
          (box ? " came up without the keyboard (the focus in " + std::to_string(focusWindow(display)) + ", the box " +
                     std::to_string(box) + ", the host window " + std::to_string(hostWindow) + ")"
               : " never came up");
      break;
    }
    typeKey(display, focusWindow(display), XK_Return, 0);
    const auto gone = [&] {
      const std::vector<Window> boxes = WM::titled(display, THostNotices::kCaption);
      return std::find(boxes.begin(), boxes.end(), box) == boxes.end();
    };
    if (!waitFor(gone)) {
      queue.stuck = "box " + std::to_string(i + 1) + " stayed after Return";
      break;
    }
    closed.push_back(box);
    ++queue.focusedAndClosed;
  }
  if (queue.focusedAndClosed == kBoxes) {
    queue.keysBack = waitFor([&] { return WM::holdsFocus(display, hostWindow); });
    if (queue.keysBack) {
      typeKey(display, focusWindow(display), XK_q, ControlMask);
      queue.quitByKey = host.waitForFinished(kBoundMs) && host.exitCode() == 0;
    }
  }
  if (host.state() == QProcess::Running && signalRunning(host, SIGTERM) && !host.waitForFinished(kBoundMs))
    host.kill();
  host.waitForFinished(kBoundMs);
  queue.output += host.readAll();
  return queue;
}

void expectEachBoxTakesTheKeysInTurn(Display* display)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Folders at the names of the session and of its device memory: no user reads or writes them as
  // files.
  const QString session = dir.filePath(QStringLiteral("s.session"));
  ASSERT_TRUE(QDir().mkdir(session));
  ASSERT_TRUE(QDir().mkdir(THostDeviceMemory::fileFor(session)));
  const Queue queue = closeEachByReturn(display, session);
  const std::string output = queue.output.toStdString();
  EXPECT_EQ(queue.focusedAndClosed, kBoxes) << queue.stuck << "\n" << output;
  EXPECT_TRUE(queue.keysBack) << "after the last box the host window did not have the keyboard\n" << output;
  EXPECT_TRUE(queue.quitByKey) << "Ctrl+Q typed in the host window after the boxes did not quit the host\n" << output;
}

}  // namespace QueuedBoxes

using QueuedBoxes::expectEachBoxTakesTheKeysInTurn;
namespace WM = WindowManagerOnDisplay;

TEST(HostBoxesQueued, WithoutAWindowManagerEachBoxInTurnTakesTheKeys)
{
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  ASSERT_FALSE(WM::managed(display)) << "the test's display runs no window manager";
  expectEachBoxTakesTheKeysInTurn(display);
  XCloseDisplay(display);
}

TEST(HostBoxesQueued, UnderAWindowManagerEachBoxInTurnTakesTheKeys)
{
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  {
    WM::Openbox manager(display);
    ASSERT_TRUE(manager.running()) << "openbox did not come up\n" << manager.output().constData();
    expectEachBoxTakesTheKeysInTurn(display);
  }
  XCloseDisplay(display);
}
