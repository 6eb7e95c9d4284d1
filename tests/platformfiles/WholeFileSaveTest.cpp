// Saves are whole: a save killed midway leaves the old file, and its temporary file (a name of the
// program's own form) is cleared by the next save of that file (kept under a name that says so when
// it is the only copy there is), while a save still under way, the leftovers of other files and
// every file of another form (a user's copies and notes, whatever their names) are left alone.
#include "platform/files/WholeFileSave.h"

#include "support/AsPlainUser.h"
#include "support/FullDisk.h"
#include "support/KilledSave.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool libraryName(const QString& name)
{
  return name.endsWith(QStringLiteral(".VKQ"), Qt::CaseInsensitive);
}

QStringList folderFiles(const QString& folder)
{
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

const QByteArray kOld("the library as it was saved last time");
const QByteArray kNew("the library of the save that was killed midway through");

// The name of a temporary file a save of the file makes.
QString temporaryOf(const QString& name, const char* letters)
{
  return name + QStringLiteral(".tovra4k-save-") + QLatin1String(letters) + QStringLiteral(".tmp");
}

}  // namespace

TEST(WholeFileSave, AKilledSaveLeavesTheOldFileAndOnlyTheNextSaveOfThatFileClearsItsTemporaryFile)
{
  const struct {
    const char* what;
    SaveKind kind;
    bool cleared;  // by the next save of the file
  } cases[] = {
      {"the program's own save", SaveKind::Program, true},
      // A name of the form "<file>.XXXXXX" is one a user gives too: it is never taken for a leftover.
      {"a file of the old form beside it", SaveKind::NamedTemporary, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.VKQ"));
    put(good, kOld);
    SaveInChild save(c.kind, good, kNew, libraryName);
    ASSERT_TRUE(save.started());
    save.kill();
    EXPECT_EQ(contents(good), kOld) << "the old file stays whole";
    const QStringList left = folderFiles(dir.path());
    ASSERT_EQ(left.size(), 2) << "the killed save left its temporary file";
    const QString leftover = left.at(0) == QStringLiteral("good.VKQ") ? left.at(1) : left.at(0);
    EXPECT_EQ(TWholeFileSave::isTemporaryName(leftover), c.kind == SaveKind::Program) << leftover.toStdString();
    const QByteArray leftBytes = contents(dir.filePath(leftover));

    // A save of another file of the folder leaves it.
    QString error;
    ASSERT_TRUE(TWholeFileSave::writeWhole(dir.filePath(QStringLiteral("other.VKQ")), "other", libraryName, &error))
        << error.toStdString();
    EXPECT_EQ(folderFiles(dir.path()),
              (QStringList{QStringLiteral("good.VKQ"), leftover, QStringLiteral("other.VKQ")}));

    // The next save of that file.
    ASSERT_TRUE(TWholeFileSave::writeWhole(good, "good", libraryName, &error)) << error.toStdString();
    QStringList after{QStringLiteral("good.VKQ"), QStringLiteral("other.VKQ")};
    if (!c.cleared)
      after << leftover;
    after.sort();
    EXPECT_EQ(folderFiles(dir.path()), after);
    if (!c.cleared) {
      EXPECT_EQ(contents(dir.filePath(leftover)), leftBytes) << "byte for byte";
    }
  }
}

TEST(WholeFileSave, TheOnlyCopyOfAFileIsKeptUnderANameThatSaysSo)
{
  QTemporaryDir dir;
  // Killed during the first save of the file: nothing else of it is there.
  const QString fresh = dir.filePath(QStringLiteral("fresh.VKQ"));
  put(temporaryOf(fresh, "Fs9sT1"), kNew.left(kNew.size() / 2));
  // Killed before it wrote a byte: nothing to keep.
  const QString empty = temporaryOf(dir.filePath(QStringLiteral("empty.VKQ")), "k3J9qZ");
  put(empty, QByteArray());
  // Names of the old form: a user's as much as a killed save's, never touched.
  put(dir.filePath(QStringLiteral("fresh.VKQ.Ab12Cd")), kNew);
  put(dir.filePath(QStringLiteral("empty.VKQ.k3J9qZ")), QByteArray());

  QStringList removed;
  QStringList kept;
  TWholeFileSave::clearUnfinishedSaves(dir.filePath(QStringLiteral("next.VKQ")), libraryName, &removed, &kept);
  EXPECT_EQ(kept, QStringList{dir.filePath(QStringLiteral("fresh.VKQ (unfinished save)"))});
  EXPECT_EQ(removed, QStringList{empty});
  EXPECT_EQ(contents(dir.filePath(QStringLiteral("fresh.VKQ (unfinished save)"))), kNew.left(kNew.size() / 2));
  EXPECT_EQ(folderFiles(dir.path()),
            (QStringList{QStringLiteral("empty.VKQ.k3J9qZ"), QStringLiteral("fresh.VKQ (unfinished save)"),
                         QStringLiteral("fresh.VKQ.Ab12Cd")}));

  // A second one of the same file is kept beside the first, which stays as it is.
  put(temporaryOf(fresh, "Qq77Rr"), kOld);
  kept.clear();
  TWholeFileSave::clearUnfinishedSavesOf(fresh, nullptr, &kept);
  EXPECT_EQ(kept, QStringList{dir.filePath(QStringLiteral("fresh.VKQ (unfinished save 2)"))});
  EXPECT_EQ(contents(dir.filePath(QStringLiteral("fresh.VKQ (unfinished save 2)"))), kOld);
  EXPECT_EQ(contents(dir.filePath(QStringLiteral("fresh.VKQ (unfinished save)"))), kNew.left(kNew.size() / 2));
  // Of a file that is a copy (not the only one), a leftover is removed, never kept.
  put(temporaryOf(fresh, "Cp00Cp"), kOld);
  QStringList removedCopy;
  kept.clear();
  TWholeFileSave::clearUnfinishedSavesOf(fresh, &removedCopy, &kept, false);
  EXPECT_EQ(removedCopy, QStringList{temporaryOf(fresh, "Cp00Cp")});
  EXPECT_TRUE(kept.isEmpty());
}

TEST(WholeFileSave, TheLeftoversOfACopyAreRemovedAndOnlyAFileNothingElseHoldsIsKept)
{
  // A library and its copy ("~"): the copy holds nothing the library lacks.
  const TWholeFileSave::OwnName own = [](const QString& name) {
    return name.endsWith(QStringLiteral(".VKQ")) || name.endsWith(QStringLiteral(".VKQ~"));
  };
  const TWholeFileSave::OnlyCopy onlyCopy = [](const QString& name) { return name.endsWith(QStringLiteral(".VKQ")); };
  const struct {
    const char* what;
    QStringList there;  // besides the leftover
    QString leftover;
    QStringList after;
    bool removed;
  } cases[] = {
      {"the copy's, the copy not there", {}, "a.VKQ~.tovra4k-save-Ab12Cd.tmp", {}, true},
      {"the copy's, the copy there", {"a.VKQ~"}, "a.VKQ~.tovra4k-save-Ab12Cd.tmp", {"a.VKQ~"}, true},
      {"the file's, the file there", {"a.VKQ"}, "a.VKQ.tovra4k-save-Ab12Cd.tmp", {"a.VKQ"}, true},
      {"the file's, all there is of it", {}, "a.VKQ.tovra4k-save-Ab12Cd.tmp", {"a.VKQ (unfinished save)"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    for (const QString& name : c.there)
      put(dir.filePath(name), kOld);
    put(dir.filePath(c.leftover), kNew.left(kNew.size() / 2));
    QStringList removed;
    QStringList kept;
    TWholeFileSave::clearUnfinishedSaves(dir.filePath(QStringLiteral("next.VKQ")), own, &removed, &kept, onlyCopy);
    EXPECT_EQ(removed, c.removed ? QStringList{dir.filePath(c.leftover)} : QStringList());
    EXPECT_EQ(kept.size(), c.removed ? 0 : 1);
    EXPECT_EQ(folderFiles(dir.path()), c.after);
  }
}

TEST(WholeFileSave, ASaveUnderWayAndTheFilesOfOthersAreLeftAlone)
{
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("good.VKQ"));
  put(good, kOld);
  // A name that looks like a save's temporary file of another kind of file, and a file of another kind.
  put(dir.filePath(QStringLiteral("notes.txt.tovra4k-save-abc123.tmp")), "notes");
  put(dir.filePath(QStringLiteral("take.wav")), "audio");
  SaveInChild writing(SaveKind::Program, good, kNew, libraryName);
  ASSERT_TRUE(writing.started());
  const QStringList before = folderFiles(dir.path());
  ASSERT_EQ(before.size(), 4);

  QStringList removed;
  QStringList kept;
  TWholeFileSave::clearUnfinishedSaves(dir.filePath(QStringLiteral("next.VKQ")), libraryName, &removed, &kept);
  EXPECT_TRUE(removed.isEmpty()) << removed.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(kept.isEmpty());
  EXPECT_EQ(folderFiles(dir.path()), before) << "the save under way holds its file";

  // Once its process is killed, its file is cleared; the others stay.
  writing.kill();
  TWholeFileSave::clearUnfinishedSaves(dir.filePath(QStringLiteral("next.VKQ")), libraryName, &removed, &kept);
  EXPECT_EQ(removed.size(), 1);
  EXPECT_EQ(folderFiles(dir.path()),
            (QStringList{QStringLiteral("good.VKQ"), QStringLiteral("notes.txt.tovra4k-save-abc123.tmp"),
                         QStringLiteral("take.wav")}));
}

// The names a user keeps beside a library file: copies, dated backups, takes and notes, of it and of
// other files, in any case. None is of the program's form, so that no save or clearing touches one.
const char* const kUsersOwnNames[] = {
    "Live.VKQ.backup",
    "Live.VKQ.241225",
    "Live.VKQ.orig01",
    "Live.VKQ.take01",
    "Live.vkq.BACKUP",
    "Notes.VKQ.README",
    "Live.B9J.export",
    "Live.VKQ.bak",
    "Live.VKQ.BAK",
    "Live.VKQ.old",
    "Live.VKQ~",
    "Live.VKQ.20241225",
    "Live.VKQ.2024-12-25",
    "LIVE.VKQ.ABCDEF",
    "Live.VKQ.Ab12Cd",
    "Live.VKQ.tmp",
    "Live.VKQ.save.tmp",
    "Live.VKQ.tovra4k-save-Ab12C.tmp",
    "Live.VKQ.tovra4k-save-Ab12Cde.tmp",
    "Live.VKQ.TOVRA4K-SAVE-AB12CD.TMP",
    "Live.VKQ.tovra4k-save-Ab12Cd.tmp.keep",
    "Live.VKQ.tovra4k-save-Ab12Cd",
    "Live.VKQtovra4k-save-Ab12Cd.tmp",
    "Live.VKQ (unfinished save)",
    "Live.VKQ (unfinished save 2)",
    "Live.VKQ.1",
    "Live.VKQ.lock",
    ".Live.VKQ.swp",
    "Other.VKQ",
    "Other.VKQ.backup",
    "Other.VKQ.tovra4k-save-Ot00Ot.tmp",
    "Other.B9J.tovra4k-save-Ot11Ot.tmp",
};

bool ownLibraryName(const QString& name)
{
  return name.endsWith(QStringLiteral(".VKQ"), Qt::CaseInsensitive) ||
         name.endsWith(QStringLiteral(".B9J"), Qt::CaseInsensitive);
}

TEST(WholeFileSave, TheUsersOwnFilesBesideAFileAndOtherFilesLeftoversAreKeptByteForByte)
{
  QTemporaryDir dir;
  const QString live = dir.filePath(QStringLiteral("Live.VKQ"));
  put(live, kOld);
  QStringList users;
  for (const char* name : kUsersOwnNames) {
    users << QLatin1String(name);
    put(dir.filePath(QLatin1String(name)), QByteArray("kept: ") + name);
  }
  // What a killed save of the file itself left: the one name that goes.
  const QString leftover = temporaryOf(live, "Kl11Kl");
  put(leftover, kNew.left(kNew.size() / 2));

  // Three saves of the file, and its clearing as a load of it does.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    QString error;
    ASSERT_TRUE(TWholeFileSave::writeWhole(live, kNew + QByteArray::number(round), ownLibraryName, &error))
        << error.toStdString();
    QStringList removed;
    QStringList kept;
    TWholeFileSave::clearUnfinishedSavesOf(live, &removed, &kept);
    EXPECT_TRUE(removed.isEmpty()) << removed.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(kept.isEmpty()) << kept.join(QLatin1Char(' ')).toStdString();
    for (const char* name : kUsersOwnNames) {
      EXPECT_EQ(contents(dir.filePath(QLatin1String(name))), QByteArray("kept: ") + name) << name;
    }
    QStringList after = users;
    after << QStringLiteral("Live.VKQ");
    after.sort();
    EXPECT_EQ(folderFiles(dir.path()), after) << "nothing renamed, nothing removed but the file's own leftover";
  }
  EXPECT_EQ(contents(live), kNew + "2");
}

TEST(WholeFileSave, WhatStandsAtALeftoversNameAndIsNoKilledSaveIsLeftAsItIs)
{
  const bool root = ::geteuid() == 0;
  const struct {
    const char* what;
    bool needsRoot;
    std::function<bool(const QString& folder, const QString& at)> make;
  } cases[] = {
      {"a link to a file of the user's", false,
       [](const QString& folder, const QString& at) { return QFile::link(folder + QStringLiteral("/notes.txt"), at); }},
      {"a link to nowhere", false,
       [](const QString& folder, const QString& at) { return QFile::link(folder + QStringLiteral("/gone"), at); }},
      {"a folder", false, [](const QString&, const QString& at) { return QDir().mkdir(at); }},
      {"a named pipe", false,
       [](const QString&, const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; }},
      {"another user's file", true,
       [](const QString&, const QString& at) {
         put(at, kNew);
         return ::chown(QFile::encodeName(at).constData(), kNobody, kNobody) == 0;
       }},
  };
  for (const bool fileThere : {true, false}) {
    for (const auto& c : cases) {
      if (c.needsRoot && !root)
        continue;  // only root makes a file another user's
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(fileThere ? "the file there" : "no file");
      QTemporaryDir dir;
      const QString file = dir.filePath(QStringLiteral("Live.VKQ"));
      if (fileThere)
        put(file, kOld);
      const QString userNotes = dir.filePath(QStringLiteral("notes.txt"));
      put(userNotes, "the user's notes");
      const QString at = temporaryOf(file, "Lk00Lk");
      ASSERT_TRUE(c.make(dir.path(), at));
      const QStringList before = folderFiles(dir.path());
      QStringList removed;
      QStringList kept;
      TWholeFileSave::clearUnfinishedSavesOf(file, &removed, &kept);
      // A save of the file passes it by too (a link is replaced, never written through).
      if (fileThere) {
        QString error;
        EXPECT_TRUE(TWholeFileSave::writeWhole(file, "saved", libraryName, &error)) << error.toStdString();
      }
      EXPECT_TRUE(removed.isEmpty());
      EXPECT_TRUE(kept.isEmpty());
      EXPECT_EQ(folderFiles(dir.path()), before);
      EXPECT_TRUE(QFileInfo(at).isSymLink() || QFileInfo::exists(at));
      EXPECT_EQ(contents(userNotes), QByteArray("the user's notes")) << "never written through a link";
    }
  }
}

// A save still writing holds its temporary file's lock: the clearing of its file leaves it.
TEST(WholeFileSave, ATemporaryFileASaveStillHoldsIsLeftToIt)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Live.VKQ"));
  put(file, kOld);
  const QString held = temporaryOf(file, "Hd00Hd");
  put(held, kNew);
  const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  QStringList removed;
  TWholeFileSave::clearUnfinishedSavesOf(file, &removed);
  EXPECT_TRUE(removed.isEmpty());
  EXPECT_EQ(contents(held), kNew);
  ::close(fd);
  TWholeFileSave::clearUnfinishedSavesOf(file, &removed);
  EXPECT_EQ(removed, QStringList{held}) << "once the save is gone";
}

