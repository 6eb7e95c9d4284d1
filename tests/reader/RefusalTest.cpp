// Malformed device messages, as a flood of them through the device's port brings: each is refused
// with its kind, counted, and logged once per kind under tovra.midi; nothing prints an assertion
// report, and every valid message behind the garbage is still taken.
#include "ReaderFixtures.h"

#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace NS_DeviceInput;

struct Refused {
  const char* what;
  QByteArray message;
  TRefusal kind;
};

// Bytes that stand for a message of the given length: F0, the head, zeros, F7.
QByteArray padded(const QByteArray& head, qsizetype length)
{
  QByteArray m = head;
  m.append(QByteArray(length - head.size() - 1, 0x00));
  m.append(char(0xF7));
  return m;
}

class RefusalTest : public ::testing::Test {
protected:
  ReaderFixture f;
  const QByteArray change = paramChange(2, 4, 3, 0, 7);  // element 109, parameter 3, value 7

  QByteArray program() const
  {
    QByteArray data(qsizetype(f.effectLibrary()->GetDataSize()), 0);
    f.effectLibrary()->GetData(5, reinterpret_cast<quint8*>(data.data()), quint32(data.size()));
    return data;
  }

  std::vector<Refused> cases() const
  {
    const QByteArray dump = buildDump(*f.server, 'E', 122, 0, 0, program());
    QByteArray wrongChecksum = dump;
    wrongChecksum[wrongChecksum.size() - 2] = char((wrongChecksum.at(wrongChecksum.size() - 2) + 1) & 0x7F);
    QByteArray overlongRun = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x7F, 0x00});
    for (int i = 0; i < 17; ++i)
      overlongRun.append(valueBytes(i));
    overlongRun.append(char(0xF7));
    const QByteArray eightBit =
        bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x80, 0x07, 0xF7});
    const qsizetype megabyte = qsizetype(1) << 20;
    // clang-format off
    return {
        {"random bytes", bytes({0x3A, 0x91, 0x05, 0xFF, 0x12}), kNotFramed},
        {"random bytes framed", bytes({0xF0, 0x12, 0x34, 0x56, 0xF7}), kNotForThisDevice},
        {"cut-short change without its end", change.left(11), kNotFramed},
        {"cut-short change", change.left(8) + QByteArray(1, char(0xF7)), kWrongLength},
        {"cut-short long index", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x00, 0x01, 0xF7}), kWrongLength},
        {"wrong device number", paramChange(2, 4, 3, 0, 7, 5), kNotForThisDevice},
        {"dump of another device", buildDump(*f.server, 'E', 122, 0, 0, program()).replace(2, 1, QByteArray(1, 0x03)),
         kNotForThisDevice},
        {"dump with a wrong checksum", wrongChecksum, kBadChecksum},
        {"data byte over 7F", eightBit, kEightBitByte},
        {"F7 inside", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0xF7, 0x00, 0x00, 0x00, 0x07, 0xF7}),
         kNotFramed},
        {"1 MB change", padded(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00}), megabyte), kValueCount},
        {"1 MB index table", padded(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x13, 0x00}), megabyte), kIndexTableSize},
        {"1 MB dump", padded(dump.left(19), megabyte), kDumpFraming},
        {"element past the model", paramChange(5, 1, 0, 0, 1), kUnknownElement},
        {"long index past the model", paramChange(4, 16000, 0, 0, 1), kUnknownElement},
        {"more values than parameters", overlongRun, kValueCount},
        {"part of a value", change.left(13) + QByteArray(2, 0x00) + QByteArray(1, char(0xF7)), kValueCount},
        {"dump of an entry outside the library", buildDump(*f.server, 'E', 50, 0, 0, program()), kDumpEntry},
        {"dump of a library the editor does not keep", buildDump(*f.server, 'Z', 1, 0, 0, program()),
         kUnknownLibrary},
        {"dump block without the one before", buildDump(*f.server, 'E', 122, 1, 2, program().left(100)),
         kBlockOutOfOrder},
        {"dump no request waits for", dump, kUnaskedDump},
        {"dump count past the message", dump.left(dump.size() - 2) + QByteArray(1, char(0xF7)), kDumpFraming},
        {"block past the last", buildDump(*f.server, 'E', 122, 2, 1, program().left(10)), kDumpFraming},
        {"short meter reply", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x02, 0xF7}), kWrongLength},
        {"long time-code reply", padded(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22}), 13), kWrongLength},
        {"unknown kind", bytes({0xF0, 0x43, 0x10, 0x1E, 0x05, 0x02, 0x05, 0xF7}), kUnknownKind},
        {"unknown function", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x14, 0x24, 0x00, 0x7B, 0x00, 0x00, 0xF7}),
         kUnknownKind},
        {"function without its entry", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x24, 0x00, 0xF7}), kWrongLength},
        {"function of no library", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x1F, 0x00, 0x01, 0x00, 0x00, 0xF7}),
         kUnknownLibrary},
    };
    // clang-format on
  }
};

