// The host program keeping its built-in device's memory between runs: beside the session
// ("<session>.device"), or in the state folder without one; a memory file that is missing or
// damaged starts the factory memory and says so, as does --sim-factory; a file the device cannot
// use (cut short, a bit flipped, empty, of a newer version, with bytes after its end) is kept beside
// it before the quit writes it anew, and said where; what cannot be read or kept is never written
// over; a second run without a session says at its start that it keeps no memory; what killed saves
// of the memory left is removed at start and said; a home that is not there is never made.
#include "session/THostDeviceMemory.h"

#include "SimulatorMemoryFile.h"
#include "TovraSimulator.h"
#include "support/HostProcess.h"
#include "support/LeftoverSentences.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedFileAccess.h"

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

// A whole memory of the device as the host keeps it, with an entry of the user's in its library
// (which tells the memory used from the factory one).
QByteArray memoryWithUsersEntry()
{
  SimulatorMemoryFile::Memory memory = TovraSimulator().memory();
  SimulatorMemoryFile::Program users;
  users.number = 150;
  users.entry.valid = true;
  users.entry.title = SimulatorEffectLibrary::paddedTitle("USERS OWN HALL");
  users.entry.words[SimulatorEffectLibrary::kTypeWord] = 1;
  memory.programs.append(users);
  return SimulatorMemoryFile::encode(memory);
}

bool holdsUsersEntry(const QString& path)
{
  SimulatorMemoryFile::Memory memory;
  if (SimulatorMemoryFile::decode(fileBytes(path), memory) != SimulatorMemoryFile::kOk)
    return false;
  for (const SimulatorMemoryFile::Program& p : memory.programs)
    if (p.number == 150 && p.entry.title == SimulatorEffectLibrary::paddedTitle("USERS OWN HALL"))
      return true;
  return false;
}

QByteArray withByteFlipped(QByteArray bytes, qsizetype at)
{
  bytes[at] = char(bytes[at] ^ 0x10);
  return bytes;
}

// The memory written by a newer version of the host: its format number above this one's, its
// CRC-32 made again over the bytes before it.
QByteArray ofANewerVersion(const QByteArray& whole)
{
  QByteArray bytes = whole.left(whole.size() - 4);
  bytes[9] = char(SimulatorMemoryFile::kVersion + 1);
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : std::as_const(bytes)) {
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  for (int shift : {24, 16, 8, 0})
    bytes.append(char((crc >> shift) & 0xFF));
  return bytes;
}

