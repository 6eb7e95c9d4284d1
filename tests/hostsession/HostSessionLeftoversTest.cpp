// What a save killed at an earlier quit left beside the session (the temporary files of its
// backup, of its window size, of a first save): the next run of the session removes what holds
// nothing the session lacks and says so once, keeps only a first save that is all there is of a
// session, under the name the README gives, and ends as every run does.
#include "support/HostProcess.h"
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

  const struct {
    const char* what;
    bool sessionThere;  // the session (and its window size) there before the run
    QStringList leftovers;  // the names a killed save left, each with half a session in it
    QStringList removed;  // said removed, in the folder's order
    QString kept;  // the name a leftover is kept under, empty: none
  } cases[] = {
      {"the backup's, killed at a first quit",
       true,
       {kLeftoverSession + QStringLiteral("~.Ab12Cd")},
       {kLeftoverSession + QStringLiteral("~.Ab12Cd")},
       {}},
      {"the window size's",
       true,
       {kLeftoverSession + QStringLiteral(".window.Xy34Zw")},
       {kLeftoverSession + QStringLiteral(".window.Xy34Zw")},
       {}},
      {"both, and a second backup's",
       true,
       {kLeftoverSession + QStringLiteral("~.Ab12Cd"), kLeftoverSession + QStringLiteral("~.Qq77Rr"),
        kLeftoverSession + QStringLiteral(".window.Xy34Zw")},
       {kLeftoverSession + QStringLiteral(".window.Xy34Zw"), kLeftoverSession + QStringLiteral("~.Ab12Cd"),
        kLeftoverSession + QStringLiteral("~.Qq77Rr")},
       {}},
      {"a beside save's window size",
       true,
       {kLeftoverSession + QStringLiteral(".1.window.Mm00Nn")},
       {kLeftoverSession + QStringLiteral(".1.window.Mm00Nn")},
       {}},
      {"a first save of the session, all there is of it",
       false,
       {kLeftoverSession + QStringLiteral(".Fs9sT1")},
       {},
       kLeftoverSession + QStringLiteral(" (unfinished save)")},
      {"nothing", true, {}, {}, {}},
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

    HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
    ASSERT_TRUE(run.running()) << run.said();
    run.signal(SIGTERM);
    ASSERT_EQ(run.ended(), 0) << run.said();

    const QString output = run.output();
    QStringList paths;
    for (const QString& name : c.removed)
      paths << dir.filePath(name);
    const QString removedLine =
        QStringLiteral("Removed what saves of the session %1 left when their run was killed, which holds nothing the "
                       "session lacks: %2.")
            .arg(file, paths.join(QStringLiteral(", ")));
    EXPECT_EQ(output.count(QStringLiteral("Removed what saves of the session")), c.removed.isEmpty() ? 0 : 1)
        << run.said();
    if (!c.removed.isEmpty()) {
      EXPECT_TRUE(output.contains(removedLine)) << run.said();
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
    expected.sort();
    EXPECT_EQ(leftoverFolderNames(dir.path()), expected) << run.said();
  }
}
