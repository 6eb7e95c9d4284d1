// The server's lifecycle: built on a worker thread, its task, reset and the orderly shutdown.
#include "ServerFixtures.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The factory runs on a plain worker thread, yet the server it returns must have the test's own
// thread as its affinity. The join comes before any check, so the pointer is read only after the
// worker has written it.
TEST(Lifecycle, ServerBuiltOnAWorkerThreadBelongsToTheGuiThread)
{
  TMemAPIBasic* built = nullptr;
  std::thread maker([&] { built = MemAPIBasicInstance(nullptr); });
  maker.join();
  std::unique_ptr<TMemAPIBasic> server(built);
  ASSERT_TRUE(server);
  EXPECT_EQ(server->thread(), QThread::currentThread());
  EXPECT_EQ(server->getIndParam(291, 0, 0), 3);
  // The task is made on the GUI thread once its posted call is delivered.
  EXPECT_TRUE(pumpUntil([&] { return server->memApiTaskObject() != nullptr; }));
  EXPECT_EQ(server->memApiTaskObject()->thread(), QThread::currentThread());

  // A relay made by a registration on a worker thread also belongs to the GUI thread.
  BoundObject bound;
  const quint32 key = TServerValues::buildUniqueKey(27, 0, 6);
  std::thread registrar([&] { server->registerObserver(&bound, key); });
  registrar.join();
  ASSERT_NE(server->findObserver(key), nullptr);
  EXPECT_EQ(server->findObserver(key)->thread(), QThread::currentThread());
  std::thread writer([&] {
    server->setIndParam(27, 0, 6, server->getIndParam(27, 0, 6) + 1, TServerValues::dirtyAllFlags(), kPostToDevice);
  });
  writer.join();
  // BoundObject counts onGui only on the GUI thread. A call from another thread just posts a
  // coalesced event, so events have to be delivered here before the count can move.
  EXPECT_TRUE(pumpUntil([&] { return bound.onGui.load() > 0; }));
  // Locals are destroyed in reverse order, so the bound object goes before the server. Ending the
  // server here drops its relay while the bound object still exists.
  server->requestTermination();
}

TEST(Lifecycle, ShutdownWithTheTaskRunningAndAWriterBusy)
{
  auto* server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
  auto* transport = new RecordingTransport;
  server->assignTransport(transport);
  ASSERT_TRUE(pumpUntil([&] { return server->memApiTaskObject() != nullptr; }));
  BoundObject bound;
  server->registerObserver(&bound, TServerValues::buildUniqueKey(27, 0, 0), nullptr, true);
  std::atomic<bool> stop{false};
  std::atomic<int> writes{0};
  std::thread writer([&] {
    long v = 0;
    while (!stop.load()) {
      // The counter walks channels 0 to 7 and raises the value once per round: v = 17 writes value
      // 2 to channel 1. Each channel thus gets a value different from its last one.
      server->setIndParam(27, 0, int(v % 8), (v / 8) % 1000, TServerValues::dirtyAllFlags(), kPostToDevice);
      ++v;
      ++writes;
    }
  });
  // More than 200 writes show that the writer is really running, so the termination below overlaps
  // with live writes.
  ASSERT_TRUE(pumpUntil([&] { return writes.load() > 200; }));
  server->requestTermination();
  EXPECT_TRUE(server->closingDown());
  EXPECT_EQ(server->memApiTaskObject(), nullptr);
  EXPECT_EQ(server->transport(), nullptr);
  EXPECT_EQ(server->findObserver(TServerValues::buildUniqueKey(27, 0, 0)), nullptr);
  // Writes after the shutdown store values and tell nobody.
  const int after = writes.load();
  ASSERT_TRUE(pumpUntil([&] { return writes.load() > after + 100; }));
  stop.store(true);
  writer.join();
  // Delivers what is still queued, so a task or relay made late by such an event would show in the
  // checks below.
  QCoreApplication::sendPostedEvents();
  // Requests after the shutdown make no task and no relay.
  server->notifyTaskObject(-1, true);
  server->registerObserver(&bound, 5);
  EXPECT_EQ(server->memApiTaskObject(), nullptr);
  EXPECT_EQ(server->findObserver(5), nullptr);
  delete server;
}

TEST(Lifecycle, ShutdownReleasesThePortsBeforeTheTransportGoes)
{
  struct Watched : RecordingTransport {
    std::atomic<bool>* releasedAtDeletion;
    // The base part still exists while this destructor runs, so its flag can be read. The result
    // goes to an outside variable because the object is gone when the test looks.
    ~Watched() override { releasedAtDeletion->store(m_released.load()); }
  };
  std::atomic<bool> released{false};
  auto* server = MemAPIBasicInstance(nullptr);
  auto* transport = new Watched;
  transport->releasedAtDeletion = &released;
  server->assignTransport(transport);
  // The destructor alone must do the whole shutdown here. The flag becomes true only if
  // selectPorts got two null ids before the transport was deleted.
  delete server;
  EXPECT_TRUE(released.load());
}

TEST(Lifecycle, ResetEndsTheTaskAndMakesItAgain)
{
  ServerFixture f;
  f.server->setIndParam(27, 0, 0, f.server->getIndParam(27, 0, 0) + 1, TServerValues::dirtyAllFlags(), kPostNone);
  f.server->reset2defaults();
  EXPECT_TRUE(pumpUntil([&] { return f.server->memApiTaskObject() != nullptr; }));
  for (unsigned long e = 0; e < f.server->getNumElements(); ++e)
    ASSERT_EQ(f.server->getElementDirty(e, TServerValues::dirtyAllFlags()), 0) << e;
}

}  // namespace
