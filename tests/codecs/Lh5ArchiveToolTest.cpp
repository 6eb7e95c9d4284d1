// The codec's streams read by a decoder of another making: each one, its length word taken off, is
// the member of an .lzh archive (a level-0 header naming the -lh5- method, the sizes and the CRC-16
// of the original bytes), and the archive tool of the distribution (lhasa, installed by
// tools/install-deps.sh) must print back the original bytes and find their CRC right.
#include "CodecTestData.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

using namespace codectest;

namespace {

// CRC-16 as the archive format takes it: polynomial 0x8005 reflected (0xA001), starting at 0.
quint16 archiveCrc(const Bytes& data)
{
  quint16 crc = 0;
  for (uint8_t b : data) {
    crc ^= b;
    for (int i = 0; i < 8; ++i)
      crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
  }
  return crc;
}

void putLittle(QByteArray& out, quint32 value, int bytes)
{
  for (int i = 0; i < bytes; ++i)
    out.append(char((value >> (8 * i)) & 0xFF));
}

// An archive of one member: a level-0 header, the member's lh5 bits, and the closing zero byte.
QByteArray archiveOf(const Bytes& original, const Bytes& stream, const QByteArray& name)
{
  const Bytes bits(stream.begin() + 4, stream.end());  // the codec's length word is no part of it
  QByteArray header;
  header.append("-lh5-");
  putLittle(header, quint32(bits.size()), 4);
  putLittle(header, quint32(original.size()), 4);
  putLittle(header, 0x5A210000u, 4);  // the member's date and time (DOS form): 2025-01-01 00:00
  header.append(char(0x20));  // attribute: an archived file
  header.append(char(0));  // header level 0
  header.append(char(name.size()));
  header.append(name);
  putLittle(header, archiveCrc(original), 2);
  quint8 sum = 0;
  for (char c : header)
    sum = quint8(sum + quint8(c));
  QByteArray archive;
  archive.append(char(header.size()));
  archive.append(char(sum));
  archive.append(header);
  archive.append(reinterpret_cast<const char*>(bits.data()), qsizetype(bits.size()));
  archive.append(char(0));
  return archive;
}

struct ToolRun {
  bool ran = false;
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

ToolRun runTool(const QString& tool, const QStringList& arguments)
{
  ToolRun run;
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForStarted(60000))
    return run;
  process.closeWriteChannel();
  run.ran = process.waitForFinished(120000);
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace

TEST(Lh5ArchiveTool, TheDistributionsDecoderReadsEveryStreamBack)
{
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("lhasa"));
  ASSERT_FALSE(tool.isEmpty()) << "the archive tool lhasa is not installed: tools/install-deps.sh installs it";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  const std::pair<const char*, Bytes> inputs[] = {
      {"one byte", equalBytes(1, 0x41)},
      {"three equal bytes", equalBytes(3, 0x41)},
      {"a long run", equalBytes(3000, 0)},
      {"text", textLike(5000, 7)},
      {"a scene", sceneLike(5354, 11)},
      {"noise", randomBytes(4000, 13)},
      {"a window and more of text", textLike(9000, 17)},
      {"several blocks of scenes", sceneLike(40000, 19)},
  };
  int index = 0;
  for (const auto& [what, original] : inputs) {
    SCOPED_TRACE(what);
    const Bytes stream = compress(original);
    ASSERT_GT(stream.size(), 4u);
    const QByteArray name = QByteArray("member") + QByteArray::number(index);
    const QString path = dir.filePath(QStringLiteral("stream%1.lzh").arg(index++));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(archiveOf(original, stream, name)), archiveOf(original, stream, name).size());
    file.close();

    const ToolRun printed = runTool(tool, {QStringLiteral("pq"), path});
    ASSERT_TRUE(printed.ran);
    EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    ASSERT_EQ(printed.out.size(), qsizetype(original.size()));
    EXPECT_TRUE(printed.out == QByteArray(reinterpret_cast<const char*>(original.data()), qsizetype(original.size())));

    const ToolRun tested = runTool(tool, {QStringLiteral("t"), path});
    ASSERT_TRUE(tested.ran);
    EXPECT_EQ(tested.exitCode, 0) << tested.out.toStdString() << tested.err.toStdString();
  }
}
