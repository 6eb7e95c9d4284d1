// The reply rendezvous: a release before, during or after the wait, the time-out, matching, and
// the release by a terminated bulk task.
#include "BulkFixtures.h"

#include "KernelLayer/sync/BulkTaskThread.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

const unsigned char kRequest[] = {0xF0, 0x43, 0x30, 0x1E, 0x09, 0x01, 0x02, 0x03, 0x04, 0xF7};

// A transport that, while the request is written, lets the reader release the pending handler,
// as an answer read during the write would.
class AnsweringTransport : public RecordingTransport {
public:
  explicit AnsweringTransport(TMemAPIBasic*& server) : m_server(server) {}
  int write(int length, void const* data) override
  {
    const int result = RecordingTransport::write(length, data);
    if (m_server)
      m_released = m_server->releaseParamChangeHandler(m_a, m_b, m_c, m_mode);
    return result;
  }
  TMemAPIBasic*& m_server;
  int m_a = 10, m_b = 1, m_c = 2, m_mode = 0;
  bool m_released = false;
};

}  // namespace

TEST(ResponseHandler, MatchesItsFourValues)
{
  ServerFixture f;
  auto* handler = new TParamChangeResponeHandler(*f.server, 0x45, 300, 0, 1);
  EXPECT_TRUE(handler->match(0x45, 300, 0, 1));
  EXPECT_FALSE(handler->match(0x45, 300, 0, 0));
  EXPECT_FALSE(handler->match(0x45, 301, 0, 1));
  EXPECT_FALSE(handler->match(0x46, 300, 0, 1));
  EXPECT_FALSE(handler->match(0x45, 300, 1, 1));
  EXPECT_TRUE(f.server->paramChangeHandlerPending());
  EXPECT_EQ(handler->result(), 1460);
  // Withdrawn without a wait: deleted, nothing stays locked.
  f.server->setIncomingMidiMsgParamChangeHandle(nullptr);
  EXPECT_FALSE(f.server->paramChangeHandlerPending());
  EXPECT_FALSE(f.server->releaseParamChangeHandler(0x45, 300, 0, 1));
}

TEST(ResponseHandler, ReplyReadDuringTheWriteReturnsAtOnce)
{
  ServerFixture f;
  TMemAPIBasic* server = f.server.get();
  auto* transport = new AnsweringTransport(server);
  f.server->assignTransport(transport);
  auto* handler = new TParamChangeResponeHandler(*f.server, 10, 1, 2, 0);
  // A generous time-out: only a lost release would make the wait last.
  EXPECT_EQ(handler->wait(kRequest, int(sizeof kRequest), 600000), 0);
  EXPECT_TRUE(transport->m_released);
  EXPECT_EQ(transport->count(), 1);
  EXPECT_FALSE(f.server->paramChangeHandlerPending());
}

TEST(ResponseHandler, ReplyFromTheInputThreadReleasesTheWaiter)
{
  ServerFixture f;
  std::atomic<bool> released{false};
  std::atomic<bool> mismatchReleased{true};
  std::thread reader([&] {
    waitUntil([&] { return f.server->paramChangeHandlerPending(); });
    mismatchReleased = f.server->releaseParamChangeHandler(10, 1, 3, 0);
    // Blocks until the request has been written.
    released = f.server->releaseParamChangeHandler(10, 1, 2, 0);
  });
  auto* handler = new TParamChangeResponeHandler(*f.server, 10, 1, 2, 0);
  const long result = handler->wait(kRequest, int(sizeof kRequest), 600000);
  reader.join();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(released.load());
  EXPECT_FALSE(mismatchReleased.load());
  EXPECT_EQ(f.transport->count(), 1);
  EXPECT_EQ(f.transport->messages().value(0), bytesOf(kRequest, int(sizeof kRequest)));
}

TEST(ResponseHandler, NoReplyTimesOut)
{
  ServerFixture f;
  auto* handler = new TParamChangeResponeHandler(*f.server, 10, 1, 2, 0);
  EXPECT_EQ(handler->wait(kRequest, int(sizeof kRequest), 20), 1460);
  EXPECT_FALSE(f.server->paramChangeHandlerPending());
  EXPECT_EQ(f.transport->count(), 1);
}

