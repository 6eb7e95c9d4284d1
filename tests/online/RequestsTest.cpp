// Library function, undo and compare requests: their bytes, what sends nothing, and the end of a
// compare the device can no longer report.
#include "OnlineFixtures.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CLibraryBase.h"

#include <gtest/gtest.h>

namespace {

// Serves both as the position in GetLibrary() and as the `kind` of postFunctionRequest(); the
// tests rely on the two being the same number.
constexpr int kEffects = 6;
// The low twelve bits set: the flag mask handed to the library's writing calls.
constexpr unsigned long kAll = 4095;

// The mixer keeps the library, so the pointer is good as long as the server lives. Writes through
// it run inside underServerLock() in these tests.
CLibraryBase* effectLibrary(const TMemAPI& server)
{
  return server.mixer()->GetLibrary()[kEffects];
}

// Only changes the pointer's type and copies nothing, so the text must live until the call that
// reads it returns.
const quint8* title(const char* text)
{
  return reinterpret_cast<const quint8*>(text);
}

struct RequestFixture : ServerFixture {
  // What one request sent, as hex (empty when nothing went out).
  QStringList sent(int kind, unsigned short bank, unsigned short channel, unsigned short index, unsigned short id)
  {
    // Clears first, so the result holds this request alone. The return value is 0 whether or not a
    // message went out; only the transport tells the difference.
    transport->clear();
    EXPECT_EQ(server->postFunctionRequest(kind, bank, channel, index, id), 0);
    return hexList(transport->messages());
  }
};

TEST(FunctionRequest, RecallStoreAndClearBytes)
{
  RequestFixture f;
  struct Case {
    unsigned short channel;
    unsigned short index;
    unsigned short id;
    QByteArray expected;
  };
  // The identifier splits into two bytes of the message: 0x1020 gives the function 0x10 and the
  // code 0x24, which is 0x20 plus 4. Entry 200 is 1 * 128 + 72, hence 0x01 0x48, and 8192 is 64 *
  // 128, hence 0x40 0x00. Recall and store add the unit in two more bytes; a clear ends after the
  // entry.
  const Case cases[] = {
      // Recall of entry 5 into unit 0.
      {0, 5, 0x1000, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x04, 0x00, 0x05, 0x00, 0x00, 0xF7})},
      // Store of unit 3 into entry 200 (two 7-bit bytes of the index).
      {3, 200, 0x1020, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x24, 0x01, 0x48, 0x00, 0x03, 0xF7})},
      // The edit entry goes as 8192.
      {0, 0, 0x1000, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x04, 0x40, 0x00, 0x00, 0x00, 0xF7})},
      {0, 0, 0x1060, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x64, 0x40, 0x00, 0xF7})},
      {0, 17, 0x1060, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x64, 0x00, 0x11, 0xF7})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.sent(kEffects, 0, c.channel, c.index, c.id), hexList({c.expected})) << c.id << " " << c.index;
}

TEST(FunctionRequest, TheDeviceNumberIsInTheStatusByte)
{
  RequestFixture f;
  // The number fills the low four bits of the third byte: 0x10 with device 5 gives 0x15.
  f.server->setDeviceNumber(5);
  EXPECT_EQ(f.sent(kEffects, 0, 0, 5, 0x1000),
            hexList({bytes({0xF0, 0x43, 0x15, 0x1E, 0x09, 0x10, 0x04, 0x00, 0x05, 0x00, 0x00, 0xF7})}));
}

TEST(FunctionRequest, TitleGoesAsSixteenSevenBitCharacters)
{
  RequestFixture f;
  CLibraryBase* lib = effectLibrary(*f.server);
  // Characters with the top bit set would end the message early at the device.
  const char name[] = "Hall\xE9 Big\xFF";
  // The entry needs data before it gets a title: for an empty one the request would carry the
  // no-data title instead.
  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->Store(0, 0, 130, kAll); }), 0);
  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->SetTitle(130, title(name), kAll); }), 0);
  QByteArray expected = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x44, 0x01, 0x02});
  // The top bit is cleared, so 0xE9 goes as 0x69 and 0xFF as 0x7F. The name has 10 characters and
  // six spaces fill it up to 16.
  const QByteArray padded = QByteArray("Hall\x69 Big\x7F      ", 16);
  expected.append(padded);
  expected.append(char(0xF7));
  const QStringList sent = f.sent(kEffects, 0, 0, 130, 0x1040);
  EXPECT_EQ(sent, hexList({expected}));
  // Looks at everything between the first and the last byte; just those two, 0xF0 and 0xF7, may
  // have the top bit set.
  for (const QByteArray& m : f.transport->messages())
    for (int i = 1; i < m.size() - 1; ++i)
      EXPECT_EQ(quint8(m.at(i)) & 0x80, 0) << "byte " << i;
}

