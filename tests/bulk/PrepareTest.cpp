// The device parameters moved before and after the libraries of a full synchronisation.
#include "BulkFixtures.h"

#include "KernelLayer/data/BulkTransferJobData.h"
#include "platform/com/ComBase.h"

#include <gtest/gtest.h>

namespace {

// Answers every parameter request at once, as a device read during the write would, and can
// refuse to send.
class DeviceTransport : public RecordingTransport {
public:
  // Holds a reference to the caller's pointer, so write sees its current value, null included;
  // that pointer variable has to outlive the transport.
  explicit DeviceTransport(TMemAPI*& server) : m_server(server) {}
  int write(int length, void const* data) override
  {
    if (m_refuse)
      return 0;
    RecordingTransport::write(length, data);
    const auto* m = static_cast<const quint8*>(data);
    // Parameter requests have 3 in the high half of the third byte. Other messages are accepted
    // without an answer, so a caller that waited for one would time out.
    if (!m_answer || !m_server || length < 10 || (m[2] & 0xF0) != 0x30)
      return 1;
    int index = 0;
    int p = 0;
    int c = 0;
    // Element numbers are one-based on the wire. Up to 127 they take one byte; larger ones are
    // sent as 0 and then number - 127 in two 7-bit bytes: 00 00 01 is 127 + 1 = 128, so index 127.
    if (m[6] != 0) {
      index = m[6] - 1;
      p = m[7];
      c = m[8];
    } else {
      index = 127 + (m[7] << 7 | m[8]) - 1;
      p = m[9];
      c = m[10];
    }
    const int element = m_server->translateElementIndex(m[5], index);
    // This runs inside the sender's write, so the handler must already be pending by then.
    // m_answered goes up when a handler with these values was released, so it shows matched
    // replies, not requests seen.
    if (m_server->releaseParamChangeHandler(element, p, c, 0))
      ++m_answered;
    return 1;
  }
  TMemAPI*& m_server;
  bool m_answer = true;
  bool m_refuse = false;
  int m_answered = 0;
};

struct PrepareFixture : ServerFixture {
  TMemAPI* raw = nullptr;
  DeviceTransport* device = nullptr;
  PrepareFixture()
  {
    raw = server.get();
    device = new DeviceTransport(raw);
    server->assignTransport(device);
    settle();
    device->clear();
  }
};

// The bytes of a parameter change of the value for the element's address.
QByteArray changeMessage(TMemAPI& server, unsigned long element, int param, int channel, long value)
{
  NS_LookupUtility::element_s address{};
  EXPECT_TRUE(server.getLibBaseInfo(element, static_cast<unsigned long>(channel), address));
  QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, address.libraryBase});
  // The reverse of the decoding in DeviceTransport::write: index 127 gives number 128, written as
  // 00 00 01.
  const int number = int(address.elementIndex) + 1;
  if (number <= 127) {
    m.append(char(number));
  } else {
    m.append(char(0));
    m.append(char(((number - 127) >> 7) & 0x7F));
    m.append(char((number - 127) & 0x7F));
  }
  // The value is cut to 28 bits and sent in four 7-bit groups, highest first: 300 becomes 00 00 02
  // 2C and -1 becomes 7F 7F 7F 7F.
  const quint32 bits = quint32(value) & 0x0FFFFFFFu;
  m.append(bytes(
      {param, channel, int(bits >> 21) & 0x7F, int(bits >> 14) & 0x7F, int(bits >> 7) & 0x7F, int(bits) & 0x7F, 0xF7}));
  return m;
}

}  // namespace

// With the third flag set the call returns the number of jobs and sends nothing. Without a
// transport it fails even when asked just to count.
TEST(PrepareForBulkTransfer, CountsAndTransport)
{
  PrepareFixture f;
  EXPECT_EQ(f.server->prepareForBulkTransfer(true, true, true), 38);
  EXPECT_EQ(f.server->prepareForBulkTransfer(false, false, true), 4);
  EXPECT_EQ(f.device->count(), 0);
  f.server->assignTransport(nullptr);
  EXPECT_EQ(f.server->prepareForBulkTransfer(true, false, false), long(E_FAIL));
  EXPECT_EQ(f.server->prepareForBulkTransfer(true, true, true), long(E_FAIL));
}

