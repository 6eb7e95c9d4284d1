// A first run in the stand-in host: without a session or an earlier setup the editor page takes the
// ports the host chose (the simulator, or those of its command line) as a first System Setup
// would, and goes online with the simulator; a session's ports win.
#include "online/OnlineFixtures.h"

#include "KernelLayer/document/SystemPreferences.h"
#include "LoopbackPortPair.h"
#include "SessionBytes.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

namespace {

// Input id first, then output id. The tests pass its address to the host, so it lives at namespace
// scope and outlasts each host built from it.
const HostWithSimulator::Choice kLoopback{LoopbackPortPair::inputId(), LoopbackPortPair::outputId()};

TEST(FirstRun, WithoutASessionTheEditorTakesTheSimulatorAndGoesOnline)
{
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  // Connecting alone opens no port, so the wait below can only be satisfied by what the page does
  // once it is active.
  EXPECT_FALSE(host.portsOpen()) << "nothing is open before the page";
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  ASSERT_TRUE(runUntil([&] { return host.portsOpen(); }));
  // The flag picks the direction: false is the input port, true the output, as in isOpen() below.
  EXPECT_EQ(server->prefs().getGUID(false), SimulatorPortSource::inputId());
  EXPECT_EQ(server->prefs().getGUID(true), SimulatorPortSource::outputId());
  EXPECT_EQ(server->prefs().getProperty(kPref_InputPortName).toString(), QStringLiteral("Tovra4000 Simulator"));
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
}

TEST(FirstRun, PortsOfTheHostsCommandLineAreTakenInstead)
{
  HostWithSimulator host(50, &kLoopback);
  ASSERT_TRUE(host.connected());
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  ASSERT_TRUE(runUntil([&] { return host.ports().isOpen(LoopbackPortPair::inputId(), false); }));
  EXPECT_TRUE(host.ports().isOpen(LoopbackPortPair::outputId(), true));
  // portsOpen() speaks of the simulator's pair, so it stays false here although both loopback
  // ports are open.
  EXPECT_FALSE(host.portsOpen());
  EXPECT_EQ(host.server()->prefs().getGUID(false), LoopbackPortPair::inputId());
  EXPECT_EQ(host.server()->prefs().getGUID(true), LoopbackPortPair::outputId());
}

TEST(FirstRun, ASessionsPortsWin)
{
  // Declared outside the block so the bytes outlive the first host, which is gone before the
  // second is built.
  QByteArray session;
  {
    HostWithSimulator first(50, &kLoopback);
    ASSERT_TRUE(first.connected());
    ActivePage page(first);
    // The save has to wait for the port, or the session could be written before the page has taken
    // the loopback pair.
    ASSERT_TRUE(runUntil([&] { return first.ports().isOpen(LoopbackPortPair::inputId(), false); }));
    ASSERT_EQ(saveSessionBytes(first.outer(), &session), S_OK);
  }
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  ASSERT_TRUE(host.connected());
  // Loaded before the page exists, because a page without a session takes the host's choice, here
  // the simulator.
  EXPECT_EQ(loadSessionBytes(host.outer(), session), S_OK);
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  // Waiting for the loopback input first gives the next check its meaning: before the page opens
  // anything, portsOpen() is false anyway.
  ASSERT_TRUE(runUntil([&] { return host.ports().isOpen(LoopbackPortPair::inputId(), false); }));
  EXPECT_FALSE(host.portsOpen()) << "the simulator is not taken over the session's ports";
  EXPECT_EQ(host.server()->prefs().getGUID(false), LoopbackPortPair::inputId());
}

}  // namespace
