// Copy and paste of whole console channels through the model's channel copy buffer.
#include "UndoFixtures.h"

TEST(ChannelCopy, PasteOfflineChangesTheModelAndSendsNothing)
{
  UndoFixture f;
  EXPECT_FALSE(f.s().hasChannelCopyBuffer());
  EXPECT_EQ(f.s().pasteChannel(5), long(E_FAIL));  // empty copy buffer

  const long copied = f.faderMin() + 17;
  f.setFader(3, copied);
  f.setFader(5, f.faderMin() + 2);
  ASSERT_TRUE(f.settle());
  const int sent = f.transport->count();
  EXPECT_EQ(f.s().copyChannel(3), 0);
  EXPECT_TRUE(f.s().hasChannelCopyBuffer());
  EXPECT_EQ(f.s().pasteChannel(5), 0);
  EXPECT_EQ(f.fader(5), copied);
  ASSERT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), sent);

  // An input channel's data does not go onto a bus.
  EXPECT_EQ(f.s().pasteChannel(48), -7);
}

TEST(ChannelCopy, PasteOnlineSendsTheChannelsCurrentData)
{
  NS_LookupUtility::AddRef();
  {
    SyncRecordingServer server;
    server.assignTransport(new RecordingTransport);
    ASSERT_TRUE(pumpUntil([&] { return server.memApiTaskObject() != nullptr; }));
    server.setHardOnline();
    ASSERT_TRUE(server.isOnlineState());
    ASSERT_EQ(server.copyChannel(3), 0);
    ASSERT_EQ(server.pasteChannel(5), 0);
    ASSERT_EQ(server.syncs.size(), 1);
    EXPECT_TRUE(server.sends[0]);
    const TMemAPIBasic::LibrarySelection expected{
        {QChar(TMemAPI::getBulkCategoryID(1)), {{TMemAPI::getIndexForCurrentDataBulk(1, 0, 5, false), true}}}};
    EXPECT_EQ(server.syncs[0], expected);
    // A failed paste sends nothing.
    EXPECT_EQ(server.pasteChannel(48), -7);
    EXPECT_EQ(server.syncs.size(), 1);
    server.requestTermination();
  }
  NS_LookupUtility::Release();
}
