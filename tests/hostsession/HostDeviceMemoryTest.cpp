// The host program keeping its built-in device's memory between runs: beside the session
// ("<session>.device"), or in the state folder without one; a memory file that is missing or
// damaged starts the factory memory and says so, as does --sim-factory; a home that is not there is
// never made.
#include "session/THostDeviceMemory.h"

#include "SimulatorMemoryFile.h"
#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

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

// Whether the file holds a memory of the device that decodes.
bool holdsMemory(const QString& path)
{
  SimulatorMemoryFile::Memory memory;
  return SimulatorMemoryFile::decode(fileBytes(path), memory) == SimulatorMemoryFile::kOk && !memory.programs.isEmpty();
}

// One run of the host to its quit: what it said.
QString runAndQuit(HostProcess::Options options)
{
  HostProcess host(options);
  EXPECT_TRUE(host.running()) << host.said();
  host.signal(SIGTERM);
  EXPECT_EQ(host.ended(), 0) << host.said();
  return host.output();
}

TEST(HostDeviceMemory, IsKeptBesideTheSessionAndComesBackAtTheNextRun)
{
  QTemporaryDir dir;
  QTemporaryDir state;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const QString memory = session + QStringLiteral(".device");
  ASSERT_EQ(THostDeviceMemory::fileFor(session), memory);

  const QString first = runAndQuit({{QStringLiteral("--session"), session}, state.path(), {}, {}, {}});
  EXPECT_TRUE(first.contains(QStringLiteral("the built-in device starts from its factory memory: its memory file %1 "
                                            "does not exist yet")
                                 .arg(memory)))
      << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("the built-in device's memory is kept in %1").arg(memory)))
      << first.toStdString();
  ASSERT_TRUE(holdsMemory(memory));

  const QString second = runAndQuit({{QStringLiteral("--session"), session}, state.path(), {}, {}, {}});
  EXPECT_TRUE(second.contains(QStringLiteral("the built-in device's memory comes from %1").arg(memory)))
      << second.toStdString();
  // Nothing of the run's own is left beside it but its files.
  QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  names.sort();
  for (const QString& name : names)
    EXPECT_FALSE(name.contains(QStringLiteral(".device.")) && name != QStringLiteral("studio.session.device"))
        << name.toStdString();
}

TEST(HostDeviceMemory, ADamagedMemoryFileOrTheFactoryOptionStartsTheFactoryMemory)
{
  QTemporaryDir dir;
  QTemporaryDir state;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const QString memory = THostDeviceMemory::fileFor(session);
  // A kept memory cut short, then one that is no memory file at all.
  runAndQuit({{QStringLiteral("--session"), session}, state.path(), {}, {}, {}});
  const QByteArray whole = fileBytes(memory);
  ASSERT_GT(whole.size(), 100);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* sentence;
  } cases[] = {
      {"cut short", whole.left(whole.size() / 2), "it is damaged (its check sum does not hold)"},
      {"another file", QByteArray("notes of the session\n"), "it is not a memory file of the built-in device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(writeBytes(memory, c.bytes));
    const QString said = runAndQuit({{QStringLiteral("--session"), session}, state.path(), {}, {}, {}});
    EXPECT_TRUE(said.contains(QStringLiteral("the built-in device starts from its factory memory: its memory file %1 "
                                             "cannot be used: %2; it is written anew at quit")
                                  .arg(memory, QLatin1String(c.sentence))))
        << said.toStdString();
    EXPECT_TRUE(holdsMemory(memory));
  }
  const QString factory =
      runAndQuit({{QStringLiteral("--session"), session, QStringLiteral("--sim-factory")}, state.path(), {}, {}, {}});
  EXPECT_TRUE(
      factory.contains(QStringLiteral("the built-in device starts from its factory memory, as --sim-factory asks")))
      << factory.toStdString();
  EXPECT_FALSE(factory.contains(QStringLiteral("memory comes from"))) << factory.toStdString();
}

TEST(HostDeviceMemory, WithoutASessionItLivesInTheStateFolderAndNeverMakesAMissingHome)
{
  QTemporaryDir state;
  const QString said = runAndQuit({{}, state.path(), {}, {}, {}});
  const QString kept = state.path() + QStringLiteral("/tovra4k/simulator.device");
  EXPECT_TRUE(said.contains(QStringLiteral("the built-in device's memory is kept in %1").arg(kept)))
      << said.toStdString();
  EXPECT_TRUE(holdsMemory(kept));

  QTemporaryDir dir;
  const QString home = dir.filePath(QStringLiteral("gone"));
  const QString noHome =
      runAndQuit({{}, {}, {{QStringLiteral("HOME"), home}, {QStringLiteral("XDG_STATE_HOME"), QString()}}, {}, {}});
  EXPECT_TRUE(noHome.contains(
      QStringLiteral("the built-in device's memory is not kept: the folder %1 does not exist").arg(home)))
      << noHome.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home));
}

}  // namespace
