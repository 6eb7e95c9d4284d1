// Saves are whole: a save killed midway leaves the old file, and what it left in the folder is
// cleared by the next save into that folder (kept under a name that says so when it is the only
// copy there is), while a save still under way and the files of others are left alone.
#include "platform/files/WholeFileSave.h"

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

}  // namespace

TEST(WholeFileSave, AKilledSaveLeavesTheOldFileAndTheNextSaveIntoTheFolderLeavesNoTemporaryFile)
{
  for (const SaveKind kind : {SaveKind::Program, SaveKind::NamedTemporary}) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.VKQ"));
    put(good, kOld);
    SaveInChild save(kind, good, kNew, libraryName);
    ASSERT_TRUE(save.started());
    save.kill();
    EXPECT_EQ(contents(good), kOld) << "the old file stays whole";
    if (kind == SaveKind::NamedTemporary) {
      ASSERT_EQ(folderFiles(dir.path()).size(), 2) << "the killed save left its temporary file";
    }

    // The next save into that folder, of another file.
    QString error;
    ASSERT_TRUE(TWholeFileSave::writeWhole(dir.filePath(QStringLiteral("other.VKQ")), "other", libraryName, &error))
        << error.toStdString();
    EXPECT_EQ(folderFiles(dir.path()), (QStringList{QStringLiteral("good.VKQ"), QStringLiteral("other.VKQ")}))
        << "no temporary file of the killed save is left";
    EXPECT_EQ(contents(good), kOld);
  }
}

TEST(WholeFileSave, TheOnlyCopyOfAFileIsKeptUnderANameThatSaysSo)
{
  QTemporaryDir dir;
  // Killed during the first save of the file: nothing else of it is there.
  const QString fresh = dir.filePath(QStringLiteral("fresh.VKQ"));
  SaveInChild first(SaveKind::NamedTemporary, fresh, kNew);
  ASSERT_TRUE(first.started());
  first.kill();
  // Killed before it wrote a byte: nothing to keep.
  const QString empty = dir.filePath(QStringLiteral("empty.VKQ.k3J9qZ"));
  put(empty, QByteArray());

  QStringList removed;
  QStringList kept;
  TWholeFileSave::clearUnfinishedSaves(dir.filePath(QStringLiteral("next.VKQ")), libraryName, &removed, &kept);
  EXPECT_EQ(kept, QStringList{dir.filePath(QStringLiteral("fresh.VKQ (unfinished save)"))});
  EXPECT_EQ(removed, QStringList{empty});
  EXPECT_EQ(contents(dir.filePath(QStringLiteral("fresh.VKQ (unfinished save)"))), kNew.left(kNew.size() / 2));
  EXPECT_EQ(folderFiles(dir.path()), QStringList{QStringLiteral("fresh.VKQ (unfinished save)")});

  // A second one of the same file is kept beside the first.
  SaveInChild again(SaveKind::NamedTemporary, fresh, kNew);
  ASSERT_TRUE(again.started());
  again.kill();
  kept.clear();
  TWholeFileSave::clearUnfinishedSaves(fresh, libraryName, nullptr, &kept);
  EXPECT_EQ(kept, QStringList{dir.filePath(QStringLiteral("fresh.VKQ (unfinished save 2)"))});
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
      {"the copy's, the copy not there", {}, "a.VKQ~.Ab12Cd", {}, true},
      {"the copy's, the copy there", {"a.VKQ~"}, "a.VKQ~.Ab12Cd", {"a.VKQ~"}, true},
      {"the file's, the file there", {"a.VKQ"}, "a.VKQ.Ab12Cd", {"a.VKQ"}, true},
      {"the file's, all there is of it", {}, "a.VKQ.Ab12Cd", {"a.VKQ (unfinished save)"}, false},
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
  put(dir.filePath(QStringLiteral("notes.txt.abc123")), "notes");
  put(dir.filePath(QStringLiteral("take.wav")), "audio");
  SaveInChild writing(SaveKind::NamedHeld, good, kNew);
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
            (QStringList{QStringLiteral("good.VKQ"), QStringLiteral("notes.txt.abc123"), QStringLiteral("take.wav")}));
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

TEST(WholeFileSave, ANameTooLongForTheTemporaryFilesLettersIsSavedThroughAShorterOne)
{
  for (const int length : {248, 249, 252, 255}) {
    SCOPED_TRACE(length);
    QTemporaryDir dir;
    const QString name = QString(length - 4, QLatin1Char('v')) + QStringLiteral(".VKQ");
    const QString path = dir.filePath(name);
    put(path, kOld);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // What a killed save of it left: a temporary file of the name cut to leave room for its letters.
    const QString leftover = dir.filePath(name.left(255 - 7) + QStringLiteral(".Ab3dE9"));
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
