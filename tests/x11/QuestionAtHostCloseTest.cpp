// The stand-in host program on an X display, with an entry of a library file cleared in the Library
// window's file list and System Setup opened from the File menu, as a user does both, loses its
// window while System Setup is up. System Setup is answered as Escape answers it. Closed by its
// close box (the window manager's WM_DELETE_WINDOW), the host's window still shows with the page in
// it, and the editor asks whether to save the changed file over it: transient for it and centred on
// it; the user's answer (No) is taken. Destroyed by another program, or with its client killed,
// there is no window to ask over: the question is answered as Escape answers it (the file is left
// as it was on disk) and the host ends by itself, waiting for no answer.
#include "x11/HostOnDisplay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace {

// Points of the page in the host's window (its top-left corner at 0,0) on the test's screen
// (1440x900), where the page opens its windows at the same places each run: the Library window that
// TOVRA_OPEN_EDITOR=8 opens, its file list's second row and its CLEAR button; the File menu.
constexpr int kFileRowX = 966, kFileRowY = 382;
constexpr int kClearX = 1392, kClearY = 414;
// Half the width of the row's part that its selection and its title change.
constexpr int kRowHalfWidth = 40;
constexpr int kFileMenuX = 20, kFileMenuY = 8;
// The File menu's System Setup... entry, in the menu popped up under the File menu.
constexpr int kSystemSetupX = 80, kSystemSetupY = 119;
// How many looks at the display (each after up to 20 ms of the host's output) between two clicks.
constexpr int kLooksBetweenClicks = 25;

struct WindowLoss {
  const char* what;
  void (DisplayWindows::*take)(Window) const;
  bool asked;  // the question is asked over the host's window
  int exitCode;
};

const WindowLoss kWindowLosses[] = {
    {"the window's close box", &DisplayWindows::closeBox, true, 0},
    {"the window destroyed by another program", &DisplayWindows::destroy, false, 0},
    {"the window's client killed by another program", &DisplayWindows::killClient, false, 1},
};

// What the display showed of the host's way out.
struct TWayOut {
  bool setupShown = false;
  bool asked = false;
  bool transientForHost = false;
  bool hostShown = false;
  bool pageShown = false;
  int offCentreX = 0;
  int offCentreY = 0;
};

QString libraryFixture(const char* relative)
{
  const char* root = std::getenv("TOVRA_SOURCE_DIR");
  return QDir(QString::fromLocal8Bit(root ? root : ".")).filePath(QString::fromLatin1(relative));
}

// Waits on the host's output between looks at the display until the look finds a window, or the
// host ends; 0 then.
Window waitOnDisplay(QProcess& host, const std::function<Window()>& look)
{
  QElapsedTimer bound;
  bound.start();
  while (host.state() == QProcess::Running && bound.elapsed() < HostOnDisplay::kBoundMs) {
    if (const Window found = look())
      return found;
    host.waitForReadyRead(20);
  }
  return 0;
}

