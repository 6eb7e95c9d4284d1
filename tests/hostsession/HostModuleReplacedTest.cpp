// The build puts a new module into the bundle while a host runs on it: the host keeps running the
// module it mapped and saves its session at its quit, and the next start takes the new module.
#include "support/BundleCopy.h"
#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>

namespace {

ino_t inodeOf(const QString& path)
{
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The build's own step that puts a module into a bundle; its output, empty when it went well.
QString putModule(const QString& module, const QString& into)
{
  QProcess put;
  put.setProcessChannelMode(QProcess::MergedChannels);
  put.start(QStringLiteral(TOVRA_CMAKE_COMMAND),
            {QStringLiteral("-DMODULE=") + module, QStringLiteral("-DINTO=") + into, QStringLiteral("-P"),
             qEnvironmentVariable("TOVRA_SOURCE_DIR") + QStringLiteral("/cmake/PutModule.cmake")});
  if (!put.waitForFinished(120000))
    return QStringLiteral("(the step did not end)");
  const QString output = QString::fromLocal8Bit(put.readAll());
  return put.exitStatus() == QProcess::NormalExit && put.exitCode() == 0 ? QString()
                                                                         : output + QStringLiteral(" (failed)");
}

}  // namespace

TEST(HostModuleReplaced, AModulePutIntoTheBundleWhileAHostRunsLeavesItRunningAndSaving)
{
  QTemporaryDir dir;
  const BundleCopy copy(dir.path(), QStringLiteral("work.bundle"));
  ASSERT_TRUE(copy.made());
  const QString& bundle = copy.bundle;
  const QString& module = copy.module;
  const QString& source = copy.builtModule;
  ASSERT_EQ(putModule(source, module), QString()) << "the bundle's first module";
  const ino_t first = inodeOf(module);
  const QString session = dir.filePath(QStringLiteral("studio.session"));

  HostProcess run({{QStringLiteral("--session"), session, QStringLiteral("--bundle"), bundle}, dir.path(), {}, {}, {}});
  ASSERT_TRUE(run.running()) << run.said();
  // A rebuild puts the same bytes in again (what a build with nothing changed in the module's
  // sources would give is no change at all; the same bytes are the case the old way crashed on).
  ASSERT_EQ(putModule(source, module), QString());
  EXPECT_NE(inodeOf(module), first) << "a new file under the name, the mapped one left whole";
  EXPECT_EQ(QDir(bundle + QStringLiteral("/Contents/Linux")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(module).fileName()})
      << "nothing left beside it";
  run.signal(SIGTERM);
  EXPECT_EQ(run.ended(), 0) << "no SIGBUS: " << run.said();
  EXPECT_GT(contents(session).size(), 100) << "the run kept its session";

  // The next start takes the new module.
  HostProcess next(
      {{QStringLiteral("--session"), session, QStringLiteral("--bundle"), bundle}, dir.path(), {}, {}, {}});
  ASSERT_TRUE(next.running()) << next.said();
  next.signal(SIGTERM);
  EXPECT_EQ(next.ended(), 0) << next.said();
}
