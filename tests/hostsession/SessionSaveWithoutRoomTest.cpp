// Each of the session's savers (the session, its backup, its window size) on a disk that cannot
// take the file whole, full or under a limit of the file size: the save fails with the sentence
// that names the file and the system's reason, no temporary file is left, and the old file and its
// backup stay byte for byte as they were; the session goes where there is room.
#include "session/THostSessionFile.h"
#include "window/THostWindowSize.h"

#include "hostsession/SessionTestSupport.h"

#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// The cases under a limit come first: they run where no file system can be mounted (the rest is
// skipped there).
enum class Shortage { FullDisk, FileSizeLimit };

const char* named(Shortage shortage)
{
  return shortage == Shortage::FullDisk ? "full disk" : "file-size limit";
}

// A folder that, from begin() to end(), takes no more byte (a full file system) or no file larger
// than the limit (a limit of this process).
class ShortOfRoom {
public:
  ShortOfRoom(Shortage shortage, rlim_t limit) : m_shortage(shortage), m_limit(limit)
  {
    if (shortage == Shortage::FullDisk)
      m_full.emplace();
  }
  bool available() const { return !m_full || m_full->available(); }
  QString why() const { return m_full ? m_full->why() : QString(); }
  QString filePath(const QString& name) const { return m_full ? m_full->filePath(name) : m_plain.filePath(name); }
  QStringList files() const
  {
    return m_full ? m_full->files() : QDir(m_plain.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
  // The system's words for the shortage.
  QString reason() const
  {
    return QString::fromLocal8Bit(std::strerror(m_shortage == Shortage::FullDisk ? ENOSPC : EFBIG));
  }
  // The room of the file named is left free (it is removed once the disk is full).
  void begin(const QString& roomFile = QString())
  {
    if (m_full)
      m_full->fill();
    else
      m_limited.emplace(m_limit);
    if (!roomFile.isEmpty())
      QFile::remove(roomFile);
  }
  void end() { m_limited.reset(); }

private:
  Shortage m_shortage;
  rlim_t m_limit;
  std::optional<TFullFolder> m_full;
  QTemporaryDir m_plain;
  std::optional<TFileSizeLimit> m_limited;
};

// A good session of some size, as the editor saves one.
QByteArray session(const char* name, int size)
{
  QByteArray bytes = QByteArray("GOOD ") + name + ' ';
  while (bytes.size() < size)
    bytes += name;
  return bytes.left(size);
}

}  // namespace

TEST(HostSessionSave, ASessionThatFindsNoRoomLeavesTheFileAndItsBackupAsTheyWere)
{
  const struct {
    Shortage shortage;
    bool stateFolderHasRoom;  // the state folder is on another disk, not under the process's limit
  } cases[] = {{Shortage::FileSizeLimit, false}, {Shortage::FullDisk, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(named(c.shortage));
    StateHome state;
    ShortOfRoom disk(c.shortage, 4096);
    if (!disk.available())
      GTEST_SKIP() << disk.why().toStdString();
    const QString file = disk.filePath(QStringLiteral("studio.session"));
    const QByteArray good = session("loaded", 13772);
    const QByteArray older = session("older", 9000);
    put(file, good);
    put(THostSessionFile::backupName(file), older);
    THostSessionFile run(file);
    QString said;
    ASSERT_TRUE(run.load(editor, &said));
    disk.begin();
    const bool saved = run.save(session("new", 14000), &said);
    disk.end();
    EXPECT_EQ(contents(file), good);
    EXPECT_EQ(contents(THostSessionFile::backupName(file)), older);
    EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session~")}))
        << "no temporary file is left";
    const QString inState = state.folder() + QStringLiteral("/studio.session");
    if (c.stateFolderHasRoom) {
      EXPECT_TRUE(saved);
      EXPECT_EQ(said.toStdString(),
                (QStringLiteral("The session of this run was saved as %1; %2 was left as it is: %2 could not be "
                                "written (%3).")
                     .arg(inState, file, disk.reason()))
                    .toStdString());
      EXPECT_EQ(contents(inState), session("new", 14000));
    } else {
      EXPECT_FALSE(saved);
      EXPECT_EQ(said.toStdString(),
                (QStringLiteral("The session of this run could be saved nowhere: %1 could not be written (%3); %2 "
                                "could not be written (%3). %1 was left as it is.")
                     .arg(file, inState, disk.reason()))
                    .toStdString());
      EXPECT_EQ(QDir(state.folder()).entryList(QDir::Files | QDir::Hidden), QStringList())
          << "nothing is left in the state folder";
    }
  }
}

TEST(HostSessionSave, ABackupThatFindsNoRoomKeepsTheFileAndTheSessionGoesBeside)
{
  for (Shortage shortage : {Shortage::FileSizeLimit, Shortage::FullDisk}) {
    SCOPED_TRACE(named(shortage));
    StateHome state;
    ShortOfRoom disk(shortage, 4096);
    if (!disk.available())
      GTEST_SKIP() << disk.why().toStdString();
    const QString file = disk.filePath(QStringLiteral("studio.session"));
    // The new session is small: it has room (one page is left free on the full disk), the backup
    // of the large good session there has none.
    const QByteArray good = session("loaded", 13772);
    const QByteArray older = session("older", 9000);
    const QByteArray small = session("new", 300);
    put(file, good);
    put(THostSessionFile::backupName(file), older);
    const QString room = disk.filePath(QStringLiteral("room"));
    put(room, QByteArray(4096, 'r'));
    THostSessionFile run(file);
    QString said;
    ASSERT_TRUE(run.load(editor, &said));
    disk.begin(room);
    EXPECT_TRUE(run.save(small, &said));
    disk.end();
    EXPECT_EQ(said.toStdString(),
              (QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is: the backup %1~ "
                              "could not be written (%2).")
                   .arg(file, disk.reason()))
                  .toStdString());
    EXPECT_EQ(contents(file), good) << "a session without its backup is not replaced";
    EXPECT_EQ(contents(THostSessionFile::backupName(file)), older);
    EXPECT_EQ(contents(file + QStringLiteral(".1")), small);
    EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session.1"),
                                         QStringLiteral("studio.session~")}))
        << "no temporary file is left";
  }
}

TEST(HostSessionSave, AWindowSizeThatFindsNoRoomLeavesTheOldOne)
{
  for (Shortage shortage : {Shortage::FileSizeLimit, Shortage::FullDisk}) {
    SCOPED_TRACE(named(shortage));
    ShortOfRoom disk(shortage, 4);
    if (!disk.available())
      GTEST_SKIP() << disk.why().toStdString();
    const QString file = disk.filePath(QStringLiteral("studio.session"));
    const QString kept = THostWindowSize::fileFor(file);
    put(kept, "1200 800\n");
    disk.begin();
    QString error;
    QString cleared;
    EXPECT_FALSE(THostWindowSize::save(file, QSize(1400, 900), &error, &cleared));
    EXPECT_EQ(cleared, QString());
    disk.end();
    EXPECT_EQ(error.toStdString(),
              (QStringLiteral("cannot keep the window size in %1: %2").arg(kept, disk.reason())).toStdString());
    EXPECT_EQ(contents(kept), QByteArray("1200 800\n"));
    EXPECT_EQ(THostWindowSize::load(file), QSize(1200, 800));
    EXPECT_EQ(disk.files(), QStringList{QStringLiteral("studio.session.window")}) << "no temporary file is left";
  }
}
