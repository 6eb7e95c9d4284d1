// Connecting and disconnecting the outer component: from the GUI thread, from a worker thread,
// again after a disconnect, and the last release off the GUI thread.
#include "FrameFixtures.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "PlixPluginWrapper/CompIMPEventFilter.h"
#include "PlixPluginWrapper/InputOutput.h"
#include "PlixPluginWrapper/SimpleMarshaller.h"

#include <QPointer>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Each test gets a component from createOuter, and the fixture holds one reference on it. TearDown
// gives that reference back unless the test has already done so and set outer to null.
class Connection : public ::testing::Test {
protected:
  void SetUp() override
  {
    // With no delay, the wait in TearDown does not have to sit out the 2000 that is set back
    // there.
    TSimpleMarshaller::setDeleteDelay(0);
    outer = createOuter();
    ASSERT_NE(outer, nullptr);
  }
  void TearDown() override
  {
    if (outer)
      static_cast<IMPInitialise*>(outer)->Release();
    // Carried blocks outlive their call a little; every one of them goes.
    EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; }));
    // The delay is a static setting that outlives the fixture, so the longer value is put back for
    // whatever runs next in the process.
    TSimpleMarshaller::setDeleteDelay(2000);
  }

  // Runs the call on a worker thread while this (the GUI) thread runs its loop.
  template <class F>
  void onWorker(F call)
  {
    // Written by the worker and read by the loop's condition on the GUI thread, hence atomic.
    std::atomic<bool> finished{false};
    std::thread worker([&] {
      call();
      finished = true;
    });
    // Joining straight away would deadlock with a call that waits for the GUI thread, so the loop
    // runs until the worker reports its end.
    const bool done = pumpUntil([&] { return finished.load(); });
    // The join comes before the assertion because a failed ASSERT returns at once, and destroying
    // a thread that is still joinable ends the process.
    worker.join();
    ASSERT_TRUE(done);
  }

  CompIMPInitialise* outer = nullptr;
  HostConnection host;
};

}  // namespace

TEST_F(Connection, ConnectKeepsTheHostsObjectsAndMakesTheServer)
{
  ASSERT_EQ(host.connect(outer, 0xFFFFFFFFu), S_OK);
  ULONG flags = 0xFFFFFFFFu;
  // A second client beside the host's own, so the test shuts it down and releases it itself once
  // the disconnect is done.
  THostClient* client2 = new THostClient(nullptr);
  EXPECT_EQ(outer->MPConnect(static_cast<IMPClientServices*>(client2), host.output, MPINIT_NORMAL, 0, &flags), S_OK);
  EXPECT_EQ(flags, 0x40u) << "only bit 0x40 of the flags survives";
  EXPECT_EQ(host.client->notificationPoint()->connections(), 0) << "the second connect disconnected the first";
  EXPECT_EQ(client2->notificationPoint()->connections(), 1);

  TMemAPIBasic* server = outer->memapi();
  ASSERT_NE(server, nullptr);
  TInputOutput* io = outer->inputOutput();
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(server->transport(), io);
  EXPECT_EQ(io->server(), server);
  EXPECT_EQ(outer->eventFilter()->io(), io);
  // The cast goes through IMPClientServices, the interface MPConnect was given, so that both sides
  // name the same IUnknown base.
  EXPECT_EQ(outer->unkClient(), static_cast<IUnknown*>(static_cast<IMPClientServices*>(client2)));
  EXPECT_TRUE(server->pluginPath().endsWith(QLatin1Char('/')));
  EXPECT_EQ(server->getIndParam(291, 0, 0), 3) << "a new server starts at sampling-rate selection 3";

  EXPECT_EQ(outer->MPDisconnect(), S_OK);
  client2->shutdown();
  client2->Release();
}

TEST_F(Connection, DisconnectOnTheGuiThreadWithdrawsEverything)
{
  ASSERT_EQ(host.connect(outer), S_OK);
  TMemAPIBasic* server = outer->memapi();
  // A QPointer turns null when its object is deleted, so the deletion can be checked without
  // touching a dangling pointer.
  QPointer<TInputOutput> io = outer->inputOutput();
  const int clientRefs = host.client->refCount();
  EXPECT_EQ(outer->MPDisconnect(), S_OK);
  EXPECT_TRUE(io.isNull()) << "the port object is deleted";
  EXPECT_EQ(server->transport(), nullptr);
  EXPECT_EQ(outer->inputOutput(), nullptr);
  EXPECT_EQ(outer->eventFilter()->io(), nullptr);
  EXPECT_EQ(outer->unkClient(), nullptr);
  EXPECT_EQ(host.client->notificationPoint()->connections(), 0);
  // Less-than leaves open how many references a connection takes on the client.
  EXPECT_LT(host.client->refCount(), clientRefs);
  EXPECT_EQ(outer->memapi(), server) << "the server stays";
  EXPECT_EQ(outer->MPDisconnect(), S_OK) << "a second disconnect changes nothing";
}