TEST(ResponseHandler, ANewHandlerReplacesThePendingOne)
{
  ServerFixture f;
  new TParamChangeResponeHandler(*f.server, 1, 1, 1, 0);
  // The first one is deleted by the replacement and gives up what it held.
  auto* second = new TParamChangeResponeHandler(*f.server, 2, 2, 2, 0);
  EXPECT_FALSE(f.server->releaseParamChangeHandler(1, 1, 1, 0));
  EXPECT_EQ(second->wait(kRequest, int(sizeof kRequest), 10), 1460);
}

TEST(ResponseHandler, TerminatingTheBulkTaskReleasesWithItsCode)
{
  // The synchronisation waits for the prologue's first reply, which never comes; a cancel ends it
  // quietly, another code becomes its result.
  const struct {
    long code;
    HRESULT result;
  } cases[] = {{1223, S_OK}, {1460, HRESULT(1460)}, {E_FAIL, E_FAIL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ServerFixture f;
    HRESULT syncResult = -1;
    std::thread job([&] { syncResult = f.server->syncConsoleWithPc(true, nullptr, nullptr); });
    ASSERT_TRUE(waitUntil([&] { return f.server->paramChangeHandlerPending() && f.server->bulkTaskRunning(); }));
    f.server->terminateBulkTask(c.code);
    job.join();
    EXPECT_EQ(syncResult, c.result);
    EXPECT_FALSE(f.server->paramChangeHandlerPending());
    EXPECT_FALSE(f.server->bulkTaskRunning());
    // Handlers withdrawn off the GUI thread are deleted there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST(ResponseHandler, BulkTaskProgressThroughTheServer)
{
  ServerFixture f;
  ProgressRecorder progress;
  std::thread job([&] { f.server->syncPcWithConsole(true, &progress, nullptr); });
  ASSERT_TRUE(waitUntil([&] { return f.server->bulkTaskRunning() && f.server->paramChangeHandlerPending(); }));
  EXPECT_FALSE(f.server->bulkTaskWillTerminate());
  f.server->raiseBulkProgressTotal(3);
  f.server->raiseBulkProgressValue(1);
  f.server->raiseBulkProgressValue(1);
  const QList<ProgressRecorder::Report> reports = progress.steps();
  f.server->cancelSyncrohnization();
  job.join();
  // The stage is said at once, with what it waits for, then the setting it asks for first; each
  // raised value is reported with the raised total.
  ASSERT_EQ(reports.size(), 4);
  EXPECT_TRUE(reports[0].text.startsWith(TBulkTaskThread::prologueText() + QLatin1Char('\n')));
  EXPECT_EQ(reports[1].text,
            TBulkTaskThread::prologueText() + QStringLiteral("\nWaiting for the sampling rate (setting 1 of 38)"));
  EXPECT_EQ(reports[3].value, reports[2].value + 1);
  EXPECT_EQ(reports[3].total, reports[2].total);
  EXPECT_EQ(progress.steps().size(), 4);  // nothing after the cancel
  EXPECT_FALSE(f.server->bulkTaskRunning());
  // Without a task nothing happens.
  f.server->raiseBulkProgressValue(1);
  EXPECT_FALSE(f.server->bulkTaskWillTerminate());
}

TEST(ResponseHandler, ManyRoundsWithAConcurrentReader)
{
  ServerFixture f;
  constexpr int kRounds = 300;
  std::atomic<bool> stop{false};
  std::atomic<int> released{0};
  // The reader releases whatever round is pending, and keeps trying stale rounds too.
  std::thread reader([&] {
    int round = 0;
    while (!stop.load() && round < kRounds) {
      if (f.server->releaseParamChangeHandler(round, 0, 0, 1)) {
        ++released;
        ++round;
      } else {
        f.server->releaseParamChangeHandler(round - 1, 0, 0, 1);
        QThread::yieldCurrentThread();
      }
    }
  });
  int answered = 0;
  for (int round = 0; round < kRounds; ++round) {
    auto* handler = new TParamChangeResponeHandler(*f.server, round, 0, 0, 1);
    if (handler->wait(kRequest, int(sizeof kRequest), 600000) == 0)
      ++answered;
  }
  stop = true;
  reader.join();
  EXPECT_EQ(answered, kRounds);
  EXPECT_EQ(released.load(), kRounds);
  EXPECT_FALSE(f.server->paramChangeHandlerPending());
}
