// A run of the host under a mask that leaves the owner of new files nothing (umask 0777) makes the
// files of its session as its own to read and write again: the session's backup takes the
// permissions of the session it copies, a new session, window size and device memory keep their
// owner's reading and writing, and the next run, under the usual mask, saves every one of them
// where it stands, nothing beside them (no FILE.1), nothing said against them.
#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t permissionsOf(const QString& path)
{
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
}

}  // namespace

TEST(HostUnderAMask, ARunUnderAMaskThatLeavesTheOwnerNothingLeavesTheNextRunItsFilesToSave)
{
  const struct {
    const char* what;
    std::initializer_list<mode_t> masks;  // of the runs, one after the other
  } cases[] = {
      {"a session of an earlier run, then a run under umask 0777 and one under the usual mask", {022, 0777, 022}},
      {"a first run under umask 0777, then one under the usual mask", {0777, 022}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    QTemporaryDir state;
    ASSERT_TRUE(dir.isValid() && state.isValid());
    const QString session = dir.filePath(QStringLiteral("studio.session"));
    QStringList said;
    for (const mode_t mask : c.masks) {
      HostProcess host({{QStringLiteral("--session"), session},
                        state.path(),
                        {{QStringLiteral("HOME"), state.path()}},
                        [mask] { ::umask(mask); },
                        {}});
      ASSERT_TRUE(host.running()) << host.said();
      host.signal(SIGTERM);
      ASSERT_EQ(host.ended(), 0) << host.said();
      said << host.output();
    }
    const QString all = said.join(QStringLiteral("\n----\n"));
    for (const char* never : {"could not be written", "cannot be saved there", "is not writable", "saved as"})
      EXPECT_FALSE(all.contains(QLatin1String(never))) << never << "\n" << all.toStdString();
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    EXPECT_FALSE(files.contains(QStringLiteral("studio.session.1"))) << files.join(QLatin1Char(' ')).toStdString();
    for (const char* name : {"studio.session", "studio.session~", "studio.session.window", "studio.session.device"}) {
      const QString file = dir.filePath(QString::fromLatin1(name));
      ASSERT_TRUE(QFile::exists(file)) << name << ": " << files.join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(permissionsOf(file) & 0600, mode_t(0600)) << name << " is not its owner's to read and write";
    }
    EXPECT_EQ(permissionsOf(session + QStringLiteral("~")), permissionsOf(session))
        << "the backup takes the permissions of the session it copies";
  }
}
