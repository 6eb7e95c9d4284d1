// Copy and paste of whole console channels through the model's channel copy buffer.
#include "UndoFixtures.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "support/PrintedLines.h"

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

// CH33-CH40 have no current data of their own on the device: a paste onto one of them sends the
// pasted values as edits of that channel, never another channel's current data, and reports no
// assertion.
TEST(ChannelCopy, PasteOnlineOntoAnInputWithoutCurrentDataSendsItsValuesAsEdits)
{
  NS_LookupUtility::AddRef();
  {
    SyncRecordingServer server;
    auto* transport = new RecordingTransport;
    server.assignTransport(transport);
    ASSERT_TRUE(pumpUntil([&] { return server.memApiTaskObject() != nullptr; }));
    server.setHardOnline();
    ASSERT_TRUE(server.isOnlineState());
    using Param::kInputFader::kFader;
    const long level = server.getIndParamMin(Elem::kInputFader, kFader, 34) + 23;
    server.setIndParam(int(Elem::kInputFader), int(kFader), 34, level, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
    ASSERT_TRUE(settleTask(server));
    const int sent = transport->count();
    ASSERT_EQ(server.copyChannel(34), 0);
    PrintedLines printed;
    EXPECT_EQ(server.pasteChannel(32), 0);
    EXPECT_EQ(server.getIndParam(Elem::kInputFader, kFader, 32), level);
    EXPECT_TRUE(server.syncs.isEmpty()) << "no channel's current data";
    ASSERT_TRUE(pumpUntil([&] { return transport->count() > sent; })) << "the pasted values go out as edits";
    EXPECT_EQ(printed.count(QStringLiteral("ASSERT")), 0) << printed.summary();
    server.requestTermination();
  }
  NS_LookupUtility::Release();
}