// A file the user may write in a folder the user may not: the save cannot make its temporary file
// beside it, and says that the folder is what refuses; the file stays as it was.
TEST(WholeFileSave, AFolderThatTakesNoNewFileIsNamedAsWhatRefusesTheSave)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("read-only"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString file = folder + QStringLiteral("/Live.VKQ");
  put(file, kOld);
  const auto everyone = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
  QFile::setPermissions(dir.path(), everyone);
  QFile::setPermissions(file, everyone | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
  QFile::setPermissions(folder, everyone);
  // Made by a user without root's rights, whom the folder's permissions bind.
  const PlainUserAnswer answer = asPlainUser([&file] {
    TWholeFileSave out(file, libraryName);
    const bool opened = out.open();
    return QStringLiteral("%1; refused by %2: %3")
        .arg(opened ? QStringLiteral("opened") : QStringLiteral("not opened"), out.refusingFolder(), out.errorString());
  });
  QFile::setPermissions(folder, everyone | QFileDevice::WriteOwner);
  QFile::setPermissions(dir.path(), everyone | QFileDevice::WriteOwner);
  if (!answer.ran)
    GTEST_SKIP() << answer.whyNot.toStdString();
  EXPECT_EQ(answer.text.toStdString(),
            QStringLiteral("not opened; refused by %1: %2")
                .arg(QFileInfo(folder).absoluteFilePath(), QString::fromLocal8Bit(std::strerror(EACCES)))
                .toStdString());
  EXPECT_EQ(contents(file), kOld);
  // A save that fails for another reason names no folder.
  TWholeFileSave out(dir.filePath(QStringLiteral("gone/Live.VKQ")), libraryName);
  EXPECT_FALSE(out.open());
  EXPECT_TRUE(out.refusingFolder().isEmpty());
}

// A save written in one piece (writeWhole) or in many small ones, as a document's stream writes.
struct Writing {
  const char* what;
  qsizetype piece;  // 0: one piece
};
const Writing kWritings[] = {{"in one piece", 0}, {"in small pieces", 100}};

bool save(const Writing& writing, const QString& path, const QByteArray& bytes, QString* error)
{
  if (writing.piece == 0)
    return TWholeFileSave::writeWhole(path, bytes, libraryName, error);
  TWholeFileSave out(path, libraryName);
  if (!out.open()) {
    *error = out.errorString();
    return false;
  }
  for (qsizetype at = 0; at < bytes.size(); at += writing.piece)
    out.device()->write(bytes.mid(at, writing.piece));
  if (!out.commit()) {
    *error = out.errorString();
    return false;
  }
  return true;
}

// A disk that cannot take the save whole (a file-size limit; a full disk, or one with room for a
// part only): the save fails with the system's reason, the old file stays byte for byte and no
// temporary file is left.
TEST(WholeFileSave, ASaveTheDiskCannotTakeWholeFailsAndLeavesTheOldFile)
{
  const QByteArray big(256 * 1024, 'n');
  for (const Writing& writing : kWritings) {
    for (const QByteArray& bytes : {QByteArray(5000, 'n'), big}) {
      QTemporaryDir dir;
      const QString good = dir.filePath(QStringLiteral("good.VKQ"));
      put(good, kOld);
      QString error;
      bool saved = true;
      {
        const TFileSizeLimit limit(4096);
        saved = save(writing, good, bytes, &error);
      }
      EXPECT_FALSE(saved) << writing.what << ": a file cut at the size limit is no save";
      EXPECT_EQ(error.toStdString(), std::strerror(EFBIG)) << writing.what;
      EXPECT_EQ(contents(good), kOld);
      EXPECT_EQ(folderFiles(dir.path()), QStringList{QStringLiteral("good.VKQ")});
    }
  }
  TFullFolder full(1024 * 1024);
  if (!full.available())
    GTEST_SKIP() << full.why().toStdString();
  const QString good = full.filePath(QStringLiteral("good.VKQ"));
  put(good, kOld);
  struct Room {
    const char* what;
    qint64 free;
  };
  for (const Room room : {Room{"no room", 0}, Room{"room for a part", 64 * 1024}}) {
    full.makeRoom();
    full.fill(room.free);
    for (const Writing& writing : kWritings) {
      for (const QByteArray& bytes : {QByteArray("small"), big}) {
        if (room.free > bytes.size())
          continue;
        QString error;
        EXPECT_FALSE(save(writing, good, bytes, &error)) << room.what << ", " << writing.what << ", " << bytes.size();
        EXPECT_EQ(error.toStdString(), std::strerror(ENOSPC)) << room.what << ", " << writing.what;
        EXPECT_EQ(contents(good), kOld);
        EXPECT_EQ(full.files(), QStringList{QStringLiteral("good.VKQ")});
      }
    }
  }
  // Given the room, the same save goes through.
  full.makeRoom();
  QString error;
  EXPECT_TRUE(save(kWritings[1], good, big, &error)) << error.toStdString();
  EXPECT_EQ(contents(good), big);
}

TEST(WholeFileSave, ANameTooLongForTheTemporaryFilesSuffixIsSavedThroughAShorterOne)
{
  // The suffix of a temporary file: ".tovra4k-save-", six letters or digits, ".tmp".
  constexpr int kSuffix = 24;
  for (const int length : {230, 231, 232, 248, 249, 252, 255}) {
    SCOPED_TRACE(length);
    QTemporaryDir dir;
    const QString name = QString(length - 4, QLatin1Char('v')) + QStringLiteral(".VKQ");
    const QString path = dir.filePath(name);
    put(path, kOld);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // What a killed save of it left: a temporary file of the name cut to leave room for its suffix.
    const QString leftover = temporaryOf(dir.filePath(name.left(255 - kSuffix)), "Ab3dE9");
    put(leftover, kNew);
    QString error;
    ASSERT_TRUE(TWholeFileSave::writeWhole(path, kNew, libraryName, &error)) << error.toStdString();
    EXPECT_EQ(contents(path), kNew);
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ReadGroup)
        << "the permissions of the file it replaced";
    EXPECT_EQ(folderFiles(dir.path()), QStringList{name}) << "no temporary file is left, the killed save's neither";

    // A save that fails leaves the old file and no temporary file either.
    TWholeFileSave out(path, libraryName);
    ASSERT_TRUE(out.open()) << out.errorString().toStdString();
    out.device()->write("a save that is cancelled");
    out.cancel();
    EXPECT_EQ(contents(path), kNew);
    EXPECT_EQ(folderFiles(dir.path()), QStringList{name});
  }
}