QStringList filesOf(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(HostDeviceMemory, AMemoryFileTheDeviceCannotUseIsKeptBesideItBeforeTheQuitWritesItAnew)
{
  const QByteArray whole = memoryWithUsersEntry();
  ASSERT_GT(whole.size(), 1000);
  const QByteArray notes = "the user's own notes\n";
  const struct {
    const char* what;
    QByteArray bytes;  // at the memory's name
    const char* said;  // at start: %1 the memory file, %2 the copy
    const char* copy;  // the copy beside the session (empty: none is made)
    bool used;  // the device took the memory: the user's entry is there after the quit
    const char* usersFile;  // a file of the user's at this name beside the session ("link:" a link to one)
    bool factory;  // the run asks for the factory memory
  } cases[] = {
      {"cut short", whole.left(whole.size() / 2),
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it is damaged (its "
       "check sum does not hold); it is kept as %2 and written anew at quit",
       "studio.session.device~", false, "", false},
      {"a bit flipped", withByteFlipped(whole, whole.size() / 3),
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it is damaged (its "
       "check sum does not hold); it is kept as %2 and written anew at quit",
       "studio.session.device~", false, "", false},
      {"eleven bytes appended", whole + "hello world",
       "the built-in device's memory comes from %1, which has 11 bytes after its end; they are kept in %2 with the "
       "file as it was",
       "studio.session.device~", true, "", false},
      {"one byte appended", whole + "\n",
       "the built-in device's memory comes from %1, which has 1 byte after its end; it is kept in %2 with the file "
       "as it was",
       "studio.session.device~", true, "", false},
      {"empty", QByteArray(),
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it is empty; it is "
       "kept as %2 and written anew at quit",
       "studio.session.device~", false, "", false},
      {"another file", notes,
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it is not a memory "
       "file of the built-in device; it is kept as %2 and written anew at quit",
       "studio.session.device~", false, "", false},
      {"of a newer version", ofANewerVersion(whole),
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it was written by a "
       "newer version of the host (format 2, this one reads 1); it is kept as %2 and written anew at quit",
       "studio.session.device~", false, "", false},
      {"cut short, the copy's name the user's", whole.left(100),
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it is damaged (its "
       "check sum does not hold); it is kept as %2 and written anew at quit",
       "studio.session.device~2", false, "studio.session.device~", false},
      {"cut short, a link at the copy's name", whole.left(100),
       "the built-in device starts from its factory memory: its memory file %1 cannot be used: it is damaged (its "
       "check sum does not hold); it is kept as %2 and written anew at quit",
       "studio.session.device~2", false, "link:studio.session.device~", false},
      {"cut short, the factory memory asked for", whole.left(100),
       "the built-in device starts from its factory memory, as --sim-factory asks; its memory file %1 cannot be used: "
       "it is damaged (its check sum does not hold); it is kept as %2 and written anew at quit",
       "studio.session.device~", false, "", true},
      {"bytes appended, the factory memory asked for", whole + "hello world",
       "the built-in device starts from its factory memory, as --sim-factory asks; its memory file %1 has 11 bytes "
       "after its end; they are kept in %2 with the file as it was",
       "studio.session.device~", false, "", true},
      {"whole, the factory memory asked for", whole,
       "the built-in device starts from its factory memory, as --sim-factory asks", "", false, "", true},
      {"whole", whole, "the built-in device's memory comes from %1", "", true, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    QTemporaryDir state;
    const QString session = dir.filePath(QStringLiteral("studio.session"));
    const QString memory = THostDeviceMemory::fileFor(session);
    ASSERT_TRUE(writeBytes(memory, c.bytes));
    const QString users = QString::fromLatin1(c.usersFile);
    if (users.startsWith(QStringLiteral("link:"))) {
      ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("notes.txt")), notes));
      ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("notes.txt")), dir.filePath(users.mid(5))));
    } else if (!users.isEmpty()) {
      ASSERT_TRUE(writeBytes(dir.filePath(users), notes));
    }
    QStringList arguments{QStringLiteral("--session"), session};
    if (c.factory)
      arguments << QStringLiteral("--sim-factory");
    const QString said = runAndQuit({arguments, state.path(), {}, {}, {}});
    const QString copy = QString::fromLatin1(c.copy).isEmpty() ? QString() : dir.filePath(QLatin1String(c.copy));
    EXPECT_TRUE(said.contains(QStringLiteral("tovra4k-host: ") + QString::fromLatin1(c.said).arg(memory, copy)))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("the built-in device's memory is kept in %1").arg(memory)))
        << said.toStdString();
    // The file as it was is whole in its copy; the memory is written anew, the one it held when the
    // device took it.
    if (!copy.isEmpty()) {
      EXPECT_EQ(fileBytes(copy), c.bytes);
    }
    EXPECT_TRUE(holdsMemory(memory));
    EXPECT_EQ(holdsUsersEntry(memory), c.used);
    if (!users.isEmpty()) {
      EXPECT_EQ(
          fileBytes(dir.filePath(users.startsWith(QStringLiteral("link:")) ? QStringLiteral("notes.txt") : users)),
          notes);
    }
    QStringList expected{QStringLiteral("studio.session"), QStringLiteral("studio.session.device"),
                         QStringLiteral("studio.session.window")};
    if (!copy.isEmpty())
      expected << QLatin1String(c.copy);
    if (!users.isEmpty())
      expected << (users.startsWith(QStringLiteral("link:")) ? users.mid(5) : users);
    if (users.startsWith(QStringLiteral("link:")))
      expected << QStringLiteral("notes.txt");
    expected.sort();
    EXPECT_EQ(filesOf(dir.path()), expected);
  }
}

TEST(HostDeviceMemory, WhatIsAtTheMemorysNameAndCannotBeReadIsLeftAsItIs)
{
  QTemporaryDir dir;
  QTemporaryDir state;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const QString memory = THostDeviceMemory::fileFor(session);
  ASSERT_TRUE(QDir().mkdir(memory));
  ASSERT_TRUE(writeBytes(memory + QStringLiteral("/inside"), "the user's own"));
  const QString said = runAndQuit({{QStringLiteral("--session"), session}, state.path(), {}, {}, {}});
  EXPECT_TRUE(said.contains(QStringLiteral("the built-in device starts from its factory memory: its memory file %1 "
                                           "cannot be read: it is not a file: it is a folder; it is left as it is")
                                .arg(memory)))
      << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("the built-in device's memory is not kept: its memory file %1 could not be "
                                           "read at start, and it is left as it is")
                                .arg(memory)))
      << said.toStdString();
  EXPECT_EQ(fileBytes(memory + QStringLiteral("/inside")), QByteArray("the user's own"));
}