TEST_F(RefusalTest, EachMalformedMessageIsRefusedWithItsKindCountedAndLoggedOnce)
{
  PrintedLines printed;
  const std::vector<Refused> table = cases();
  const QByteArray image = f.modelImage();
  std::set<int> kinds;
  for (int round = 0; round < 2; ++round) {
    for (const Refused& c : table) {
      const quint64 before = f.server->inputRefusals().count(c.kind);
      const quint64 total = f.server->inputRefusals().total();
      // The reader's own result: the length, whatever the message.
      EXPECT_EQ(f.readOnInputThread(c.message), int(c.message.size())) << c.what;
      EXPECT_EQ(f.server->inputRefusals().count(c.kind), before + 1) << c.what;
      EXPECT_EQ(f.server->inputRefusals().total(), total + 1) << c.what << ": refused once, as its kind alone";
      kinds.insert(c.kind);
    }
  }
  EXPECT_TRUE(f.server->writes().isEmpty());
  EXPECT_EQ(f.modelImage(), image);
  EXPECT_EQ(f.server->inputRefusals().total(), 2 * table.size());
  // One line for each kind, however many of it came; none is an assertion report.
  EXPECT_EQ(printed.countIn(QStringLiteral("tovra.midi")), int(kinds.size())) << printed.summary();
  for (int kind : kinds)
    EXPECT_EQ(printed.countIn(QStringLiteral("tovra.midi"), f.server->inputRefusals().sentence(kind)), 1)
        << printed.summary();
  EXPECT_EQ(printed.count(QStringLiteral("ASSERT:")), 0) << printed.summary();
}

TEST_F(RefusalTest, ValidMessagesBehindTheGarbageAreTaken)
{
  PrintedLines printed;
  const std::vector<Refused> table = cases();
  const QByteArray otherChange = paramChange(2, 4, 3, 0, 9);
  const QByteArray dump = buildDump(*f.server, 'E', 122, 0, 0, program());
  ASSERT_FALSE(f.effectLibrary()->HasValidData(123));
  // The garbage and the valid messages interleaved, as a flood brings them.
  for (const Refused& c : table)
    f.readOnInputThread(c.message);
  f.readOnInputThread(change);
  for (const Refused& c : table)
    f.readOnInputThread(c.message);
  f.server->postBulkRequest('E', 122);
  f.readOnInputThread(dump);
  for (const Refused& c : table)
    f.readOnInputThread(c.message);
  f.readOnInputThread(otherChange);

  const QList<ReceivedWrite> writes = f.server->writes();
  ASSERT_EQ(writes.size(), 2);
  EXPECT_EQ(writes[0].element, 109u);
  EXPECT_EQ(writes[0].param, 3u);
  EXPECT_EQ(writes[0].value, 7);
  EXPECT_EQ(writes[1].param, 3u);
  EXPECT_EQ(writes[1].value, 9);
  EXPECT_TRUE(f.effectLibrary()->HasValidData(123));
  EXPECT_EQ(f.server->inputRefusals().total(), 3 * table.size());
  EXPECT_EQ(printed.count(QStringLiteral("ASSERT:")), 0) << printed.summary();
}

}  // namespace
