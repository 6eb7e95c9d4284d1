// The stand-in host program: it loads the built bundle, connects the plug-in, keeps its session in
// the file it is given and ends cleanly.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString hostProgram()
{
  return qEnvironmentVariable("TOVRA_BUILD_DIR") + QStringLiteral("/bin/tovra4k-host");
}

struct HostRun {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QByteArray errors;
};

// Starts the host, waits until its loop runs, asks it to quit and waits for its end.
HostRun runHost(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setProcessChannelMode(QProcess::SeparateChannels);
  host.start(hostProgram(), arguments);
  HostRun run;
  if (!host.waitForStarted(30000))
    return run;
  while (!run.errors.contains("main loop running") && host.state() == QProcess::Running) {
    host.waitForReadyRead(1000);
    run.errors += host.readAllStandardError();
  }
  host.terminate();
  host.waitForFinished(60000);
  run.errors += host.readAllStandardError();
  run.exitCode = host.exitCode();
  run.status = host.exitStatus();
  return run;
}

quint32 bigEndian(const QByteArray& bytes)
{
  return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) | (quint32(quint8(bytes[2])) << 8) |
         quint32(quint8(bytes[3]));
}

}  // namespace

TEST(HostProgram, LoadsConnectsAndSavesTheSession)
{
  QTemporaryDir dir;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  const HostRun first = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), session});
  EXPECT_EQ(first.status, QProcess::NormalExit) << first.errors.toStdString();
  EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
  EXPECT_TRUE(first.errors.contains("loaded and connected")) << first.errors.toStdString();

  QFile file(session);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the session was written at quit";
  const QByteArray blob = file.readAll();
  file.close();
  ASSERT_GT(blob.size(), 4);
  EXPECT_EQ(bigEndian(blob), quint32(blob.size() - 4));
  const QString header = QStringLiteral("Version;1.00;Console;Tovra4000");
  QByteArray utf16;
  for (QChar c : header) {
    utf16.append(char(c.unicode() >> 8));
    utf16.append(char(c.unicode() & 0xFF));
  }
  EXPECT_TRUE(blob.contains(utf16)) << "the document's version header";

  // The next start loads it, and saves what it loaded.
  const HostRun second = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), session});
  EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
  EXPECT_FALSE(second.errors.contains("refused")) << second.errors.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray reloaded = file.readAll();
  file.close();
  EXPECT_EQ(reloaded.size(), blob.size());
  // Loading the effect's current data marks the effect in the scene's current data, so from the
  // second start on the session is saved as it was loaded.
  const HostRun third = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), session});
  EXPECT_EQ(third.exitCode, 0) << third.errors.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), reloaded);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            QStringList({QStringLiteral("studio.session"), QStringLiteral("studio.session.window")}))
      << "the session and the host window's size beside it";
}

TEST(HostProgram, TheSessionKeepsTheHostWindowsLastSize)
{
  // Without a display the host's windows lie on a screen of 1012 x 756: the first size fills it
  // but for the window's frame.
  const QByteArray firstSize = "(996 x 716)";
  const struct {
    const char* what;
    QByteArray kept;       // the size record beside the session before the start; empty: none
    QByteArray shown;      // the size the host window opens with
    QByteArray keptAfter;  // the record after quit
  } cases[] = {
      {"no size kept yet: the screen's available area", "", firstSize, "996 716\n"},
      {"a kept size", "900 600\n", "(900 x 600)", "900 600\n"},
      {"a kept size larger than the screen", "2000 1500\n", firstSize, "996 716\n"},
      {"a record out of range", "12 99999\n", firstSize, "996 716\n"},
      {"a record that is no size", "wide and high", firstSize, "996 716\n"},
  };
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString session = dir.filePath(QStringLiteral("studio.session"));
    QFile record(session + QStringLiteral(".window"));
    if (!c.kept.isEmpty()) {
      ASSERT_TRUE(record.open(QIODevice::WriteOnly));
      record.write(c.kept);
      record.close();
    }
    const HostRun run = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), session});
    EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("editor page active in the host window " + c.shown))
        << c.what << ": " << run.errors.toStdString();
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(record.readAll(), c.keptAfter) << c.what;
  }
}

