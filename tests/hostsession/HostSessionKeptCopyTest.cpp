// A session with bytes after its end is said at start and kept whole, as it was, in a copy under a
// name no save of the session takes ("<file>~2", the next free one after it): the quits after it
// replace the session and its backup "<file>~", never the copy.
#include "session/THostSessionFile.h"

#include "support/HostProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace host_kept_copy {

QByteArray fileBytes(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// One run of the host on the session to its quit: what it said.
QString runToQuit(const QString& session, const QString& state)
{
  HostProcess host({{QStringLiteral("--session"), session},
                    state,
                    {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}},
                    {},
                    {}});
  EXPECT_TRUE(host.running()) << host.said();
  host.signal(SIGTERM);
  EXPECT_EQ(host.ended(), 0) << host.said();
  return host.output();
}

TEST(HostSessionKeptCopy, ACopyKeptOfASessionWithBytesAfterItsEndOutlivesTheQuitsAfterIt)
{
  QTemporaryDir dir;
  QTemporaryDir state;
  ASSERT_TRUE(dir.isValid() && state.isValid());
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  runToQuit(session, state.path());
  const QByteArray damaged = fileBytes(session) + QByteArray("bytes after the end");
  ASSERT_TRUE(writeBytes(session, damaged));
  const QString copy = session + QStringLiteral("~2");

  const QString said = runToQuit(session, state.path());
  EXPECT_TRUE(said.contains(QStringLiteral("The session %1 has 19 bytes after its end; they are kept in %2 with the "
                                           "file as it was.")
                                .arg(session, copy)))
      << said.toStdString();
  EXPECT_EQ(fileBytes(copy), damaged);
  // Two quits later the copy is as it was; the backup is the session of the quit before.
  for (int quit = 1; quit <= 2; ++quit) {
    SCOPED_TRACE(quit);
    const QByteArray before = fileBytes(session);
    const QString again = runToQuit(session, state.path());
    EXPECT_FALSE(again.contains(QStringLiteral("after its end"))) << again.toStdString();
    EXPECT_EQ(fileBytes(THostSessionFile::backupName(session)), before);
  }
  EXPECT_EQ(fileBytes(copy), damaged);
  EXPECT_FALSE(QFile::exists(session + QStringLiteral("~3")));

  // Bytes after the end once more: the copy takes the next name, the first copy stays.
  const QByteArray damagedAgain = fileBytes(session) + QByteArray("more");
  ASSERT_TRUE(writeBytes(session, damagedAgain));
  const QString third = runToQuit(session, state.path());
  EXPECT_TRUE(third.contains(QStringLiteral("they are kept in %1~3 with the file as it was").arg(session)))
      << third.toStdString();
  EXPECT_EQ(fileBytes(session + QStringLiteral("~3")), damagedAgain);
  EXPECT_EQ(fileBytes(copy), damaged);
}

}  // namespace host_kept_copy