TEST_F(Connection, DisconnectFromAWorkerWaitsForTheGuiThread)
{
  ASSERT_EQ(host.connect(outer), S_OK);
  TMemAPIBasic* server = outer->memapi();
  // Starts as a failure, so S_OK can only have come from the call on the worker.
  HRESULT hr = E_FAIL;
  bool transportGoneOnReturn = false;
  onWorker([&] {
    hr = outer->MPDisconnect();
    // Sampled on the worker right after the call returns. A look after onWorker would also pass if
    // the transport went away late.
    transportGoneOnReturn = server->transport() == nullptr && host.client->notificationPoint()->connections() == 0;
  });
  EXPECT_EQ(hr, S_OK);
  EXPECT_TRUE(transportGoneOnReturn) << "the worker returned only after the GUI thread withdrew the transport";
  EXPECT_EQ(outer->unkClient(), nullptr);
}

TEST_F(Connection, ReconnectHandsTheNewPortObjectToTheServer)
{
  ASSERT_EQ(host.connect(outer), S_OK);
  TMemAPIBasic* server = outer->memapi();
  ASSERT_EQ(outer->MPDisconnect(), S_OK);
  ASSERT_EQ(host.connect(outer), S_OK);
  EXPECT_EQ(outer->memapi(), server) << "one server per instance";
  TInputOutput* io = outer->inputOutput();
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(server->transport(), io) << "the existing server talks through the new port object";
  EXPECT_EQ(server->portAccessor(), static_cast<IMIDIPortAccessor*>(io));
  EXPECT_EQ(io->server(), server);
  EXPECT_EQ(outer->eventFilter()->io(), io);
  EXPECT_EQ(host.client->notificationPoint()->connections(), 1);
  EXPECT_EQ(outer->MPDisconnect(), S_OK);
}

TEST_F(Connection, FailedAdviseDiscardsThePortObject)
{
  auto* client = new ClientWithoutPoints;
  ULONG flags = 0;
  // Failure codes have their top bit set, so both sides are compared as unsigned values.
  EXPECT_EQ(quint32(outer->MPConnect(client, host.output, MPINIT_NORMAL, 0, &flags)), quint32(E_FAIL));
  EXPECT_EQ(outer->inputOutput(), nullptr);
  ASSERT_NE(outer->memapi(), nullptr) << "the server made by the failed connection stays";
  EXPECT_EQ(outer->memapi()->transport(), nullptr);
  EXPECT_EQ(outer->eventFilter()->io(), nullptr);
  EXPECT_EQ(outer->unkClient(), static_cast<IUnknown*>(client)) << "the client stays held until the disconnect";
  EXPECT_EQ(outer->MPDisconnect(), S_OK);
  // One reference is left, the test's own, which the next line gives back.
  EXPECT_EQ(client->refCount(), 1);
  client->Release();
}

TEST_F(Connection, DestroyingAConnectedComponentEndsItsFramework)
{
  CAppServer* app = CAppServer::Instance();
  // Counted while the component from SetUp is alive, so destroying it must lower the number by
  // one. The release at the end pairs with the Instance call above.
  const qint32 uses = app->usageCount();
  ASSERT_EQ(host.connect(outer), S_OK);
  QPointer<TMemAPIBasic> server = outer->memapi();
  outer->MPDisconnect();
  static_cast<IMPInitialise*>(outer)->Release();
  outer = nullptr;
  EXPECT_TRUE(server.isNull()) << "the server goes with its component";
  EXPECT_EQ(app->usageCount(), uses - 1);
  app->release();
}

TEST_F(Connection, LastReleaseOffTheGuiThreadDeletesOnce)
{
  // The advise fails, so the client stays held and the destructor's disconnect has work to do on
  // the GUI thread while the worker waits.
  auto* client = new ClientWithoutPoints;
  ULONG flags = 0;
  outer->MPConnect(client, host.output, MPINIT_NORMAL, 0, &flags);
  // One reference is the test's and the other is held by the component in spite of the failed
  // advise.
  ASSERT_EQ(client->refCount(), 2);
  // Adding zero reads the counter atomically and leaves it unchanged.
  const long components = InterlockedExchangeAdd(&g_cComponents, 0);
  ULONG left = 99;
  CompIMPInitialise* component = outer;
  // The fixture lets go first, so TearDown does not release a component that the worker has
  // already destroyed.
  outer = nullptr;
  onWorker([&] { left = static_cast<IMPInitialise*>(component)->Release(); });
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(InterlockedExchangeAdd(&g_cComponents, 0), components - 1);
  EXPECT_EQ(client->refCount(), 1) << "the carried disconnect let go of the client";
  // The carried block held no reference: nothing counts the destroyed component again.
  EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; }));
  EXPECT_EQ(InterlockedExchangeAdd(&g_cComponents, 0), components - 1);
  client->Release();
}