TEST(HostProgram, ARefusedSessionIsReportedAndReplacedAtQuit)
{
  QTemporaryDir dir;
  const QString session = dir.filePath(QStringLiteral("bad.session"));
  {
    QFile file(session);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("00000100ffff"));
  }
  const HostRun run = runHost({QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR"),
                           QStringLiteral("--session"), session});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("refused")) << run.errors.toStdString();
  QFile file(session);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray blob = file.readAll();
  ASSERT_GT(blob.size(), 4);
  EXPECT_EQ(bigEndian(blob), quint32(blob.size() - 4));
}

TEST(HostProgram, WithoutADisplayThePlugInDrawsOffScreen)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(QString::fromLatin1(name));
  const HostRun run = runHost({QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR")}, environment);
  EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("drawn off screen")) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("loaded and connected")) << run.errors.toStdString();
}

TEST(HostProgram, MissingBundleOrBadArgumentsEndWithAnError)
{
  QProcess host;
  host.start(hostProgram(), {QStringLiteral("--bundle"), QStringLiteral("/nonexistent.bundle")});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitCode(), 1);
  EXPECT_TRUE(host.readAllStandardError().contains("no plug-in bundle"));

  host.start(hostProgram(), {QStringLiteral("--session")});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitCode(), 2);
  host.start(hostProgram(), {QStringLiteral("--no-such-option")});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitCode(), 2);
}

namespace {

// The identifier of the port of that name, from the host's port listing (inputs first).
QString listedPort(const QString& name, bool output)
{
  QProcess host;
  host.start(hostProgram(), {QStringLiteral("--list-ports")});
  host.waitForFinished(60000);
  const QStringList lines = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'));
  bool outputs = false;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("MIDI outputs")))
      outputs = true;
    if (outputs == output && line.contains(name)) {
      const qsizetype open = line.indexOf(QLatin1Char('{'));
      return line.mid(open, line.indexOf(QLatin1Char('}')) - open + 1);
    }
  }
  return QString();
}

// Whether the session file holds the text (as the document's UTF-16 strings hold it).
bool sessionHolds(const QString& session, const QString& text)
{
  QFile file(session);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  QByteArray utf16;
  for (QChar c : text) {
    utf16.append(char(c.unicode() >> 8));
    utf16.append(char(c.unicode() & 0xFF));
  }
  return file.readAll().contains(utf16);
}

}  // namespace

TEST(HostProgram, AFirstRunTakesTheHostsPortsAndASessionsPortsWin)
{
  const QString simulatorIn = listedPort(QStringLiteral("Tovra4000 Simulator"), false);
  const QString simulatorOut = listedPort(QStringLiteral("Tovra4000 Simulator"), true);
  const QString loopbackIn = listedPort(QStringLiteral("Loopback In"), false);
  const QString loopbackOut = listedPort(QStringLiteral("Loopback Out"), true);
  for (const QString& id : {simulatorIn, simulatorOut, loopbackIn, loopbackOut})
    ASSERT_EQ(id.size(), 38) << id.toStdString();
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  QTemporaryDir dir;

  // No session and no setup: the simulator the host offers.
  const QString first = dir.filePath(QStringLiteral("first.session"));
  const HostRun plain = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), first});
  EXPECT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
  EXPECT_TRUE(sessionHolds(first, simulatorIn));
  EXPECT_TRUE(sessionHolds(first, simulatorOut));

  // Ports on the command line: those.
  const QString chosen = dir.filePath(QStringLiteral("chosen.session"));
  const HostRun loopback = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), chosen,
                                    QStringLiteral("--midi-in"), loopbackIn, QStringLiteral("--midi-out"), loopbackOut});
  EXPECT_EQ(loopback.exitCode, 0) << loopback.errors.toStdString();
  EXPECT_TRUE(sessionHolds(chosen, loopbackIn));
  EXPECT_TRUE(sessionHolds(chosen, loopbackOut));
  EXPECT_FALSE(sessionHolds(chosen, simulatorIn));

  // That session again without a choice: its ports stay.
  const HostRun again = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), chosen});
  EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
  EXPECT_TRUE(sessionHolds(chosen, loopbackIn));
  EXPECT_FALSE(sessionHolds(chosen, simulatorIn));
}
