// Host calls carried to the GUI thread: asynchronous blocks return at once and run at the next
// tick; a synchronous block returns only after its call ran, and on every path.
#include "FrameFixtures.h"

#include "PlixPluginWrapper/CompIPropertyPage.h"
#include "PlixPluginWrapper/MarshallBlocks.h"
#include "support/PrintedLines.h"

#include <QPointer>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Checks how a block carries a call from a worker thread to the GUI thread. The test body itself
// runs on the GUI thread: a worker creates and posts the block, and the call runs once the test
// pumps its loop. The number of live blocks and the target's reference count show how far a block
// has come. The delete delay and the live count are shared by all tests, so SetUp sets the delay
// to 0 and TearDown waits until no block is left.
class Marshall : public ::testing::Test {
protected:
  void SetUp() override
  {
    TSimpleMarshaller::setDeleteDelay(0);
    page = dynamic_cast<CompIPropertyPage*>(createByType(IID_IPropertyPage));
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override
  {
    // A live block can hold a reference to the page, so the blocks must be gone before the Release
    // below can give 0.
    EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; }));
    EXPECT_EQ(static_cast<IPropertyPage*>(page)->Release(), 0u);
    TSimpleMarshaller::setDeleteDelay(2000);
  }
  long pageCount() { return usageCounter(static_cast<IPropertyPage*>(page)); }

  CompIPropertyPage* page = nullptr;
};

}  // namespace

TEST_F(Marshall, AsynchronousBlockReturnsAtOnceAndRunsAtTheNextTick)
{
  HRESULT hr = E_FAIL;
  std::thread worker([&] {
    auto* block = new IPropertyPage_Show_params(page, 2);
    hr = block->post(&IPropertyPage_Show_params::marshall);
  });
  worker.join();  // the worker did not wait for the GUI thread
  EXPECT_EQ(hr, S_OK) << "asynchronous: S_OK whatever the call gives";
  // The loop has not been pumped since the post, so the block is still waiting with its call not
  // yet run.
  EXPECT_EQ(TSimpleMarshaller::liveBlocks(), 1);
  EXPECT_EQ(pageCount(), 2) << "the block holds the page";
  EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; }));
  EXPECT_EQ(pageCount(), 1);
}

TEST_F(Marshall, EveryBlockRunsItsCallOnTheGuiThread)
{
  tagRECT rect{0, 0, 1200, 800};
  std::thread worker([&] {
    (new IPropertyPage_Activate_params(page, nullptr, rect, false))->post(&IPropertyPage_Activate_params::marshall);
    (new IPropertyPage_Move_params(page, rect))->post(&IPropertyPage_Move_params::marshall);
    (new IPropertyPage_removeUI_params(page, nullptr))->post(&IPropertyPage_removeUI_params::marshall);
  });
  worker.join();
  EXPECT_EQ(TSimpleMarshaller::liveBlocks(), 3);
  EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; }));
}

TEST_F(Marshall, SynchronousBlockWaitsAndGivesTheResult)
{
  CompIMPInitialise* outer = createOuter();
  std::atomic<bool> finished{false};
  HRESULT hr = E_FAIL;
  std::thread worker([&] {
    auto* block = new IMPInitialise_MPDisconnect_params(outer, true);
    hr = block->post(&IMPInitialise_MPDisconnect_params::marshall);
    finished = true;
  });
  // Pump first, join second: post returns only after the GUI thread has run the call, so joining
  // here at once would leave both threads waiting for each other.
  EXPECT_TRUE(pumpUntil([&] { return finished.load(); }));
  worker.join();
  EXPECT_EQ(hr, S_OK);
  // The worker can finish before its block is deleted, so the reference count is checked only
  // after this second wait.
  EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveBlocks() == 0; }));
  EXPECT_EQ(usageCounter(static_cast<IMPInitialise*>(outer)), 1) << "the block gave its reference back";
  static_cast<IMPInitialise*>(outer)->Release();
}

TEST_F(Marshall, SynchronousBlockKeepsItsReferenceForTheDelay)
{
  // Far longer than the test takes, so the block cannot be deleted by its delay while the test
  // still looks at it.
  TSimpleMarshaller::setDeleteDelay(60000);
  CompIMPInitialise* outer = createOuter();
  std::atomic<bool> finished{false};
  IMPInitialise_MPDisconnect_params* block = nullptr;
  std::thread worker([&] {
    block = new IMPInitialise_MPDisconnect_params(outer, true);
    block->post(&IMPInitialise_MPDisconnect_params::marshall);
    finished = true;
  });
  EXPECT_TRUE(pumpUntil([&] { return finished.load(); }));
  worker.join();
  // The worker's write to block may be read here because the join came first.
  EXPECT_TRUE(block->done());
  EXPECT_EQ(TSimpleMarshaller::liveBlocks(), 1) << "the block outlives its call";
  EXPECT_EQ(usageCounter(static_cast<IMPInitialise*>(outer)), 2) << "and keeps its reference meanwhile";
  // This also brings the live count down to 0, for which TearDown waits.
  delete block;  // what the delay's end does
  EXPECT_EQ(usageCounter(static_cast<IMPInitialise*>(outer)), 1);
  static_cast<IMPInitialise*>(outer)->Release();
}

TEST_F(Marshall, SynchronousBlockWithoutItsTargetIsStillDone)
{
  std::atomic<bool> finished{false};
  // Starts as S_OK so that the failure checked below must have come from post.
  HRESULT hr = S_OK;
  std::thread worker([&] {
    hr = (new IMPInitialise_MPDisconnect_params(nullptr, false))->post(&IMPInitialise_MPDisconnect_params::marshall);
    finished = true;
  });
  EXPECT_TRUE(pumpUntil([&] { return finished.load(); }));
  worker.join();
  EXPECT_EQ(quint32(hr), quint32(E_UNEXPECTED)) << "the waiter is released with a failure";
}

TEST_F(Marshall, BridgeOfAnotherObjectRunsNothing)
{
  // A block of another call, a plain object and none: the bridge reports each, runs no call and
  // marks nothing done; nothing is deleted.
  auto* otherBlock = new IPropertyPage_Show_params(page, 2);
  QObject plain;
  QPointer<QObject> plainAlive(&plain);
  PrintedLines printed;
  IMPInitialise_MPDisconnect_params::marshall(otherBlock);
  IMPInitialise_MPDisconnect_params::marshall(&plain);
  IMPInitialise_MPDisconnect_params::marshall(nullptr);
  TSimpleMarshaller::deleteLater_bridge(nullptr);
  // Delivers what the bridge may have posted, so that a call merely put off would show in the
  // checks.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(printed.count(QStringLiteral("xThis")), 3) << printed.summary();
  EXPECT_FALSE(otherBlock->done()) << "the other block's call is not run for it";
  EXPECT_EQ(pageCount(), 2) << "the other block still holds its page";
  // A QPointer turns null when its object is destroyed, so this shows that the bridge left the
  // plain object alone.
  EXPECT_FALSE(plainAlive.isNull());
  EXPECT_EQ(TSimpleMarshaller::liveBlocks(), 1);
  // A block that was not posted has nobody else to delete it. Its destructor returns the page
  // reference, taking the count from 2 to 1.
  delete otherBlock;
  EXPECT_EQ(pageCount(), 1);
}
