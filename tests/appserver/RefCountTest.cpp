// Taking and giving back references from several threads at once.
#include "appserver/CAppServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Two threads take and return references to one server while the test holds its own, which keeps
// the count from reaching zero under them; each pass returns what it took, so the count must end
// where it began.
TEST(RefCount, InstanceAndReleaseFromTwoThreadsBalanceOut)
{
  CAppServer* held = CAppServer::Instance();
  const qint32 before = held->usageCount();
  std::atomic<bool> sameServer{true};
  auto worker = [&] {
    for (int i = 0; i < 2000; ++i) {
      CAppServer* s = CAppServer::Instance();
      if (s != held)
        sameServer = false;
      if (i % 3 == 0) {
        s->use();
        s->release();
      }
      (void)s->usageCount();
      s->release();
    }
  };
  std::thread a(worker);
  std::thread b(worker);
  a.join();
  b.join();
  EXPECT_TRUE(sameServer);
  EXPECT_EQ(held->usageCount(), before);
  held->release();
}

TEST(RefCount, UseAddsOneReference)
{
  CAppServer* s = CAppServer::Instance();
  const qint32 n = s->usageCount();
  s->use();
  EXPECT_EQ(s->usageCount(), n + 1);
  s->release();
  s->release();
  // n already includes the reference from Instance(), so dropping that and the one from use() ends
  // at n - 1.
  EXPECT_EQ(s->usageCount(), n - 1);
}