TEST(HostDeviceMemory, AMemoryFileWhoseCopyCannotBeMadeIsNotWrittenOver)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("kept"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString session = folder + QStringLiteral("/studio.session");
  const QString memory = THostDeviceMemory::fileFor(session);
  const QByteArray damaged = memoryWithUsersEntry().left(200);
  ASSERT_TRUE(writeBytes(memory, damaged));
  THostDeviceMemory device(session);
  QString why;
  ASSERT_TRUE(device.read(true, &why).has_value());
  QString keptAs;
  QString error;
  // The folder takes no new file for the user of the run.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
  {
    const UnprivilegedFileAccess user;
    EXPECT_EQ(device.keepCopy(damaged, &keptAs, &error), THostDeviceMemory::Copy::Failed);
  }
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(error.isEmpty());
  // Even once the folder takes files again, this run does not write over what it could not keep.
  QString said;
  QString cleared;
  EXPECT_FALSE(device.save(SimulatorMemoryFile::encode(TovraSimulator().memory()), session, &said, &cleared));
  EXPECT_EQ(cleared, QString());
  EXPECT_EQ(said, QStringLiteral("the built-in device's memory is not kept: its memory file %1 could not be used as "
                                 "it is, and no copy of it could be made beside it (%2), and it is left as it is")
                      .arg(memory, error));
  EXPECT_EQ(fileBytes(memory), damaged);
  EXPECT_EQ(filesOf(folder), QStringList{QStringLiteral("studio.session.device")});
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

TEST(HostDeviceMemory, ASecondRunWithoutASessionSaysAtItsStartThatItKeepsNoMemory)
{
  QTemporaryDir state;
  const QString kept = state.path() + QStringLiteral("/tovra4k/simulator.device");
  HostProcess first({{}, state.path(), {}, {}, {}});
  ASSERT_TRUE(first.running()) << first.said();
  {
    HostProcess second({{}, state.path(), {}, {}, {}});
    ASSERT_TRUE(second.running()) << second.said();
    // Before the user has worked in it: the run's start says so, naming the file that holds it.
    EXPECT_TRUE(second.output().contains(
        QStringLiteral("the built-in device's memory of this run will not be kept at quit: another run holds %1")
            .arg(kept)))
        << second.said();
    second.signal(SIGTERM);
    EXPECT_EQ(second.ended(), 0) << second.said();
    EXPECT_TRUE(second.output().contains(
        QStringLiteral("the built-in device's memory is not kept: another run holds %1").arg(kept)))
        << second.said();
  }
  EXPECT_FALSE(first.output().contains(QStringLiteral("will not be kept"))) << first.said();
  first.signal(SIGTERM);
  EXPECT_EQ(first.ended(), 0) << first.said();
  EXPECT_TRUE(first.output().contains(QStringLiteral("the built-in device's memory is kept in %1").arg(kept)))
      << first.said();
}

TEST(HostDeviceMemory, WhatKilledSavesOfTheStateFoldersMemoryLeftIsRemovedAtStartAndSaid)
{
  const QByteArray whole = memoryWithUsersEntry();
  const struct {
    const char* what;
    QStringList leftovers;  // each with half a memory in it
    QStringList emptied;  // the empty files such saves made first
    QStringList removed;  // said removed, in the folder's order, temporary files first
  } cases[] = {
      {"the memory's own",
       {QStringLiteral("simulator.device.tovra4k-save-Ab12Cd.tmp")},
       {},
       {QStringLiteral("simulator.device.tovra4k-save-Ab12Cd.tmp")}},
      {"a copy's, with the empty file it made",
       {QStringLiteral("simulator.device~.tovra4k-save-Cp00Cp.tmp")},
       {QStringLiteral("simulator.device~")},
       {QStringLiteral("simulator.device~.tovra4k-save-Cp00Cp.tmp"), QStringLiteral("simulator.device~")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir state;
    const QString folder = state.path() + QStringLiteral("/tovra4k");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/simulator.device");
    ASSERT_TRUE(writeBytes(file, whole));
    for (const QString& name : c.leftovers)
      ASSERT_TRUE(writeBytes(folder + QLatin1Char('/') + name, whole.left(whole.size() / 2)));
    for (const QString& name : c.emptied)
      ASSERT_TRUE(writeBytes(folder + QLatin1Char('/') + name, QByteArray()));
    const QString said = runAndQuit({{}, state.path(), {}, {}, {}});
    QStringList temporaries;
    QStringList emptied;
    for (const QString& name : c.removed)
      (c.emptied.contains(name) ? emptied : temporaries) << folder + QLatin1Char('/') + name;
    const QString kind = QStringLiteral("built-in device's memory");
    QString line = removedTemporariesSaid(kind, file, temporaries);
    if (!emptied.isEmpty())
      line += QLatin1Char(' ') + removedEmptiesSaid(kind, file, emptied);
    EXPECT_TRUE(said.contains(QStringLiteral("tovra4k-host: ") + line + QLatin1Char('\n'))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("the built-in device's memory comes from %1").arg(file)))
        << said.toStdString();
    EXPECT_TRUE(holdsUsersEntry(file));
    EXPECT_EQ(filesOf(folder), QStringList{QStringLiteral("simulator.device")});
  }
}

}  // namespace
