// The stand-in host runs as a program of its own under the offscreen toolkit: it shows the editor
// page in its window, and a quit request deactivates the page and ends it cleanly.
#include "support/HostProgram.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HostWithPage, ShowsThePageAndQuitsCleanly)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess host;
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(hostProgram(), {QStringLiteral("--session"), dir.filePath(QStringLiteral("session.bin"))});
  ASSERT_TRUE(host.waitForStarted(30000)) << qPrintable(hostProgram());
  QByteArray output;
  EXPECT_TRUE(waitForOutput(host, output, "editor page active in the host window")) << output.constData();
  ASSERT_TRUE(waitForOutput(host, output, "main loop running")) << output.constData();

  host.terminate();
  ASSERT_TRUE(host.waitForFinished(60000));
  output += host.readAll();
  EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.constData();
  EXPECT_EQ(host.exitCode(), 0) << output.constData();
  EXPECT_TRUE(output.contains("main loop ended")) << output.constData();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("session.bin")))) << "saved after the page was deactivated";
}

// From start to quit the host prints its own lines only: no toolkit warning (a host started
// without a login session has no runtime directory), no assertion report, no trace line.
TEST(HostWithPage, PrintsOnlyItsOwnLinesFromStartToQuit)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  environment.insert(QStringLiteral("TMPDIR"), dir.path());
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(hostProgram(), {});
  ASSERT_TRUE(host.waitForStarted(30000)) << qPrintable(hostProgram());
  QByteArray output;
  ASSERT_TRUE(waitForOutput(host, output, "main loop running")) << output.constData();
  host.terminate();
  ASSERT_TRUE(host.waitForFinished(60000));
  output += host.readAll();
  EXPECT_EQ(host.exitCode(), 0) << output.constData();
  QByteArrayList others;
  for (const QByteArray& line : output.split('\n'))
    if (!line.isEmpty() && !line.startsWith("tovra4k-host: ") && !line.startsWith("MIDI: "))
      others << line;
  EXPECT_TRUE(others.isEmpty()) << others.size() << " other lines:\n" << others.join('\n').constData();
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