TEST(FunctionRequest, TitleOfAnEmptyEntryIsTheNoDataTitle)
{
  RequestFixture f;
  // Makes sure that nothing has filled entry 170, on the wire 0x01 0x2A (128 + 42).
  ASSERT_FALSE(effectLibrary(*f.server)->HasValidData(170));
  QByteArray expected = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x44, 0x01, 0x2A});
  expected.append(QByteArray(CLibraryBase::kNoDataTitle, 16));
  expected.append(char(0xF7));
  EXPECT_EQ(f.sent(kEffects, 0, 0, 170, 0x1040), hexList({expected}));
}

TEST(FunctionRequest, ProtectAndColourBytes)
{
  RequestFixture f;
  CLibraryBase* lib = effectLibrary(*f.server);
  // A new entry is not protected, so the first request carries 0 in its last two data bytes. The
  // request takes no value of its own: it reads the library's entry, which must therefore be set
  // beforehand.
  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->Store(0, 0, 140, kAll); }), 0);
  EXPECT_EQ(f.sent(kEffects, 0, 0, 140, 0x1400),
            hexList({bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x14, 0x04, 0x01, 0x0C, 0x00, 0x00, 0xF7})}));
  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->SetProtect(140, 1, kAll); }), 0);
  EXPECT_EQ(f.sent(kEffects, 0, 0, 140, 0x1400),
            hexList({bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x14, 0x04, 0x01, 0x0C, 0x00, 0x01, 0xF7})}));

  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->Store(0, 0, 141, kAll); }), 0);
  // The colour is read from the entry in the same way: 3 goes out as 0x00 0x03, after entry 141 as
  // 0x01 0x0D.
  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->SetTovraLcdBack(141, 3, kAll); }), 0);
  EXPECT_EQ(f.sent(kEffects, 0, 0, 141, 0x1460),
            hexList({bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x14, 0x64, 0x01, 0x0D, 0x00, 0x03, 0xF7})}));
}

TEST(FunctionRequest, NothingIsSentWithoutACode)
{
  RequestFixture f;
  // These identifiers all have a message for the effect library, so an empty result in the first
  // loop is due to the kind.
  const unsigned short ids[] = {0x1000, 0x1020, 0x1040, 0x1060, 0x1400, 0x1460};
  // Every kind but the effect library, and values that are no kind at all.
  for (int kind : {-1, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 99, 1000})
    for (unsigned short id : ids)
      EXPECT_TRUE(f.sent(kind, 0, 0, 5, id).isEmpty()) << kind << " " << id;
  // Identifiers the device has no message for, the scene patch link among them.
  for (unsigned short id : {0x1420, 0x1440, 0x1004, 0x1010, 0x1300, 0x0000, 0xFFFF})
    EXPECT_TRUE(f.sent(kEffects, 0, 0, 5, id).isEmpty()) << id;
  // An entry beyond the library for the requests that read it.
  const unsigned short beyond = static_cast<unsigned short>(effectLibrary(*f.server)->GetNumLibrary());
  for (unsigned short id : {0x1040, 0x1400, 0x1460})
    EXPECT_TRUE(f.sent(kEffects, 0, 0, beyond, id).isEmpty()) << id;
}

TEST(FunctionRequest, WithoutATransportNothingIsSent)
{
  RequestFixture f;
  // From here on `f.transport` must not be relied on, so the test calls the requests directly
  // instead of through sent() and checks their return value.
  f.server->assignTransport(nullptr);
  EXPECT_EQ(f.server->postFunctionRequest(kEffects, 0, 0, 5, 0x1000), 0);
  EXPECT_EQ(f.server->postUndoRequest(), 0);
  EXPECT_EQ(f.server->postCompareRequest(), 0);
  EXPECT_EQ(f.server->postCompareResultRequest(), 0);
}

TEST(UndoAndCompare, RequestBytes)
{
  RequestFixture f;
  // The messages add up in the transport and are compared together, which checks their order too.
  // Undo and compare share the function 0x11 and differ in the code, 0x24 against 0x44; device 15
  // turns the status into 0x1F, the highest it can be.
  EXPECT_EQ(f.server->postUndoRequest(), 0);
  EXPECT_EQ(f.server->postCompareRequest(), 0);
  f.server->setDeviceNumber(15);
  EXPECT_EQ(f.server->postUndoRequest(), 0);
  EXPECT_EQ(hexList(f.transport->messages()),
            hexList({bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x24, 0x00, 0x00, 0x00, 0x00, 0xF7}),
                     bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x44, 0x00, 0x00, 0x00, 0x00, 0xF7}),
                     bytes({0xF0, 0x43, 0x1F, 0x1E, 0x09, 0x11, 0x24, 0x00, 0x00, 0x00, 0x00, 0xF7})}));
}

