// The reader's classification: offline dropping, the relays of meter and time-code replies, and
// messages that do not fit their own bytes, which are dropped without changing anything.
#include "ReaderFixtures.h"

#include "KernelLayer/sync/BulkMessages.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

const QByteArray kChange = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07, 0xF7});

// Keeps the bytes of every message a relay hands over, up to and with its F7.
class MessageSink : public QObject, public TMemProxyBasic {
public:
  void process(const UINT8* data, int, UInt32) override
  {
    QByteArray m;
    for (int i = 0; data && i < 4096; ++i) {
      m.append(char(data[i]));
      if (data[i] == 0xF7)
        break;
    }
    QMutexLocker lock(&mutex);
    received.append(m);
  }
  QList<QByteArray> messages()
  {
    QMutexLocker lock(&mutex);
    return received;
  }
  TMutex mutex;
  QList<QByteArray> received;
};

TEST(Reader, OfflineNothingButThePresenceIsRead)
{
  ReaderFixture f;
  f.server->setOnline(false);
  const QByteArray image = f.modelImage();
  EXPECT_EQ(f.readOnInputThread(kChange), int(kChange.size()));
  f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x24, 0x00, 0x7B, 0x00, 0x00, 0xF7}));
  EXPECT_TRUE(f.server->writes().isEmpty());
  EXPECT_EQ(f.modelImage(), image);
  EXPECT_FALSE(f.effectLibrary()->HasValidData(123));
  // Counted all the same.
  EXPECT_EQ(f.server->messagesReceived(), 2);

  f.server->setOnline(true);
  f.readOnInputThread(kChange);
  EXPECT_EQ(f.server->writes().size(), 1);
}

TEST(Reader, PresenceReplyTellsThatTheDeviceIsThere)
{
  ReaderFixture f;
  std::atomic<int> present{0};
  QObject::connect(f.server.get(), &TServerValues::mixerOnline, f.server.get(), [&] { ++present; });
  // The user's switch is off: the presence is read all the same.
  f.server->setOnline(false);
  const QByteArray presence = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7});
  f.readOnInputThread(bytes({0xF0, 0x43, 0x11, 0x1E, 0x09, 0x7F, 0xF7}));  // another device
  f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0x00, 0xF7}));  // 8 bytes
  f.readOnInputThread(presence);
  // Posted in order: the first two would have been delivered before the third.
  ASSERT_TRUE(pumpUntil([&] { return present.load() > 0; }));
  EXPECT_EQ(present.load(), 1);
  EXPECT_FALSE(f.server->isOnlineState());
  f.server->setOnline(true);
  EXPECT_TRUE(f.server->isOnlineState());
  f.readOnInputThread(presence);
  ASSERT_TRUE(pumpUntil([&] { return present.load() == 2; }));
  EXPECT_TRUE(f.server->writes().isEmpty());
}

TEST(Reader, MeterAndTimeCodeRepliesGoToTheirRelays)
{
  ReaderFixture f;
  const QByteArray meter = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x02, 0x10, 0x01, 0x02, 0xF7});
  const QByteArray shortMeter = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x02, 0xF7});
  const QByteArray timeCode = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7});
  const QByteArray shortTimeCode = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x01, 0x02, 0xF7});
  // Without relays the replies are dropped; a relay registered later is found by the next reply.
  f.readOnInputThread(meter);
  f.readOnInputThread(timeCode);
  MessageSink meterSink, timeSink;
  f.server->registerObserver(&meterSink, TServerValues::kMeterKey, nullptr, true);
  f.server->registerObserver(&timeSink, TServerValues::kTimeCodeKey, nullptr, true);
  for (const QByteArray& m : {meter, shortMeter, timeCode, shortTimeCode, meter})
    f.readOnInputThread(m);
  EXPECT_EQ(meterSink.messages(), (QList<QByteArray>{meter, meter}));
  EXPECT_EQ(timeSink.messages(), QList<QByteArray>{timeCode});
  EXPECT_TRUE(f.server->writes().isEmpty());
  // The relays stay registered until the server ends (the meter key's relay would leave the
  // registry on unregistration without being deleted).
}

// The server reads the counter of a time-code reply for the display: the form selector and the four
// counter bytes; a message of another kind or frame gives nothing and leaves the counter as it was.
TEST(Reader, TimeCodeRepliesGiveTheirCounter)
{
  struct Case {
    const char* what;
    quint8 message[12];
    bool read;
    quint8 counter[5];
  };
  const Case cases[] = {
      {"time form", {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x00, 0x01, 0x02, 0x03, 0x04, 0xF7}, true, {0, 1, 2, 3, 4}},
      {"counter form", {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x01, 0x01, 0x00, 0x05, 0x06, 0xF7}, true, {1, 1, 0, 5, 6}},
      {"meter reply", {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x07, 0x07, 0x07, 0x07, 0xF7}, false, {9, 9, 9, 9, 9}},
      {"no end byte", {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x00, 0x07, 0x07, 0x07, 0x07, 0x07}, false, {9, 9, 9, 9, 9}},
      {"no start byte",
       {0x43, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x00, 0x07, 0x07, 0x07, 0x07, 0xF7},
       false,
       {9, 9, 9, 9, 9}},
  };
  for (const Case& c : cases) {
    quint8 counter[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(TServerValues::readTimeCode(c.message, counter), c.read) << c.what;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(counter), 5),
              QByteArray(reinterpret_cast<const char*>(c.counter), 5))
        << c.what;
  }
}