TEST(WholeFileSave, ALinkAtTheNameIsFollowedOrReplacedAsTheSaveSays)
{
  using Link = TWholeFileSave::LinkAtName;
  const struct {
    const char* what;
    Link link;
    bool dangling;
  } cases[] = {
      {"followed, to a file", Link::Followed, false},
      {"replaced, to a file", Link::Replaced, false},
      {"replaced, dangling", Link::Replaced, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("named.VKQ"));
    const QString path = dir.filePath(QStringLiteral("link.VKQ"));
    if (!c.dangling)
      put(named, kOld);
    ASSERT_TRUE(QFile::link(QStringLiteral("named.VKQ"), path));
    QString error;
    ASSERT_TRUE(TWholeFileSave::writeWhole(path, kNew, libraryName, &error, c.link)) << error.toStdString();
    EXPECT_EQ(contents(path), kNew);
    if (c.link == Link::Followed) {
      EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays";
      EXPECT_EQ(contents(named), kNew) << "the file it names is saved";
    } else {
      EXPECT_FALSE(QFileInfo(path).isSymLink()) << "a file of its own in the link's place";
      EXPECT_EQ(contents(named), c.dangling ? QByteArray("(missing)") : kOld) << "what the link named is untouched";
    }
    EXPECT_EQ(folderFiles(dir.path()).size(), c.dangling ? 1 : 2) << "no temporary file is left";
  }
}
