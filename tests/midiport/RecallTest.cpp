// The recall services: a recall blocks the host's thread until the synchronisation has ended,
// reports its failure, and can be cancelled from another thread.

#include "PortFixtures.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "PlixPluginWrapper/CompIMPServices.h"
#include "platform/threads/TWaitCondition.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// Runs MPRecall() on a second thread that plays the host, because the call doesn't return until
// the synchronisation is over. The test's own thread meanwhile polls the server's state with
// waitUntil(), cancels the recall or simply joins. ProgressLog receives the progress and abort
// calls under a mutex and hands out copies for checking. Results are read after join(), when the
// host thread has finished writing them. The polling gives up after 20 seconds, so a state that is
// never reached becomes a failed check and not an endless wait.
bool waitUntil(const std::function<bool()>& condition)
{
  QDeadlineTimer deadline(20000);
  while (!condition()) {
    if (deadline.hasExpired())
      return false;
    QThread::msleep(1);
  }
  return true;
}

// Lives on the test's stack, so its reference counts are fixed numbers and Release() deletes
// nothing. It must outlive the recall it is passed to. The mutex is needed because the reports are
// not made on the thread that reads them.
class ProgressLog final : public IMPClientProgressHandler {
public:
  // Offers no further interface, and clears the out pointer on refusal as COM demands.
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT MPProgress(IUnknown*, int value, int maximum, unsigned short*) override
  {
    QMutexLocker lock(&m_mutex);
    m_reports.append({value, maximum});
    m_changed.wakeAll();
    return S_OK;
  }
  HRESULT MPAbort(IUnknown*, std::int32_t reason) override
  {
    QMutexLocker lock(&m_mutex);
    m_aborts.append(int(reason));
    return S_OK;
  }
  QList<int> aborts()
  {
    QMutexLocker lock(&m_mutex);
    return m_aborts;
  }
  bool waitForReports(int n)
  {
    QMutexLocker lock(&m_mutex);
    QDeadlineTimer deadline(20000);
    while (m_reports.size() < n && !deadline.hasExpired())
      m_changed.wait(&m_mutex, deadline);
    return m_reports.size() >= n;
  }
  QList<std::pair<int, int>> reports()
  {
    QMutexLocker lock(&m_mutex);
    return m_reports;
  }

private:
  TMutex m_mutex;
  TWaitCondition m_changed;
  QList<std::pair<int, int>> m_reports;
  QList<int> m_aborts;
};

class RecallTest : public ::testing::Test {};

TEST_F(RecallTest, BlocksUntilCancelledFromAnotherThread)
{
  ConnectedInstance instance;
  auto* services = queryAs<IMPServices>(static_cast<IMPInitialise*>(instance.outer), IID_IMPServices);
  ASSERT_NE(services, nullptr);
  ProgressLog progress;
  std::atomic<bool> returned{false};
  // A plain variable is enough here: the host thread writes it and the test reads it after join(),
  // which orders the two. The flag returned is read while the thread still runs and has to be
  // atomic.
  HRESULT result = E_FAIL;
  std::thread host([&] {
    result = services->MPRecall(false, &progress, 1);
    returned = true;
  });
  // The synchronisation waits for the prologue's first reply, which never comes.
  TMemAPIBasic* server = instance.server();
  // Both conditions are needed: a running task may not have sent its first request yet, whereas a
  // pending handler shows that it is waiting for the reply. The cancel below then meets a recall
  // that is really blocked.
  ASSERT_TRUE(waitUntil([&] { return server->bulkTaskRunning() && server->paramChangeHandlerPending(); }));
  EXPECT_FALSE(returned.load());
  EXPECT_EQ(services->MPTerminateRecall(), E_ABORT);
  host.join();
  // A cancel is no failure: nothing aborted, no final progress (only the stage said at its start).
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(progress.aborts(), QList<int>{});
  // A final report would have value equal to total, so value below total in each report means that
  // completion was not announced.
  for (const auto& [value, total] : progress.reports())
    EXPECT_LT(value, total);
  EXPECT_FALSE(server->bulkTaskRunning());
  services->Release();
}

TEST_F(RecallTest, ARecallWithoutRepliesEndsInTheTimeOut)
{
  ConnectedInstance instance;
  // Has to be set before the recall starts; this limit is what ends the wait for a reply that
  // doesn't come.
  static_cast<TMemAPI*>(instance.server())->setParamReplyTimeout(20);
  auto* services = queryAs<IMPServices>(static_cast<IMPInitialise*>(instance.outer), IID_IMPServices);
  ProgressLog progress;
  HRESULT result = E_FAIL;
  std::thread host([&] { result = services->MPRecall(true, &progress, 0); });
  host.join();
  // The code comes back as the plain number 1460, which is positive. A test with FAILED() would
  // take it for success, so the value itself is compared.
  EXPECT_EQ(result, HRESULT(1460));
  EXPECT_EQ(progress.aborts(), QList<int>{1460});
  // No final progress: the stage said at the start and where it stopped, at value 0.
  for (const auto& [value, total] : progress.reports())
    EXPECT_EQ(value, 0) << total;
  EXPECT_EQ(services->MPTerminateRecall(), E_ABORT);  // nothing running: still E_ABORT
  services->Release();
}

TEST_F(RecallTest, WithoutServerOrTransportTheRecallIsRefused)
{
  CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
  // The factory returns a void pointer, which dynamic_cast can't take; it must first become the
  // IUnknown it was made as.
  auto* outer = dynamic_cast<CompIMPInitialise*>(static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type)));
  CFRelease(type);
  IMPServices* services = outer->recallServices();
  EXPECT_EQ(services->MPRecall(true, nullptr, 0), E_UNEXPECTED);
  EXPECT_EQ(services->MPTerminateRecall(), E_UNEXPECTED);
  static_cast<IMPInitialise*>(outer)->Release();

  ConnectedInstance instance;
  // This instance has been connected, so its server exists and the missing transport is the
  // second, separate reason for a refusal.
  instance.server()->assignTransport(nullptr);  // the server has no transport any more
  // Starts as S_OK so that a result left unwritten would fail the check below.
  HRESULT result = S_OK;
  std::thread host([&] { result = instance.outer->recallServices()->MPRecall(true, nullptr, 0); });
  host.join();
  EXPECT_EQ(result, E_UNEXPECTED);
}

}  // namespace
