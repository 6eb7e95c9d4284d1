// The master section's dock comes back with the session where the user left it: a run of the
// plug-in in the stand-in host, online with the device simulator, opens the master section, moves
// its dock to the host window's left edge and saves the session; the next run loads it and finds
// the master section open there again, and the run after that too.
#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "OnlineHostPage.h"
#include "forms/StereoTool.h"

#include <QDockWidget>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace master_section_runs {

StereoTool* masterSection(TMemAPIBasic& server)
{
  return qobject_cast<StereoTool*>(NS_EditorWindows::stereoPanel(server.editors()));
}

// The edge the master section's dock lies at; none while it is not open in its dock.
Qt::DockWidgetArea edgeOf(TMemAPIBasic& server)
{
  StereoTool* tool = masterSection(server);
  QMainWindow* main = tool ? tool->mainWindow() : nullptr;
  return main ? main->dockWidgetArea(tool->dockWindow()) : Qt::NoDockWidgetArea;
}

// One run: the session of the run before loaded (none for the first), the page opened online, the
// work done, the master section's edge once the reopening is done, and the session saved at the end.
struct HostRun {
  Qt::DockWidgetArea edgeAtStart = Qt::NoDockWidgetArea;
  QByteArray session;
};

HostRun runOnce(const QByteArray& session, const std::function<void(TMemAPIBasic&)>& work)
{
  OnlineHostPage run(session);
  EXPECT_TRUE(run.online());
  TMemAPI& server = run.server();
  EXPECT_TRUE(runUntil([&] { return !server.uiState().reopening(); }));
  // The layout's restore is one posted call after the reopening.
  runUntil([] { return false; }, 0.2);
  HostRun result;
  result.edgeAtStart = edgeOf(server);
  if (work)
    work(server);
  result.session = run.savedSession();
  EXPECT_FALSE(result.session.isEmpty());
  return result;
}

TEST(MasterSectionAcrossRuns, TheDockComesBackAtTheEdgeTheUserMovedItTo)
{
  const HostRun first = runOnce({}, [](TMemAPIBasic& server) {
    server.editor_stereo();
    StereoTool* tool = masterSection(server);
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->mainWindow(), nullptr);
    EXPECT_EQ(edgeOf(server), Qt::RightDockWidgetArea) << "it opens at the right edge";
    tool->mainWindow()->addDockWidget(Qt::LeftDockWidgetArea, tool->dockWindow());
    EXPECT_EQ(edgeOf(server), Qt::LeftDockWidgetArea);
  });
  EXPECT_EQ(first.edgeAtStart, Qt::NoDockWidgetArea) << "a first run opens no master section";
  const HostRun second = runOnce(first.session, nullptr);
  EXPECT_EQ(second.edgeAtStart, Qt::LeftDockWidgetArea);
  const HostRun third = runOnce(second.session, nullptr);
  EXPECT_EQ(third.edgeAtStart, Qt::LeftDockWidgetArea);
  std::printf("the master section's edge at the start of the second and third runs: %s, %s\n",
              second.edgeAtStart == Qt::LeftDockWidgetArea ? "left" : "not left",
              third.edgeAtStart == Qt::LeftDockWidgetArea ? "left" : "not left");
  std::fflush(stdout);
}

}  // namespace master_section_runs
