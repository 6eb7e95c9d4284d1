// A test program's own bound: this program is run again with a bound of two seconds on a case that
// waits for what never comes, and on one that stands still outside any wait; each child stops itself
// at the bound with status 1, naming its case and, where it stood in one, the wait's file and line.
#include "support/ChildProcesses.h"
#include "support/RunUntil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

int g_argc = 1;
char g_name[] = "test_hostloop";
char* g_argv[] = {g_name, nullptr};

// The wait that never ends, on the line the bound must name.
constexpr int kNeverLine = __LINE__ + 3;
bool neverEnds()
{
  return runUntil([] { return false; }, 3600.0);
}

}  // namespace

TEST(ProgramBoundChild, DISABLED_WaitsForWhatNeverComes)
{
  QCoreApplication app(g_argc, g_argv);
  EXPECT_TRUE(neverEnds());
}

TEST(ProgramBoundChild, DISABLED_StandsStillOutsideAnyWait)
{
  QCoreApplication app(g_argc, g_argv);
  ASSERT_TRUE(runUntil([] { return true; }));
  // A read of a pipe nobody writes: the program stands still as one that hangs in the editor does.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  char byte = 0;
  EXPECT_EQ(read(ends[0], &byte, 1), 1);
}

TEST(ProgramBound, AProgramThatWaitsOrStandsStillPastItsBoundStopsNamingTheCaseAndTheWait)
{
  if (!kChildProcessesStart)
    GTEST_SKIP() << "this tree's thread sanitizer cannot start the child program";
  struct Case {
    const char* testCase;
    QString where;
  };
  const QString source = QStringLiteral(__FILE__);
  const Case cases[] = {
      {"ProgramBoundChild.DISABLED_WaitsForWhatNeverComes",
       QStringLiteral("waiting at %1:%2;").arg(source).arg(kNeverLine)},
      {"ProgramBoundChild.DISABLED_StandsStillOutsideAnyWait", QStringLiteral("not in a wait of the tests")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.testCase);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOVRA_TEST_PROGRAM_BOUND"), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    child.start(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=%1").arg(c.testCase)});
    ASSERT_TRUE(child.waitForFinished(120000)) << "the child never stopped at its bound of 2 s";
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(child.exitCode(), 1) << said.toStdString();
    const QString sentence = QStringLiteral("The test program ran past its own bound of 2 s in %1, %2")
                                 .arg(QString::fromLatin1(c.testCase), c.where);
    EXPECT_TRUE(said.contains(sentence)) << said.toStdString() << "\nlacks: " << sentence.toStdString();
  }
}