TEST(PrepareForBulkTransfer, SendingTheEpilogueWritesFourChanges)
{
  PrepareFixture f;
  const long bpm = f.server->getIndParamMin(87, 50, 0) + 1;
  // The edit must not send a message of its own, or it would add to the four counted below.
  f.server->setIndParam(87, 50, 0, bpm, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  ASSERT_EQ(f.server->prepareForBulkTransfer(true, false, false), 0);
  const QList<QByteArray> sent = f.device->messages();
  ASSERT_EQ(sent.size(), 4);
  struct Rec {
    unsigned long element;
    int param;
  };
  const Rec records[] = {{301, 0}, {334, 1}, {87, 50}, {87, 52}};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(sent[i], changeMessage(*f.server, records[i].element, records[i].param, 0,
                                     f.server->getIndParam(records[i].element, records[i].param, 0)))
        << i;
  // The loop takes its expected values from the server, so it would pass even if the edit above
  // had not taken hold; comparing with bpm rules that out.
  EXPECT_EQ(sent[2], changeMessage(*f.server, 87, 50, 0, bpm));
  EXPECT_EQ(f.device->m_answered, 0);
}

TEST(PrepareForBulkTransfer, ARefusedSendFails)
{
  PrepareFixture f;
  f.device->m_refuse = true;
  EXPECT_EQ(f.server->prepareForBulkTransfer(true, false, false), long(E_FAIL));
}

TEST(PrepareForBulkTransfer, FetchingRequestsEachParameterAndWaitsForItsReply)
{
  PrepareFixture f;
  // A lost reply would wait for the whole bound.
  f.server->setParamReplyTimeout(600000);
  ASSERT_EQ(f.server->prepareForBulkTransfer(false, false, false), 0);
  ASSERT_EQ(f.device->count(), 4);
  EXPECT_EQ(f.device->m_answered, 4);
  for (const QByteArray& m : f.device->messages()) {
    EXPECT_EQ(quint8(m[2]), 0x30);
    EXPECT_EQ(quint8(m.back()), 0xF7);
  }

  f.device->clear();
  f.device->m_answered = 0;
  ASSERT_EQ(f.server->prepareForBulkTransfer(true, true, false), 0);
  EXPECT_GT(f.device->count(), 0);
  EXPECT_EQ(f.device->m_answered, f.device->count());
  EXPECT_FALSE(f.server->paramChangeHandlerPending());
}

TEST(PrepareForBulkTransfer, AnUnansweredRequestEndsTheTransfer)
{
  PrepareFixture f;
  f.device->m_answer = false;
  f.server->setParamReplyTimeout(20);
  EXPECT_EQ(f.server->prepareForBulkTransfer(false, true, false), 1460);
  // The first time-out ends the run, so the remaining requests are not sent.
  EXPECT_EQ(f.device->count(), 1);
  EXPECT_FALSE(f.server->paramChangeHandlerPending());
}

TEST(PrepareForBulkTransfer, LeavesCompareModeBeforeSendingThePrologue)
{
  PrepareFixture f;
  f.server->setIndParam(329, 0, 0, 1, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  ASSERT_TRUE(f.server->isNowComparing());
  f.settle();
  // Whatever entering compare mode sent is dropped here, so sent[0] below comes from the call
  // under test.
  f.device->clear();
  ASSERT_EQ(f.server->prepareForBulkTransfer(true, true, false), 0);
  const QList<QByteArray> sent = f.device->messages();
  ASSERT_GT(sent.size(), 1);
  // The compare request first, then the parameter requests.
  EXPECT_EQ(quint8(sent[0][2]) & 0xF0, 0x10);
  EXPECT_EQ(quint8(sent[0][6]), 0x44);
  EXPECT_EQ(quint8(sent[1][2]) & 0xF0, 0x30);
}

TEST(PrepareForBulkTransfer, RangesTheMessageCannotCarryAreSkipped)
{
  PrepareFixture f;
  // Elements the model addresses: one of more than 127 parameters, one of several parameters and
  // channels, one of a few parameters.
  int wide = -1, wideChannels = -1, square = -1, small = -1;
  // Searches the model for elements of the needed shape instead of naming them; -1 means none was
  // found.
  for (unsigned long e = 0; e < f.server->getNumElements(); ++e) {
    const unsigned long params = f.server->getNumParams(e);
    const unsigned long channels = f.server->getNumChannels(e);
    if (wide < 0 && params > 127)
      wide = int(e);
    if (wideChannels < 0 && channels > 127)
      wideChannels = int(e);
    NS_LookupUtility::element_s address{};
    if (!f.server->getLibBaseInfo(e, 0, address))
      continue;
    if (square < 0 && params > 1 && channels > 1 && params <= 127 && channels <= 127)
      square = int(e);
    if (small < 0 && params > 1 && params <= 8)
      small = int(e);
  }
  ASSERT_GE(small, 0);
  ASSERT_TRUE((wide >= 0 || wideChannels >= 0) && square >= 0) << wide << " " << wideChannels << " " << square;
  // With replies off and a 20 ms bound, a range that was requested after all would return 1460
  // instead of 0.
  f.device->m_answer = false;
  f.server->setParamReplyTimeout(20);
  std::vector<NS_Bulk::TParamJob> list;
  if (wide >= 0)
    list.push_back({wide, -1, 0});
  if (wideChannels >= 0)
    list.push_back({wideChannels, 0, -1});
  if (square >= 0)
    list.push_back({square, -1, -1});
  // A negative element ends a job list; -1 as parameter or channel means the whole range.
  list.push_back({-1, -1, -1});
  EXPECT_EQ(f.server->transferParamJobs(list.data(), true), 0);
  EXPECT_EQ(f.server->transferParamJobs(list.data(), false), 0);
  EXPECT_EQ(f.device->count(), 0);

  // A whole parameter range is sent as one message with a value for each parameter.
  const NS_Bulk::TParamJob one[] = {{small, -1, 0}, {-1, -1, -1}};
  ASSERT_EQ(f.server->transferParamJobs(one, false), 0);
  ASSERT_EQ(f.device->count(), 1);
  const QByteArray m = f.device->messages().value(0);
  const int params = int(f.server->getNumParams(static_cast<unsigned long>(small)));
  EXPECT_EQ(quint8(m.back()), 0xF7);
  // Counted from the end because the element number takes one or three bytes. Before F7 come four
  // bytes for each parameter, and before those the parameter byte and the channel. With 3
  // parameters the channel is at size - 14 and the parameter byte at size - 15, and the whole
  // message has 22 or 24 bytes.
  EXPECT_EQ(quint8(m[m.size() - 4 * params - 3]), 0x7F) << "parameter byte of a whole range";
  EXPECT_EQ(quint8(m[m.size() - 4 * params - 2]), 0x00);
  EXPECT_TRUE(m.size() == 11 + 4 * params + 1 || m.size() == 9 + 4 * params + 1);
  // Requested, the whole range waits for the one reply with 7F.
  f.device->clear();
  EXPECT_EQ(f.server->transferParamJobs(one, true), 1460);
  EXPECT_EQ(quint8(f.device->messages().value(0).at(f.device->messages().value(0).size() - 3)), 0x7F);
}

// The job lists carry no length and rely on a negative element at the end. The constants must
// equal the number of jobs before it; the loops would run past an array that lacks it.
TEST(PrepareForBulkTransfer, TheJobListsEnd)
{
  int n = 0;
  while (NS_Bulk::s_getJobList[n].element >= 0)
    ++n;
  EXPECT_EQ(n, NS_Bulk::kNumGetJobs);
  n = 0;
  while (NS_Bulk::s_getSetJobList[n].element >= 0)
    ++n;
  EXPECT_EQ(n, NS_Bulk::kNumGetSetJobs);
}
