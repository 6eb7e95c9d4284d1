// A first run in the stand-in host: without a session or an earlier setup the editor page takes the
// ports the host chose (the simulator, or those of its command line) as a first System Setup
// would, and goes online with the simulator; a session's ports win.
#include "online/OnlineFixtures.h"

#include "LoopbackPortPair.h"
#include "KernelLayer/SystemPreferences.h"
#include "THostMemoryStream.h"
#include "platform/com/PluginInterfaces.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

namespace {

QByteArray saveSession(HostWithSimulator& host)
{
  IPersistStream* persist = nullptr;
  host.outer()->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist));
  EXPECT_NE(persist, nullptr);
  auto* stream = new THostMemoryStream;
  EXPECT_EQ(persist->Save(stream, true), S_OK);
  const QByteArray bytes = stream->bytes();
  stream->Release();
  persist->Release();
  return bytes;
}

void loadSession(HostWithSimulator& host, const QByteArray& bytes)
{
  IPersistStream* persist = nullptr;
  host.outer()->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist));
  ASSERT_NE(persist, nullptr);
  auto* stream = new THostMemoryStream(bytes);
  EXPECT_EQ(persist->Load(stream), S_OK);
  stream->Release();
  persist->Release();
}

const HostWithSimulator::Choice kSimulator{SimulatorPortSource::inputId(), SimulatorPortSource::outputId()};
const HostWithSimulator::Choice kLoopback{LoopbackPortPair::inputId(), LoopbackPortPair::outputId()};

TEST(FirstRun, WithoutASessionTheEditorTakesTheSimulatorAndGoesOnline)
{
  HostWithSimulator host(50, &kSimulator);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  EXPECT_FALSE(host.portsOpen()) << "nothing is open before the page";
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  ASSERT_TRUE(runUntil([&] { return host.portsOpen(); }));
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
  EXPECT_FALSE(host.portsOpen());
  EXPECT_EQ(host.server()->prefs().getGUID(false), LoopbackPortPair::inputId());
  EXPECT_EQ(host.server()->prefs().getGUID(true), LoopbackPortPair::outputId());
}

TEST(FirstRun, ASessionsPortsWin)
{
  QByteArray session;
  {
    HostWithSimulator first(50, &kLoopback);
    ASSERT_TRUE(first.connected());
    ActivePage page(first);
    ASSERT_TRUE(runUntil([&] { return first.ports().isOpen(LoopbackPortPair::inputId(), false); }));
    session = saveSession(first);
  }
  HostWithSimulator host(50, &kSimulator);
  ASSERT_TRUE(host.connected());
  loadSession(host, session);
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  ASSERT_TRUE(runUntil([&] { return host.ports().isOpen(LoopbackPortPair::inputId(), false); }));
  EXPECT_FALSE(host.portsOpen()) << "the simulator is not taken over the session's ports";
  EXPECT_EQ(host.server()->prefs().getGUID(false), LoopbackPortPair::inputId());
}

}  // namespace
