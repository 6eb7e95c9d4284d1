// What a save killed at an earlier quit left beside the session (the temporary files of its
// backup, of its window size, of its built-in device's memory and the copy kept of it, of a first
// save, each of the program's own form, and the empty files such saves made to take their names):
// the next run of the session removes them and says so once, naming each, keeps only a first save
// that is all there is of a session, under the name the README gives, and ends as every run does. Every file of the
// user's beside the session, whatever its name, stays byte for byte.
#include "support/HostProcess.h"
#include "support/LeftoverSentences.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

QStringList leftoverFolderNames(const QString& folder)
{
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

const QString kLeftoverSession = QStringLiteral("studio.session");

}  // namespace

TEST(HostSessionLeftovers, TheNextRunRemovesAKilledSavesTemporariesAndSaysSoOnce)
{
  // A session and its window size, as a run that quit left them.
  QTemporaryDir made;
  {
    HostProcess first({{QStringLiteral("--session"), made.filePath(kLeftoverSession)}, made.path(), {}, {}, {}});
    ASSERT_TRUE(first.running()) << first.said();
    first.signal(SIGTERM);
    ASSERT_EQ(first.ended(), 0) << first.said();
  }
  const QByteArray session = contents(made.filePath(kLeftoverSession));
  const QByteArray window = contents(made.filePath(kLeftoverSession + QStringLiteral(".window")));
  ASSERT_GT(session.size(), 100);

  // The name of a temporary file of a save of the session's file of that name.
  const auto temporary = [](const QString& name, const char* letters) {
    return name + QStringLiteral(".tovra4k-save-") + QLatin1String(letters) + QStringLiteral(".tmp");
  };
  // What a user keeps beside a session: copies, takes, notes, dated backups, of it and of its own
  // files, in any case, and names of the form earlier versions gave temporary files (six letters or
  // digits after a dot), which a user's names have as well. None of them is ever removed or renamed.
  const QStringList users{
      kLeftoverSession + QStringLiteral(".backup"),
      kLeftoverSession + QStringLiteral(".take01"),
      kLeftoverSession + QStringLiteral(".window.mynote"),
      kLeftoverSession + QStringLiteral("~.before"),
      kLeftoverSession + QStringLiteral(".lock.readme"),
      kLeftoverSession + QStringLiteral(".241225"),
      kLeftoverSession + QStringLiteral(".orig01"),
      kLeftoverSession + QStringLiteral(".1.backup"),
      QStringLiteral("STUDIO.SESSION.BACKUP"),
      kLeftoverSession + QStringLiteral(".bak"),
      kLeftoverSession + QStringLiteral(".Fs9sT1"),
      kLeftoverSession + QStringLiteral("~.Ab12Cd"),
      kLeftoverSession + QStringLiteral(".window.Xy34Zw"),
      kLeftoverSession + QStringLiteral(".tmp"),
      kLeftoverSession + QStringLiteral(".TOVRA4K-SAVE-AB12CD.TMP"),
      temporary(QStringLiteral("other.session"), "Ot00Ot"),
  };

  const struct {
    const char* what;
    bool sessionThere;  // the session (and its window size) there before the run
    QStringList leftovers;  // the names a killed save left, each with half a session in it
    QStringList removed;  // said removed, in the folder's order
    QString kept;  // the name a leftover is kept under, empty: none
    bool usersThere;  // the user's own files of the names above there too
    QStringList emptied;  // the empty files the killed saves had made to take their names, said removed
  } cases[] = {
      {"the backup's, killed at a first quit",
       true,
       {temporary(kLeftoverSession + QStringLiteral("~"), "Ab12Cd")},
       {temporary(kLeftoverSession + QStringLiteral("~"), "Ab12Cd")},
       {},
       false,
       {}},
      {"the window size's",
       true,
       {temporary(kLeftoverSession + QStringLiteral(".window"), "Xy34Zw")},
       {temporary(kLeftoverSession + QStringLiteral(".window"), "Xy34Zw")},
       {},
       false,
       {}},
      {"both, and a second backup's",
       true,
       {temporary(kLeftoverSession + QStringLiteral("~"), "Ab12Cd"),
        temporary(kLeftoverSession + QStringLiteral("~"), "Qq77Rr"),
        temporary(kLeftoverSession + QStringLiteral(".window"), "Xy34Zw")},
       {temporary(kLeftoverSession + QStringLiteral(".window"), "Xy34Zw"),
        temporary(kLeftoverSession + QStringLiteral("~"), "Ab12Cd"),
        temporary(kLeftoverSession + QStringLiteral("~"), "Qq77Rr")},
       {},
       false,
       {}},
      {"a beside save's window size",
       true,
       {temporary(kLeftoverSession + QStringLiteral(".1.window"), "Mm00Nn")},
       {temporary(kLeftoverSession + QStringLiteral(".1.window"), "Mm00Nn")},
       {},
       false,
       {}},
      {"a first save of the session, all there is of it",
       false,
       {temporary(kLeftoverSession, "Fs9sT1")},
       {},
       kLeftoverSession + QStringLiteral(" (unfinished save)"),
       false,
       {}},
      {"nothing", true, {}, {}, {}, false, {}},
      {"the user's own files alone", true, {}, {}, {}, true, {}},
      {"the user's own files and a leftover of the backup's",
       true,
       {temporary(kLeftoverSession + QStringLiteral("~"), "Ab12Cd")},
       {temporary(kLeftoverSession + QStringLiteral("~"), "Ab12Cd")},
       {},
       true,
       {}},
      {"the user's own files and a first save",
       false,
       {temporary(kLeftoverSession, "Fs9sT1")},
       {},
       kLeftoverSession + QStringLiteral(" (unfinished save)"),
       true,
       {}},
      {"the built-in device's memory's",
       true,
       {temporary(kLeftoverSession + QStringLiteral(".device"), "Dv00Dv")},
       {temporary(kLeftoverSession + QStringLiteral(".device"), "Dv00Dv")},
       {},
       false,
       {}},
      {"a copy of the built-in device's memory, with the empty file it made",
       true,
       {temporary(kLeftoverSession + QStringLiteral(".device~"), "Cp00Cp")},
       {temporary(kLeftoverSession + QStringLiteral(".device~"), "Cp00Cp")},
       {},
       false,
       {kLeftoverSession + QStringLiteral(".device~")}},
      {"a first save beside the session, with the empty file it made",
       true,
       {temporary(kLeftoverSession + QStringLiteral(".1"), "Bs00Bs")},
       {},
       kLeftoverSession + QStringLiteral(".1 (unfinished save)"),
       false,
       {kLeftoverSession + QStringLiteral(".1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString file = dir.filePath(kLeftoverSession);
    if (c.sessionThere) {
      put(file, session);
      put(file + QStringLiteral(".window"), window);
    }
    for (const QString& leftover : c.leftovers)
      put(dir.filePath(leftover), session.left(session.size() / 2));
    for (const QString& name : c.emptied)
      put(dir.filePath(name), QByteArray());
    if (c.usersThere)
      for (const QString& name : users)
        put(dir.filePath(name), "the user's own " + name.toUtf8());

    HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
    ASSERT_TRUE(run.running()) << run.said();
    run.signal(SIGTERM);
    ASSERT_EQ(run.ended(), 0) << run.said();

    const QString output = run.output();
    QStringList paths;
    for (const QString& name : c.removed)
      paths << dir.filePath(name);
    const QString removedLine = removedTemporariesSaid(QStringLiteral("session"), file, paths);
    EXPECT_EQ(output.count(QStringLiteral("Removed the temporary files that saves of the session")),
              c.removed.isEmpty() ? 0 : 1)
        << run.said();
    if (!c.removed.isEmpty()) {
      EXPECT_TRUE(output.contains(removedLine)) << run.said();
    }
    QStringList emptiedPaths;
    for (const QString& name : c.emptied)
      emptiedPaths << dir.filePath(name);
    EXPECT_EQ(output.count(QStringLiteral("Removed the empty files")), c.emptied.isEmpty() ? 0 : 1) << run.said();
    if (!c.emptied.isEmpty()) {
      EXPECT_TRUE(output.contains(removedEmptiesSaid(QStringLiteral("session"), file, emptiedPaths))) << run.said();
    }
    EXPECT_EQ(output.count(QStringLiteral("it is kept as")), c.kept.isEmpty() ? 0 : 1) << run.said();
    if (!c.kept.isEmpty()) {
      EXPECT_TRUE(output.contains(
          QStringLiteral("it is kept as %1 (a session cut short, which does not load).").arg(dir.filePath(c.kept))))
          << run.said();
      EXPECT_EQ(contents(dir.filePath(c.kept)), session.left(session.size() / 2));
    }
    // Beside the session: its window size and its built-in device's memory.
    QStringList expected{kLeftoverSession, kLeftoverSession + QStringLiteral(".window"),
                         kLeftoverSession + QStringLiteral(".device")};
    if (c.sessionThere)
      expected << kLeftoverSession + QLatin1Char('~');
    if (!c.kept.isEmpty())
      expected << c.kept;
    if (c.usersThere) {
      expected << users;
      for (const QString& name : users)
        EXPECT_EQ(contents(dir.filePath(name)), "the user's own " + name.toUtf8()) << name.toStdString();
    }
    expected.sort();
    EXPECT_EQ(leftoverFolderNames(dir.path()), expected) << run.said();
  }
}
