// The host program writes no file through a link it did not choose: a link at the name of the
// session's backup, its window size or a "<file>.N" the session goes to is replaced (or passed by),
// and what it names is left as it was, there or not; a session file that is a link is saved into
// the file it names, as editors save a document.
#include "session/THostSessionFile.h"

#include "support/HostProcess.h"
#include "support/SessionOfARun.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

bool isLink(const QString& path)
{
  return QFileInfo(path).isSymLink();
}

}  // namespace

TEST(HostWritesThroughNoLink, ALinkBesideTheSessionIsReplacedAndWhatItNamesIsLeftAsItWas)
{
  const QByteArray earlier = sessionOfARun();
  ASSERT_GT(earlier.size(), 100);
  const QByteArray notes = "the user's own notes\n";
  const struct {
    const char* what;
    const char* link;  // beside studio.session
    bool dangling;  // the link names a file that is not there
    bool damaged;  // the session cannot be loaded: this run's goes to studio.session.N
    const char* savedAs;  // where this run's session goes
  } cases[] = {
      // clang-format off
      {"the backup, a link to a file",        "studio.session~",      false, false, "studio.session"},
      {"the backup, a dangling link",         "studio.session~",      true,  false, "studio.session"},
      {"the window size, a link to a file",   "studio.session.window", false, false, "studio.session"},
      {"the window size, a dangling link",    "studio.session.window", true,  false, "studio.session"},
      {"the first free name, a link to a file", "studio.session.1",  false, true,  "studio.session.2"},
      {"the first free name, a dangling link",  "studio.session.1",  true,  true,  "studio.session.2"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    const QString named = dir.filePath(QStringLiteral("notes.txt"));
    const QString link = dir.filePath(QLatin1String(c.link));
    put(file, c.damaged ? QByteArray("not a session") : earlier);
    if (!c.dangling)
      put(named, notes);
    ASSERT_TRUE(QFile::link(QStringLiteral("notes.txt"), link));

    HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
    ASSERT_TRUE(run.running()) << run.said();
    run.signal(SIGTERM);
    EXPECT_EQ(run.ended(), 0) << run.said();

    if (c.dangling)
      EXPECT_FALSE(QFileInfo::exists(named)) << "no file is made where the link leads";
    else
      EXPECT_EQ(contents(named), notes) << "the file the link names is left as it was";
    const QString savedAs = dir.filePath(QLatin1String(c.savedAs));
    EXPECT_GT(contents(savedAs).size(), 100) << run.said();
    EXPECT_FALSE(isLink(savedAs));
    EXPECT_FALSE(isLink(savedAs + QStringLiteral(".window")));
    EXPECT_TRUE(QFileInfo::exists(savedAs + QStringLiteral(".window"))) << run.said();
    if (!c.damaged) {
      EXPECT_FALSE(isLink(THostSessionFile::backupName(file)));
      EXPECT_EQ(contents(THostSessionFile::backupName(file)), earlier) << "the earlier session is the backup";
    } else {
      EXPECT_TRUE(isLink(link)) << "a link at a name the session passes by stays";
      EXPECT_EQ(contents(file), "not a session");
    }
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".lock")));
  }
}

TEST(HostWritesThroughNoLink, ASessionThatIsALinkIsSavedIntoTheFileItNames)
{
  const QByteArray earlier = sessionOfARun();
  ASSERT_GT(earlier.size(), 100);
  QTemporaryDir dir;
  const QString real = dir.filePath(QStringLiteral("kept/real.session"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
  put(real, earlier);
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  ASSERT_TRUE(QFile::link(QStringLiteral("kept/real.session"), file));

  HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
  ASSERT_TRUE(run.running()) << run.said();
  run.signal(SIGTERM);
  EXPECT_EQ(run.ended(), 0) << run.said();
  EXPECT_TRUE(isLink(file)) << "the link stays a link";
  EXPECT_GT(contents(real).size(), 100);
  EXPECT_EQ(contents(THostSessionFile::backupName(file)), earlier) << run.said();
  EXPECT_FALSE(isLink(THostSessionFile::backupName(file)));
}