// Every message here is dropped: the model keeps every byte and nothing is written.
TEST(Reader, MalformedMessagesChangeNothing)
{
  struct Case {
    const char* what;
    QByteArray message;
  };
  QByteArray longTitle = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x44, 0x00, 0x7B, 'A', 0x80, 'B'});
  longTitle.append(char(0xF7));
  QByteArray overlongRun = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x7F, 0x00});
  for (int i = 0; i < 17; ++i)
    overlongRun.append(valueBytes(i));
  overlongRun.append(char(0xF7));
  QByteArray oversizedTable = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x13, 0x00});
  oversizedTable.append(QByteArray(6864, 0x01));  // unpacks to 6006 bytes
  oversizedTable.append(char(0xF7));

  ReaderFixture f;
  // A good dump of entry 123 and forms of it that do not fit their own bytes.
  QByteArray program(qsizetype(f.effectLibrary()->GetDataSize()), 0);
  f.effectLibrary()->GetData(5, reinterpret_cast<quint8*>(program.data()), quint32(program.size()));
  std::vector<unsigned char> buffer(NS_Bulk::kConsoleTxRxBufferSize, 0);
  auto dump = [&](int block, int last, int countChange) {
    const int h = f.server->buildBulkSendMsg(buffer.data(), 'E', 122, block, last, 0);
    const int packed = TMemAPIBasic::convert8to7(reinterpret_cast<const unsigned char*>(program.constData()),
                                                 int(program.size()), buffer.data() + h);
    const auto count = static_cast<unsigned long>(packed + h - NS_Bulk::kCountStart);
    f.server->buildBulkSendMsg(buffer.data(), 'E', 122, block, last, count + countChange);
    buffer[size_t(h + packed)] = f.server->calcChecksum(buffer.data() + NS_Bulk::kCountStart, long(count));
    buffer[size_t(h + packed + 1)] = 0xF7;
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), h + packed + 2);
  };
  const QByteArray goodDump = dump(0, 0, 0);
  QByteArray cutDump = goodDump.left(40);
  cutDump.append(char(0xF7));

  // clang-format off
  const Case cases[] = {
      {"dump count past the message", dump(0, 0, 1)},
      {"dump count short of the checksum", dump(0, 0, -1)},
      {"dump count past its header", bytes({0xF0, 0x43, 0x00, 0x7E, 0x00, 0x05, 'L', 'M', ' ', ' ', 0x00, 0xF7})},
      {"dump cut short", cutDump},
      {"dump block past the last", dump(2, 1, 0)},
      {"dump with an 8-bit byte", goodDump.left(30) + QByteArray(1, char(0x80)) + goodDump.mid(31)},
      {"truncated", kChange.left(12)},
      {"missing F7", kChange.left(13) + QByteArray(1, 0x00)},
      {"early F7", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0xF7})},
      {"F7 inside", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0xF7, 0x00, 0x00, 0x00, 0x07, 0xF7})},
      {"no value", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0xF7})},
      {"two values for one", kChange.left(13) + valueBytes(8) + QByteArray(1, char(0xF7))},
      {"part of a value", kChange.left(13) + QByteArray(2, 0x00) + QByteArray(1, char(0xF7))},
      {"8-bit value byte", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x80, 0x07, 0xF7})},
      {"bad device number", bytes({0xF0, 0x43, 0x11, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07, 0xF7})},
      {"other model", bytes({0xF0, 0x43, 0x10, 0x1F, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07, 0xF7})},
      {"no F0", kChange.mid(1)},
      {"element past the end", paramChange(5, 1, 0, 0, 1)},
      {"long index past the end", paramChange(4, 16000, 0, 0, 1)},
      {"long index cut short", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x00, 0x01, 0xF7})},
      {"library base 0", paramChange(0, 4, 3, 0, 7)},
      {"oversized run", overlongRun},
      {"function reply without entry", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x24, 0x00, 0xF7})},
      {"store reply without value", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x24, 0x00, 0x7B, 0xF7})},
      {"title with an 8-bit character", longTitle},
      {"oversized index table", oversizedTable},
      {"presence of 8 bytes", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0x00, 0xF7})},
      {"header only", bytes({0xF0, 0x43, 0x10, 0x1E, 0xF7})},
      {"empty", bytes({0xF0, 0xF7})},
      {"a single byte", bytes({0xF0})},
  };
  // clang-format on
  const QByteArray image = f.modelImage();
  const bool dirty = f.server->documentDirty();
  int count = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(f.readOnInputThread(c.message), int(c.message.size())) << c.what;
    ++count;
    EXPECT_TRUE(f.server->writes().isEmpty()) << c.what;
    EXPECT_EQ(f.modelImage(), image) << c.what;
    EXPECT_EQ(f.server->documentDirty(), dirty) << c.what;
  }
  EXPECT_EQ(f.server->messagesReceived(), count);
  EXPECT_EQ(f.server->selectiveQueueSize(), 0);
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f.transport->count(), 0);
  // The server still reads what is well-formed.
  f.readOnInputThread(kChange);
  EXPECT_EQ(f.server->writes().size(), 1);
  EXPECT_FALSE(f.effectLibrary()->HasValidData(123));
  f.server->postBulkRequest('E', 122);
  f.readOnInputThread(goodDump);
  EXPECT_TRUE(f.effectLibrary()->HasValidData(123));
}

}  // namespace
