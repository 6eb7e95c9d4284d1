// The master section's dock of a session on the display, in the host program: the session's layout
// damaged under a right check sum (which made the toolkit's reader write out of bounds at every
// start), the dock's own values beside it saying it floats in a frame. The host runs, the dock
// floats as a window of its own where its frame says, and the host quits at a signal and ends well;
// a frame kept off every screen comes up on the screen.
#include "KernelLayer/document/DockPlacement.h"
#include "support/MasterSectionSessions.h"
#include "x11/HostOnDisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>

namespace master_dock_on_display {

struct Seen {
  bool shown = false;
  XRectangle place{};
};

// A run of the host on the session until the floating dock, captioned "Master", is on the display;
// then the quit at a signal.
HostOnDisplay::Outcome runUntilTheDockFloats(const QString& session, Seen& seen)
{
  return HostOnDisplay::run(
      {}, HostOnDisplay::Shown::Page, session, [&](const DisplayWindows& display, Window, QProcess& host) {
        QElapsedTimer bound;
        bound.start();
        Window dock = 0;
        while (!dock && host.state() == QProcess::Running && bound.elapsed() < HostOnDisplay::kBoundMs) {
          dock = display.titled("Master");
          if (!dock)
            host.waitForReadyRead(20);
        }
        seen.shown = dock != 0;
        if (dock)
          seen.place = display.onScreen(dock);
        signalRunning(host, SIGTERM);
      });
}

TEST(MasterDockOnDisplay, ADamagedLayoutUnderARightCheckSumRunsAndTheDockFloatsInItsFrame)
{
  const struct {
    const char* what;
    QRect frame;
    QPoint expected;
  } cases[] = {
      {"in its frame", {300, 120, 120, 200}, {300, 120}},
      {"kept off every screen: at the screen's nearest corner", {90000, -90000, 120, 200}, {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray session = NS_MasterSectionSessions::sessionWithMasterRecord([&](const QByteArray& layout) {
      const QByteArray damaged = NS_MasterSectionSessions::layoutWithAnAreaPastTheFour(layout);
      EXPECT_FALSE(damaged.isEmpty());
      return NS_DockPlacement::recordOf({Qt::LeftDockWidgetArea, true, c.frame}, damaged);
    });
    ASSERT_FALSE(session.isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("floating-master.session"));
    {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(session) == session.size());
    }
    Seen seen;
    const HostOnDisplay::Outcome out = runUntilTheDockFloats(file, seen);
    ASSERT_TRUE(out.shown) << out.output.constData();
    EXPECT_TRUE(seen.shown) << "the floating dock never came up: " << out.output.constData();
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(out.status, QProcess::NormalExit) << out.output.constData();
    EXPECT_EQ(out.exitCode, 0) << out.output.constData();
    EXPECT_FALSE(out.output.contains("AddressSanitizer")) << out.output.constData();
    const int screenWidth = 1440;
    const QPoint expected(c.expected.x() < 0 ? screenWidth - seen.place.width : c.expected.x(), c.expected.y());
    EXPECT_EQ(QPoint(seen.place.x, seen.place.y), expected) << seen.place.width << "x" << seen.place.height;
    std::printf("the master dock of a damaged layout under a right check sum (%s): floats at %d,%d, %ux%u; the "
                "host ended with %d\n",
                c.what, seen.place.x, seen.place.y, seen.place.width, seen.place.height, out.exitCode);
  }
  std::fflush(stdout);
}

}  // namespace master_dock_on_display
