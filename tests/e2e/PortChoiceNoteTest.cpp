// Ports chosen in the stand-in host, through the plug-in's own port object as System Setup chooses
// them: no port at all is said in the host title at once, and an edit made then is an offline edit;
// the simulator's ports chosen again are waited on until its first answer there, after which the
// title carries the one note of those edits.
#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "frame/FakeDialogs.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace port_choice_note {

QString notesOf(TMemAPIBasic& server)
{
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString whole = title.hostWindowTitle(server.mainWidget());
  return whole.mid(title.withoutNotes(whole).size());
}

TEST(PortChoiceNote, NoPortsAreSaidAtOnceAndNewPortsWaitForTheDevice)
{
  FakeDialogs dialogs;
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  ASSERT_TRUE(host.connected());
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  TMemAPI& server = *host.server();
  ASSERT_TRUE(runUntil([&] { return server.isOnlineState() && host.device().requestsAnswered() >= 5; }));
  ASSERT_EQ(notesOf(server), QString());

  // "Not Assigned" for both ports.
  QElapsedTimer took;
  took.start();
  host.outer()->inputOutput()->selectPorts(QUuid(), QUuid());
  const qint64 ms = took.elapsed();
  EXPECT_FALSE(server.isOnlineState());
  EXPECT_EQ(notesOf(server), QStringLiteral(" - [Offline: no MIDI input or output port is chosen]"));
  std::printf("With no ports chosen, %lld ms later: \"%s\"\n", static_cast<long long>(ms), qPrintable(notesOf(server)));
  server.setIndParam(87, 50, 0, 1100, TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(runUntil([&] { return server.offlineEditsMade(); }));
  EXPECT_EQ(notesOf(server), QStringLiteral(" - [Offline: no MIDI input or output port is chosen] - [Edits May Not "
                                            "Have Reached The Tovra4000]"));

  // The simulator's ports again: waited on until it answers there.
  host.outer()->inputOutput()->selectPorts(SimulatorPortSource::inputId(), SimulatorPortSource::outputId());
  const QString waiting = notesOf(server);
  EXPECT_TRUE(waiting.contains(QStringLiteral(" - [Offline: waiting for the Tovra4000's first answer on the chosen "
                                              "ports]")) ||
              server.isOnlineState())
      << qPrintable(waiting);
  std::printf("On the ports chosen again: \"%s\"\n", qPrintable(waiting));
  ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
  runUntil([] { return false; }, 0.2);
  EXPECT_EQ(notesOf(server), QStringLiteral(" - [Online: edits made offline have not reached the Tovra4000]"));
  std::printf("Once the device answered: \"%s\"\n", qPrintable(notesOf(server)));
  std::fflush(stdout);
}

}  // namespace port_choice_note
