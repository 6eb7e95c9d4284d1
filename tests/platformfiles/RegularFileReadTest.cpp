// The one reader of outside files: only a regular file is read, without blocking and to its bound;
// everything else is refused in words and left as it is.
#include "platform/files/RegularFileRead.h"

#include "support/AsPlainUser.h"
#include "support/SpecialFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

// Goes through the special files made under one base name and holds each refusal to the same
// rules: no bytes come back, the sentence is the path followed by the file's own words, and the
// reason is those words after "it".
TEST(RegularFileRead, WhatIsNoFileIsRefusedInWordsAndLeftAsItIs)
{
  QTemporaryDir dir;
  constexpr qint64 kBound = 4096;
  for (const SpecialFile& special :
       makeSpecialFiles(dir.path(), QStringLiteral("input"), QStringLiteral(".dat"), kBound)) {
    // Taken before the read, so that the comparison at the end of the round can show a change the
    // read made.
    const QByteArray before = specialFileState(special.path);
    // With no writer at the pipe and no end to the device, a reader that blocked or read on would
    // never come back here.
    const FileRead read = readRegularFile(special.path, kBound);
    EXPECT_FALSE(read.ok()) << special.what;
    EXPECT_TRUE(read.bytes.isEmpty()) << special.what;
    EXPECT_EQ(read.sentence(special.path), special.path + QLatin1Char(' ') + special.says) << special.what;
    EXPECT_EQ(read.reason(), QStringLiteral("it ") + special.says) << special.what;
    // The look without reading must come to the same result as the read, or a caller that inspects
    // first would be told something else than one that reads.
    EXPECT_EQ(inspectRegularFile(special.path, kBound).result, read.result) << special.what;
    EXPECT_EQ(specialFileState(special.path), before) << special.what << ": left as it is";
  }
}

TEST(RegularFileRead, EveryKindHasItsResult)
{
  QTemporaryDir dir;
  const QString socketPath = dir.filePath(QStringLiteral("s"));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = QFile::encodeName(socketPath);
  // Strictly less, so that at least one zero of the cleared address stays behind the copied path
  // and ends it.
  ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
  std::copy(native.begin(), native.end(), address.sun_path);
  // Binding is what makes the socket's name in the folder; nothing has to listen for the name to
  // be there.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const QString special = dir.filePath(QStringLiteral("special"));
  // The bound of 10 given here has to match the one passed to the reads below, since the "-large"
  // row expects "larger than 10 bytes".
  makeSpecialFiles(dir.path(), QStringLiteral("special"), QString(), 10);
  const struct {
    QString path;
    FileReadResult result;
    const char* says;
  } cases[] = {
      {socketPath, FileReadResult::Socket, "it is not a file: it is a socket"},
      {special + QStringLiteral("-pipe"), FileReadResult::NamedPipe, "it is not a file: it is a named pipe"},
      {special + QStringLiteral("-zero"), FileReadResult::Device, "it is not a file: it is a device"},
      {special + QStringLiteral("-folder"), FileReadResult::Folder, "it is not a file: it is a folder"},
      {special + QStringLiteral("-large"), FileReadResult::TooLarge, "it is larger than 10 bytes"},
      {dir.filePath(QStringLiteral("none")), FileReadResult::Missing, "it does not exist"},
      {dir.filePath(QStringLiteral("none/deeper")), FileReadResult::Missing, "it does not exist"},
  };
  for (const auto& c : cases) {
    const FileRead read = readRegularFile(c.path, 10);
    EXPECT_EQ(read.result, c.result) << c.path.toStdString();
    EXPECT_EQ(read.reason(), QLatin1String(c.says)) << c.path.toStdString();
  }
  ::close(fd);
}

// The bound is inclusive: the text has 16 bytes, so a bound of 16 reads it whole and 15 gives
// TooLarge, by the file's own name and through the link alike.
TEST(RegularFileRead, AFileIsReadWholeUpToItsBoundThroughLinks)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("plain"));
  put(file, "exactly 16 bytes");
  const QString link = dir.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(file, link));
  for (const QString& path : {file, link}) {
    const FileRead read = readRegularFile(path, 16);
    ASSERT_TRUE(read.ok()) << path.toStdString();
    EXPECT_EQ(read.bytes, QByteArray("exactly 16 bytes"));
    EXPECT_EQ(readRegularFile(path, 15).result, FileReadResult::TooLarge);
  }
  put(file, QByteArray());
  // An empty file is a good read with no bytes, so success has to be told by ok() and not by
  // whether bytes came back.
  EXPECT_TRUE(readRegularFile(file, 16).ok());
  EXPECT_TRUE(readRegularFile(file, 16).bytes.isEmpty());
}

TEST(RegularFileRead, AFileWhoseSizeSaysNothingIsStillReadOnlyToItsBound)
{
  // The system's own files report no size; what they hold is read, and no more than the bound.
  const FileRead small = readRegularFile(QStringLiteral("/proc/self/status"), 1 << 20);
  ASSERT_TRUE(small.ok());
  EXPECT_TRUE(small.bytes.contains("Pid:"));
  // With a reported size of 0 a check of the size alone would pass, so TooLarge can only come from
  // counting what is actually read.
  EXPECT_EQ(readRegularFile(QStringLiteral("/proc/self/status"), 16).result, FileReadResult::TooLarge);
}

TEST(RegularFileRead, AFileThatCannotBeOpenedGivesTheSystemsWords)
{
  // A file its owner alone may write: a user without root's rights cannot open it to read.
  QTemporaryDir dir;
  // A QTemporaryDir is its owner's alone, so without this the other user would be stopped at the
  // folder and the file's own permissions would not be tested.
  openToAll(dir.path());
  const QString file = dir.filePath(QStringLiteral("locked"));
  put(file, "secret");
  QFile::setPermissions(file, QFileDevice::WriteOwner);
  // The outcome is packed into one text because that is what the answer carries back; the
  // comparison is then made out here.
  const PlainUserAnswer answer = asPlainUser([&] {
    const FileRead read = readRegularFile(file, 100);
    return QStringLiteral("%1 %2 bytes: %3")
        .arg(read.result == FileReadResult::CannotRead ? QStringLiteral("cannot read") : QStringLiteral("other"))
        .arg(read.bytes.size())
        .arg(read.reason());
  });
  if (!answer.ran)
    GTEST_SKIP() << answer.whyNot.toStdString();
  EXPECT_EQ(answer.text.toStdString(), "cannot read 0 bytes: it cannot be read (Permission denied)");
}
