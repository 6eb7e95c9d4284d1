// The master section's dock across runs of the plug-in in the stand-in host, online with the device
// simulator: docked at each of the four edges or floating in its frame, it comes back so in the next
// run. And the session of the report, whose master section's layout is damaged under a right check
// sum (as an earlier version of the editor kept it): the host program starts on it and runs without a
// crash, the dock at the right edge where it opens, and the session it saves at its quit brings the
// dock back there in the run after.
#include "online/OnlineFixtures.h"

#include "KernelLayer/document/CheckedLayout.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "OnlineHostPage.h"
#include "SessionBytes.h"
#include "forms/StereoTool.h"
#include "support/ActivePage.h"
#include "support/ChildProcesses.h"
#include "support/HostProcess.h"
#include "support/HostWithSimulator.h"
#include "support/MasterSectionSessions.h"
#include "support/TestFiles.h"

#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace master_dock_runs {

StereoTool* masterSection(TMemAPIBasic& server)
{
  return qobject_cast<StereoTool*>(NS_EditorWindows::stereoPanel(server.editors()));
}

// Where the master section's dock lies; docked at no edge while it is not open in its dock.
struct DockPlace {
  Qt::DockWidgetArea edge = Qt::NoDockWidgetArea;
  bool floating = false;
  QRect frame;
};

DockPlace placeOf(TMemAPIBasic& server)
{
  StereoTool* tool = masterSection(server);
  QMainWindow* main = tool ? tool->mainWindow() : nullptr;
  if (!main)
    return {};
  QDockWidget* dock = tool->dockWindow();
  return {main->dockWidgetArea(dock), dock->isFloating(), dock->geometry()};
}

using NS_MasterSectionSessions::edgeName;

// One run: the session of the run before loaded (none for the first), the page opened online, the
// reopening of the saved windows done (and the dock's laying out, one posted call later), the
// work done, and the session saved at the end.
struct HostRun {
  DockPlace atStart;
  QByteArray session;
};

HostRun runOnce(const QByteArray& session, const std::function<void(TMemAPIBasic&)>& work)
{
  OnlineHostPage run(session);
  EXPECT_TRUE(run.online());
  TMemAPI& server = run.server();
  EXPECT_TRUE(runUntil([&] { return !server.uiState().reopening(); }));
  runUntil([] { return false; }, 0.2);
  HostRun result;
  result.atStart = placeOf(server);
  if (work)
    work(server);
  result.session = run.savedSession();
  EXPECT_FALSE(result.session.isEmpty());
  return result;
}

// The master section opened and its dock put at the edge, or floated in the frame.
std::function<void(TMemAPIBasic&)> putDock(Qt::DockWidgetArea edge, bool floating, const QRect& frame)
{
  return [=](TMemAPIBasic& server) {
    server.editor_stereo();
    StereoTool* tool = masterSection(server);
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->mainWindow(), nullptr);
    tool->mainWindow()->addDockWidget(edge, tool->dockWindow());
    if (floating) {
      tool->dockWindow()->setFloating(true);
      tool->dockWindow()->setGeometry(frame);
    }
    runUntil([] { return false; }, 0.1);
  };
}

TEST(MasterDockAcrossRuns, TheDockComesBackAtEachEdgeAndFloatingInItsFrame)
{
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame(area.left() + 30, area.top() + 20, 120, 200);
  const struct {
    Qt::DockWidgetArea edge;
    bool floating;
  } cases[] = {
      {Qt::LeftDockWidgetArea, false},   {Qt::RightDockWidgetArea, false}, {Qt::TopDockWidgetArea, false},
      {Qt::BottomDockWidgetArea, false}, {Qt::LeftDockWidgetArea, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << edgeName(c.edge) << (c.floating ? ", floating" : ""));
    DockPlace left;
    const HostRun first = runOnce({}, [&](TMemAPIBasic& server) {
      putDock(c.edge, c.floating, frame)(server);
      left = placeOf(server);
    });
    ASSERT_EQ(left.edge, c.edge);
    ASSERT_EQ(left.floating, c.floating);
    const HostRun second = runOnce(first.session, nullptr);
    EXPECT_EQ(second.atStart.edge, c.edge);
    EXPECT_EQ(second.atStart.floating, c.floating);
    if (c.floating) {
      EXPECT_EQ(second.atStart.frame, left.frame);
    }
    std::printf("master dock %s%s: comes back %s%s\n", edgeName(c.edge), c.floating ? " floating" : "",
                edgeName(second.atStart.edge), second.atStart.floating ? " floating" : "");
  }
  std::fflush(stdout);
}

