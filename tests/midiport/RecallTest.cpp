// The recall services: a recall blocks the host's thread until the synchronisation has ended,
// reports progress, and can be cancelled from another thread.

#include "PortFixtures.h"

#include "BulkTaskThread.h"
#include "CompIMPServices.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class ProgressLog final : public IMPClientProgressHandler {
public:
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
  HRESULT MPAbort(IUnknown*, std::int32_t) override { return S_OK; }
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
  QMutex m_mutex;
  QWaitCondition m_changed;
  QList<std::pair<int, int>> m_reports;
};

class RecallTest : public ::testing::Test {
protected:
  void TearDown() override { TBulkTaskThread::setJobFactory({}); }
};

TEST_F(RecallTest, BlocksReportsProgressAndIsCancelledFromAnotherThread)
{
  ConnectedInstance instance;
  std::atomic<int> direction{-1};
  std::atomic<bool> allEntries{true};
  TBulkTaskThread::setJobFactory([&] {
    return [&](TBulkTaskThread& task) -> long {
      direction = task.direction();
      allEntries = task.allEntries();
      task.reportProgress(1, 10);
      task.waitForTermination(QDeadlineTimer(60000));
      return 0;
    };
  });
  auto* services = queryAs<IMPServices>(static_cast<IMPInitialise*>(instance.outer), IID_IMPServices);
  ASSERT_NE(services, nullptr);
  ProgressLog progress;
  std::atomic<bool> returned{false};
  HRESULT result = S_OK;
  std::thread host([&] {
    result = services->MPRecall(false, &progress, 1);
    returned = true;
  });
  ASSERT_TRUE(progress.waitForReports(1));
  EXPECT_FALSE(returned.load());  // still blocked in the job
  EXPECT_EQ(services->MPTerminateRecall(), E_ABORT);
  host.join();
  EXPECT_EQ(result, HRESULT(1223));
  EXPECT_EQ(direction.load(), 1);  // from the device
  EXPECT_FALSE(allEntries.load());  // bit 0 of the flags: current entries only
  EXPECT_EQ(progress.reports().first(), (std::pair<int, int>{1, 10}));
  services->Release();
}

TEST_F(RecallTest, ARecallThatRunsToItsEndGivesItsResult)
{
  ConnectedInstance instance;
  auto* services = queryAs<IMPServices>(static_cast<IMPInitialise*>(instance.outer), IID_IMPServices);
  ProgressLog progress;
  HRESULT result = E_FAIL;
  std::thread host([&] { result = services->MPRecall(true, &progress, 0); });
  host.join();
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(progress.reports().last(), (std::pair<int, int>{1, 1}));
  EXPECT_EQ(services->MPTerminateRecall(), E_ABORT);  // nothing running: still E_ABORT
  services->Release();
}

TEST_F(RecallTest, WithoutServerOrTransportTheRecallIsRefused)
{
  CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
  auto* outer = dynamic_cast<CompIMPInitialise*>(static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type)));
  CFRelease(type);
  IMPServices* services = outer->recallServices();
  EXPECT_EQ(services->MPRecall(true, nullptr, 0), E_UNEXPECTED);
  EXPECT_EQ(services->MPTerminateRecall(), E_UNEXPECTED);
  static_cast<IMPInitialise*>(outer)->Release();

  ConnectedInstance instance;
  instance.server()->assignTransport(nullptr);  // the server has no transport any more
  HRESULT result = S_OK;
  std::thread host([&] { result = instance.outer->recallServices()->MPRecall(true, nullptr, 0); });
  host.join();
  EXPECT_EQ(result, E_UNEXPECTED);
}

}  // namespace