TEST(UndoAndCompare, CompareResultAsksForTheValuesTheCompareChanged)
{
  RequestFixture f;
  EXPECT_EQ(f.server->postCompareResultRequest(), 0);
  // Leaves out the status 1n messages, so the list holds parameter requests (3n) and the bulk
  // request (2n) in the order they were sent.
  QList<QByteArray> requests;
  for (const QByteArray& m : f.transport->messages())
    if ((quint8(m.at(2)) & 0xF0) != 0x10)
      requests.append(m);
  // kSurroundFast, kOperationLock, kEffect / kEffectBypass, then the bulk request of the effect
  // library's edit buffer (category 'E', index 256) under the default device name.
  QByteArray bulk = bytes({0xF0, 0x43, 0x20, 0x7E});
  bulk.append("LM  8D11E");
  // The index goes in two 7-bit bytes: 2 * 128 + 0 is 256.
  bulk.append(bytes({0x02, 0x00, 0xF7}));
  EXPECT_EQ(hexList(requests), hexList({bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x4A, 0x00, 0x00, 0xF7}),
                                        bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x4E, 0x00, 0x00, 0xF7}),
                                        bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x01, 0x58, 0x34, 0x00, 0xF7}), bulk}));
}

TEST(UndoAndCompare, ComparingIsTheCompareState)
{
  RequestFixture f;
  // Set to 0 and then to 1, so the answer is seen to follow parameter 329 and not a start value.
  f.server->setIndParam(329, 0, 0, 0, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  EXPECT_FALSE(f.server->isNowComparing());
  f.server->setIndParam(329, 0, 0, 1, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  EXPECT_TRUE(f.server->isNowComparing());
}

// The compare state after a broadcast, by what the recalled entry holds and whether it was edited.
TEST(CompareStatus, OfflineACompareWithoutAValidEditedEntryEnds)
{
  struct Case {
    bool validEntry;
    bool edited;
    bool online;
    long after;
  };
  // Offline the compare state survives only where the recalled entry holds data and was edited,
  // the fourth row. With a device present it stays on even when neither is true, as in the last
  // row.
  const Case cases[] = {
      {false, true, false, 0}, {false, false, false, 0}, {true, false, false, 0},
      {true, true, false, 1},  {false, false, true, 1},
  };
  for (const Case& c : cases) {
    RequestFixture f;
    CLibraryBase* lib = effectLibrary(*f.server);
    // Entry 150 is filled and 170 left empty in every case; the recalled number alone picks
    // between them.
    ASSERT_EQ(underServerLock(*f.server, [&] { return lib->Store(0, 0, 150, kAll); }), 0);
    ASSERT_TRUE(lib->HasValidData(150));
    ASSERT_FALSE(lib->HasValidData(170));
    const unsigned long mask = TServerValues::dirtyAllWOkarvFlags();
    // Parameter 272 holds the recalled entry's number under second argument 0 and its edit flag
    // under 2.
    f.server->setIndParam(272, 0, 0, c.validEntry ? 150 : 170, mask, kPostNone);
    f.server->setIndParam(272, 2, 0, c.edited ? 1 : 0, mask, kPostNone);
    f.server->setIndParam(329, 0, 0, 1, mask, kPostNone);
    ASSERT_EQ(f.server->getIndParam(272, 0, 0), c.validEntry ? 150 : 170);
    ASSERT_EQ(f.server->getIndParam(329, 0, 0), 1);
    // Sends off whatever the preparation caused, so the check at the end sees just the messages
    // that follow the broadcast.
    ASSERT_TRUE(f.settle());
    f.transport->clear();
    // Both branches lead to a state broadcast. No device has replied in the offline cases, yet
    // switching off still broadcasts false.
    if (c.online)
      f.server->setHardOnline();
    else
      f.server->setOnline(false);
    EXPECT_EQ(f.server->getIndParam(329, 0, 0), c.after)
        << "valid " << c.validEntry << " edited " << c.edited << " online " << c.online;
    ASSERT_TRUE(f.settle());
    // Going online does send the start-up requests, so the list need not be empty; what must not
    // appear is a change message (status 1n).
    for (const QByteArray& m : f.transport->messages())
      EXPECT_NE(quint8(m.at(2)) & 0xF0, 0x10) << "no change goes to the device: " << m.toHex(' ').constData();
  }
}

TEST(CompareStatus, DirectCallLeavesAnOnlineCompareToTheDevice)
{
  RequestFixture f;
  // Entry 170 is empty, so offline this compare would end. While the device is present the direct
  // call must leave it on; the switching off below then ends it.
  f.server->setIndParam(272, 0, 0, 170, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  f.server->setIndParam(329, 0, 0, 1, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  f.server->setHardOnline();
  f.server->resetCompareStatus();
  EXPECT_EQ(f.server->getIndParam(329, 0, 0), 1);
  f.server->setOnline(false);
  EXPECT_EQ(f.server->getIndParam(329, 0, 0), 0);
}

}  // namespace