// A quit that comes right after a session was loaded, before the saved windows were opened again
// (the host's start posts their reopening, and a signal may come first): the session it saves still
// holds the windows and the dock's place the loaded one held.
TEST(MasterDockAcrossRuns, ASessionSavedBeforeItsWindowsWereOpenedAgainKeepsThem)
{
  DockPlace left;
  const HostRun first = runOnce({}, [&](TMemAPIBasic& server) {
    putDock(Qt::LeftDockWidgetArea, false, {})(server);
    left = placeOf(server);
  });
  ASSERT_EQ(left.edge, Qt::LeftDockWidgetArea);
  QByteArray saved;
  {
    HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
    ASSERT_TRUE(host.connected());
    ActivePage page(host);
    ASSERT_TRUE(page.activated());
    ASSERT_EQ(loadSessionBytes(host.outer(), first.session), S_OK);
    ASSERT_TRUE(host.server()->uiState().reopening()) << "the windows' reopening is posted, not yet carried out";
    ASSERT_EQ(saveSessionBytes(host.outer(), &saved), S_OK);
  }
  const HostRun next = runOnce(saved, nullptr);
  EXPECT_EQ(next.atStart.edge, Qt::LeftDockWidgetArea) << "the master section's window and place were lost";
  EXPECT_FALSE(next.atStart.floating);
}

// ---- The session of the report ----

// A session whose only window is the master section, its layout damaged under a right check sum as
// an earlier version kept it (the layout with its length and check sum alone).
QByteArray sessionOfTheReport()
{
  return NS_MasterSectionSessions::sessionWithMasterRecord([](const QByteArray& layout) {
    const QByteArray damaged = NS_MasterSectionSessions::layoutWithAnAreaPastTheFour(layout);
    const QVariant record = NS_CheckedLayout::recordOf(damaged);
    QByteArray proof;
    EXPECT_FALSE(damaged.isEmpty());
    EXPECT_TRUE(NS_CheckedLayout::layoutOf(record, proof)) << "the check sum holds";
    return record;
  });
}

TEST(MasterDockAcrossRuns, TheHostRunsOnASessionWithADamagedLayoutUnderARightCheckSum)
{
  const QByteArray report = sessionOfTheReport();
  ASSERT_FALSE(report.isEmpty());
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("damaged-master-layout.session"));
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(report) == report.size());
  }
  // Two starts of the host program on it, as in the report: each runs, quits at a signal and ends
  // well, saving the session. (The floating dock of such a session on a display, awaited there
  // before the quit: tests/x11/MasterDockOnDisplayTest.cpp.) A tree whose thread sanitizer starts no
  // child program runs the part in this process alone.
  if (kChildProcessesStart) {
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(testing::Message() << "start " << start);
      HostProcess host({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
      ASSERT_TRUE(host.running()) << host.said();
      host.signal(SIGTERM);
      EXPECT_EQ(host.ended(), 0) << host.said();
      EXPECT_FALSE(host.output().contains(QStringLiteral("AddressSanitizer"))) << host.said();
    }
    // The session the host saved: the master section at the right edge, where it opens, docked.
    const HostRun after = runOnce(contents(file), nullptr);
    EXPECT_EQ(after.atStart.edge, Qt::RightDockWidgetArea);
    EXPECT_FALSE(after.atStart.floating);
    std::printf("the session with a damaged master layout under a right check sum: the host ran twice and "
                "ended with 0; the dock after it: %s%s\n",
                edgeName(after.atStart.edge), after.atStart.floating ? " floating" : " docked");
    std::fflush(stdout);
  }
  // In a run of its own too, the reopening lays the dock out without reading the layout.
  const HostRun inProcess = runOnce(report, nullptr);
  EXPECT_EQ(inProcess.atStart.edge, Qt::RightDockWidgetArea);
  EXPECT_FALSE(inProcess.atStart.floating);
}

}  // namespace master_dock_runs