// As a user would: clears an entry of the file list, opens System Setup from the File menu, then
// takes the host's window away and answers what comes up over it with Escape.
void clearOpenSetupAndLose(const WindowLoss& loss, const DisplayWindows& display, Window hostWindow, QProcess& host,
                           TWayOut& way)
{
  // The About box opened after the Library window is up and its file read: Escape closes it.
  display.type(display.dialogOver(hostWindow), XK_Escape, 0);
  waitOnDisplay(host, [&] { return display.dialogOver(hostWindow) ? 0 : hostWindow; });
  const Window page = display.embeddedIn(hostWindow);
  const XRectangle origin = display.onScreen(page);
  // Plain names, not structured bindings: the lambdas below capture them, and clang 14 captures
  // no binding.
  const int rowX = origin.x + kFileRowX, rowY = origin.y + kFileRowY;
  const int clearX = origin.x + kClearX, clearY = origin.y + kClearY;
  // Each click is seen in the row (selected, then cleared); one that is lost is made again.
  const auto rowShown = [&] { return display.pixels(page, rowX - kRowHalfWidth, rowY - 4, 2 * kRowHalfWidth, 8); };
  for (const auto& [x, y] : {std::pair<int, int>(rowX, rowY), std::pair<int, int>(clearX, clearY)}) {
    const std::string before = rowShown();
    int look = 0;
    waitOnDisplay(host, [&, x = x, y = y] {
      if (rowShown() != before)
        return page;
      if (look++ % kLooksBetweenClicks == 0)
        display.click(page, x, y);
      return Window(0);
    });
  }
  const int menuX = origin.x + kFileMenuX, menuY = origin.y + kFileMenuY;
  const int entryX = origin.x + kSystemSetupX, entryY = origin.y + kSystemSetupY;
  // A click that reaches the menu before it takes the mouse is lost: the user clicks again, the
  // menu first when it is closed, every few looks.
  int look = 0;
  const Window setup = waitOnDisplay(host, [&] {
    if (const Window dialog = display.dialogOver(hostWindow))
      return dialog;
    if (look++ % kLooksBetweenClicks == 0) {
      const Window menu = display.topLevelAt(entryX, entryY);
      if (menu && menu != hostWindow)
        display.click(menu, entryX, entryY);
      else
        display.click(page, menuX, menuY);
    }
    return Window(0);
  });
  way.setupShown = setup != 0;
  if (!setup)
    return;
  (display.*loss.take)(hostWindow);
  // Without the window the host answers the question itself and ends: it is waited for outside.
  if (!loss.asked)
    return;
  // Until a window other than the host's and System Setup's comes up, or the host ends.
  const Window question = waitOnDisplay(host, [&] {
    for (const Window w : display.topLevels())
      if (w != hostWindow && w != setup)
        return w;
    return Window(0);
  });
  if (!question)
    return;
  way.asked = true;
  way.transientForHost = display.transientFor(question) == hostWindow;
  way.hostShown = display.titled(HostOnDisplay::kHostTitle) == hostWindow;
  way.pageShown = display.holdsMapped(hostWindow);
  const XRectangle box = display.onScreen(question);
  const XRectangle over = display.onScreen(hostWindow);
  way.offCentreX = (box.x + box.width / 2) - (over.x + over.width / 2);
  way.offCentreY = (box.y + box.height / 2) - (over.y + over.height / 2);
  // The user drops the change.
  display.type(question, XK_Escape, 0);
}

}  // namespace

TEST(QuestionAtHostClose, AChangedLibraryFileIsAskedAboutOverTheHostsWindowOrAnsweredWhenItIsGone)
{
  for (const WindowLoss& loss : kWindowLosses) {
    SCOPED_TRACE(loss.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString library = dir.filePath(QStringLiteral("studio.VKQ"));
    ASSERT_TRUE(QFile::copy(libraryFixture("tests/librarymanager/data/Demo.VKQ"), library));
    QFile original(library);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    const QString session = dir.filePath(QStringLiteral("studio.session"));
    const QStringList environment = {QStringLiteral("TOVRA_OPEN_EDITOR=8"),
                                     QStringLiteral("TOVRA_OPEN_LIBRARY_FILE=") + library,
                                     QStringLiteral("TOVRA_OPEN_DIALOG=doAbout")};
    TWayOut way;
    const HostOnDisplay::Outcome out =
        HostOnDisplay::run(environment, HostOnDisplay::Shown::Dialog, session,
                           [&](const DisplayWindows& display, Window hostWindow, QProcess& host) {
                             clearOpenSetupAndLose(loss, display, hostWindow, host, way);
                           });
    const std::string output = out.output.toStdString();
    ASSERT_TRUE(out.shown) << "the About box did not come up over the host's window\n" << output;
    ASSERT_TRUE(way.setupShown) << "System Setup did not come up from the File menu\n" << output;
    if (loss.asked) {
      ASSERT_TRUE(way.asked) << "the question about the changed library file was not asked\n" << output;
      EXPECT_TRUE(way.transientForHost) << "the question stood alone: not transient for the host's window";
      EXPECT_TRUE(way.hostShown) << "the question stood alone: the host's window was gone";
      EXPECT_TRUE(way.pageShown) << "the question stood alone: the page was gone from the host's window";
      // Centred on the host's window, within a few pixels of rounding.
      EXPECT_LE(std::abs(way.offCentreX), 4) << "the question is not centred on the host's window";
      EXPECT_LE(std::abs(way.offCentreY), 4) << "the question is not centred on the host's window";
    }
    EXPECT_TRUE(out.ended) << "the host did not end\n" << output;
    EXPECT_EQ(out.status, QProcess::NormalExit) << "the host waited for an answer nobody could give\n" << output;
    EXPECT_EQ(out.exitCode, loss.exitCode) << output;
    EXPECT_TRUE(QFile::exists(session)) << "the session was saved\n" << output;
    QFile after(library);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before) << "answered No or as Escape: the file is left as it was";
  }
}
