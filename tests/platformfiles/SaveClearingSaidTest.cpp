// What a save's own clearing does beside its file reaches the caller whole, so that it can say it:
// the killed save's temporary file it removed, or the name it kept a first save under, each in the
// sentence the clearing at start uses; a user's file of another name, another file's leftover and a
// link at the leftover's name stay as they are and are named nowhere.
#include "platform/files/LeftoversSaid.h"
#include "platform/files/WholeFileSave.h"

#include "support/LeftoverSentences.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList clearedFolderFiles(const QString& folder)
{
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool clearedLibraryName(const QString& name)
{
  return name.endsWith(QStringLiteral(".VKQ"));
}

enum class At { Leftover, UsersFile, OthersLeftover, Link };

}  // namespace

TEST(SaveClearingSaid, WhatASavesOpenClearsIsHandedToItsCallerAndSaidInTheStartsSentence)
{
  const QString leftoverName = QStringLiteral("Live.VKQ.tovra4k-save-Kl00Kl.tmp");
  const struct {
    const char* what;
    bool fileThere;  // Live.VKQ before the save
    bool onlyCopy;  // the file holds what no other file holds
    At at;
    QString name;  // what stands beside the file
    bool removed;  // said removed, gone
    const char* keptAs;  // the name it is kept under, or ""
  } cases[] = {
      {"a leftover of its own form, the file there", true, true, At::Leftover, leftoverName, true, ""},
      {"a leftover of its own form of a copy, the copy not there", false, false, At::Leftover, leftoverName, true, ""},
      {"a first save's leftover, all there is of the file", false, true, At::Leftover, leftoverName, false,
       "Live.VKQ (unfinished save)"},
      {"a user's file of another name", true, true, At::UsersFile, QStringLiteral("Live.VKQ.backup"), false, ""},
      {"a user's file of the old temporary form", true, true, At::UsersFile, QStringLiteral("Live.VKQ.Ab12Cd"), false,
       ""},
      {"another file's leftover", true, true, At::OthersLeftover, QStringLiteral("Other.VKQ.tovra4k-save-Ot00Ot.tmp"),
       false, ""},
      {"a link at the leftover's name", true, true, At::Link, leftoverName, false, ""},
      {"a link at the leftover's name, no file", false, true, At::Link, leftoverName, false, ""},
  };
  for (const bool whole : {false, true}) {
    SCOPED_TRACE(whole ? "written whole" : "opened, then cancelled");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      QTemporaryDir dir;
      const QString file = dir.filePath(QStringLiteral("Live.VKQ"));
      if (c.fileThere)
        put(file, "the library as it was");
      const QString notes = dir.filePath(QStringLiteral("notes.txt"));
      put(notes, "the user's notes");
      const QString at = dir.filePath(c.name);
      if (c.at == At::Link)
        ASSERT_TRUE(QFile::link(notes, at));
      else
        put(at, "half of a save");
      const TWholeFileSave::OnlyCopy onlyCopy = [&c](const QString&) { return c.onlyCopy; };

      TWholeFileSave::Cleared cleared;
      if (whole) {
        QString error;
        ASSERT_TRUE(TWholeFileSave::writeWhole(file, "saved", clearedLibraryName, &error,
                                               TWholeFileSave::LinkAtName::Followed, onlyCopy, &cleared))
            << error.toStdString();
      } else {
        TWholeFileSave out(file, clearedLibraryName, TWholeFileSave::LinkAtName::Followed, onlyCopy);
        ASSERT_TRUE(out.open()) << out.errorString().toStdString();
        cleared = out.cleared();
        out.cancel();
      }

      const QString keptAs = *c.keptAs ? dir.filePath(QLatin1String(c.keptAs)) : QString();
      EXPECT_EQ(cleared.removed, c.removed ? QStringList{at} : QStringList());
      EXPECT_EQ(cleared.kept, keptAs.isEmpty() ? QStringList() : QStringList{keptAs});
      EXPECT_EQ(cleared.isEmpty(), !c.removed && keptAs.isEmpty());
      QString sentence;
      if (c.removed)
        sentence = removedTemporariesSaid(QStringLiteral("document"), file, {at});
      else if (!keptAs.isEmpty())
        sentence = keptFirstSaveSaid(QStringLiteral("document"), keptAs);
      EXPECT_EQ(LeftoversSaid::sentence(QStringLiteral("document"), file, cleared).toStdString(),
                sentence.toStdString());

      QStringList after{QStringLiteral("notes.txt")};
      if (c.fileThere || whole)
        after << QStringLiteral("Live.VKQ");
      if (!c.removed && keptAs.isEmpty())
        after << c.name;
      if (!keptAs.isEmpty())
        after << QLatin1String(c.keptAs);
      after.sort();
      EXPECT_EQ(clearedFolderFiles(dir.path()), after);
      if (c.at == At::Link) {
        EXPECT_TRUE(QFileInfo(at).isSymLink()) << "the link stays";
      } else if (!c.removed && keptAs.isEmpty()) {
        EXPECT_EQ(contents(at), QByteArray("half of a save")) << "byte for byte";
      }
      if (!keptAs.isEmpty()) {
        EXPECT_EQ(contents(keptAs), QByteArray("half of a save"));
      }
      EXPECT_EQ(contents(notes), QByteArray("the user's notes")) << "never written through a link";
      EXPECT_EQ(contents(file), whole ? QByteArray("saved")
                                      : (c.fileThere ? QByteArray("the library as it was") : QByteArray("(missing)")));
    }
  }
}

// A save whose file's name is none of its own names clears nothing, whatever stands beside it.
TEST(SaveClearingSaid, ASaveOfANameThatIsNoneOfItsOwnClearsNothing)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Live.VKQ~"));
  const QString leftover = file + QStringLiteral(".tovra4k-save-Cp00Cp.tmp");
  put(leftover, "half of a copy");
  TWholeFileSave::Cleared cleared;
  QString error;
  ASSERT_TRUE(TWholeFileSave::writeWhole(file, "a copy", clearedLibraryName, &error,
                                         TWholeFileSave::LinkAtName::Replaced, {}, &cleared))
      << error.toStdString();
  EXPECT_TRUE(cleared.isEmpty());
  EXPECT_EQ(contents(leftover), QByteArray("half of a copy"));
}
