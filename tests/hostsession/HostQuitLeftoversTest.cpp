// What a save of another run, killed while this run ran, left beside the files this run saves at its
// quit (the session, its backup, its window size, its built-in device's memory, the state folder's
// memory): the start's clearing cannot have seen it, so the quit's save of each file removes it, as
// every save clears its own file's, and says so in the start's sentence, naming each file once. A
// user's file of another name and a link at a leftover's name stay as they are and are named
// nowhere.
#include "support/HostProcess.h"
#include "support/LeftoverSentences.h"
#include "support/SessionOfARun.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

const QString kQuitSession = QStringLiteral("studio.session");

std::string quitFolderNames(const QString& folder)
{
  return QDir(folder)
      .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
      .join(QLatin1Char(' '))
      .toStdString();
}

QString quitTemporary(const QString& name, const char* letters)
{
  return name + QStringLiteral(".tovra4k-save-") + QLatin1String(letters) + QStringLiteral(".tmp");
}

// What stands beside a file this run saves, put there while the run runs.
enum class Beside {
  Leftover,  // a temporary file of the program's own form of that file, which no run holds
  UsersFile,  // a file of the user's of another name
  Link,  // a link at a name of the temporary files' form, to a file of the user's
};

const char* besideName(Beside beside)
{
  switch (beside) {
  case Beside::Leftover:
    return "a leftover of its own form";
  case Beside::UsersFile:
    return "a user's file of another name";
  case Beside::Link:
    return "a link at a leftover's name";
  }
  return "";
}

// One file the quit saves: its name, the name of its leftover in this table, the user's file of
// another name beside it, and which of the quit's lines says what its save removed (saves that say
// in one line are given the same line).
struct QuitFile {
  const char* what;
  QString name;
  const char* letters;
  QString usersName;
  int line;
};

// Puts what stands beside each file; the names that stay.
QStringList putBeside(const QString& folder, const QList<QuitFile>& files, Beside beside)
{
  QStringList staying;
  for (const QuitFile& file : files) {
    const QString at = beside == Beside::UsersFile ? file.usersName : quitTemporary(file.name, file.letters);
    const QString path = QDir(folder).filePath(at);
    if (beside == Beside::Link)
      EXPECT_TRUE(QFile::link(QDir(folder).filePath(QStringLiteral("notes.txt")), path)) << at.toStdString();
    else
      put(path, "what stands at " + at.toUtf8());
    if (beside != Beside::Leftover)
      staying << at;
  }
  return staying;
}

// Checks what stayed beside the files: byte for byte, a link as a link.
void expectStayed(const QString& folder, const QStringList& staying, Beside beside)
{
  for (const QString& name : staying) {
    const QString path = QDir(folder).filePath(name);
    if (beside == Beside::Link) {
      EXPECT_TRUE(QFileInfo(path).isSymLink()) << name.toStdString();
    } else {
      EXPECT_EQ(contents(path), "what stands at " + name.toUtf8()) << name.toStdString();
    }
  }
}

// The lines the quit says for what it removed, in the order of the files' lines.
QStringList expectedLines(const QString& kind, const QString& file, const QString& folder, const QList<QuitFile>& files,
                          Beside beside)
{
  QStringList lines;
  if (beside != Beside::Leftover)
    return lines;
  QList<QStringList> removed;
  for (const QuitFile& quit : files) {
    while (removed.size() <= quit.line)
      removed.append(QStringList());
    removed[quit.line] << QDir(folder).filePath(quitTemporary(quit.name, quit.letters));
  }
  for (const QStringList& names : removed)
    lines << removedTemporariesSaid(kind, file, names);
  return lines;
}

void expectSaid(const QString& output, const QStringList& lines)
{
  EXPECT_EQ(output.count(QStringLiteral("Removed the")), lines.size()) << output.toStdString();
  qsizetype from = 0;
  for (const QString& line : lines) {
    const qsizetype at = output.indexOf(line, from);
    EXPECT_GE(at, from) << "said, in this order: " << line.toStdString() << "\n" << output.toStdString();
    from = at < 0 ? from : at + line.size();
  }
  EXPECT_FALSE(output.contains(QStringLiteral("unfinished save"))) << output.toStdString();
}

}  // namespace

TEST(HostQuitLeftovers, TheQuitsSavesRemoveWhatAKilledSaveLeftWhileTheRunRanAndSayEachOnce)
{
  // A session and its built-in device's memory, as a run that quit left them.
  QByteArray memory;
  const QByteArray session = sessionOfARun(&memory);
  ASSERT_GT(session.size(), 100);
  ASSERT_GT(memory.size(), 100);

  // The session's saves (of the file, then of its backup) say in one line; the window size's and
  // the memory's each in their own. The window size was not kept before: what a killed save left of
  // a record made again at each quit is removed, never kept as the only copy of it.
  const QList<QuitFile> files{
      {"the session", kQuitSession, "Ss00Ss", kQuitSession + QStringLiteral(".take01"), 0},
      {"its backup", kQuitSession + QStringLiteral("~"), "Bk00Bk", kQuitSession + QStringLiteral("~.before"), 0},
      {"its window size, none kept before", kQuitSession + QStringLiteral(".window"), "Wn00Wn",
       kQuitSession + QStringLiteral(".window.mynote"), 1},
      {"its built-in device's memory", kQuitSession + QStringLiteral(".device"), "Dv00Dv",
       kQuitSession + QStringLiteral(".device.backup"), 2},
  };
  for (const Beside beside : {Beside::Leftover, Beside::UsersFile, Beside::Link}) {
    SCOPED_TRACE(besideName(beside));
    QTemporaryDir dir;
    const QString file = dir.filePath(kQuitSession);
    put(file, session);
    put(file + QStringLiteral(".device"), memory);
    put(dir.filePath(QStringLiteral("notes.txt")), "the user's notes");
    HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
    ASSERT_TRUE(run.running()) << run.said();
    const QStringList staying = putBeside(dir.path(), files, beside);
    run.signal(SIGTERM);
    ASSERT_EQ(run.ended(), 0) << run.said();

    expectSaid(run.output(), expectedLines(QStringLiteral("session"), file, dir.path(), files, beside));
    expectStayed(dir.path(), staying, beside);
    QStringList expected = staying;
    expected << kQuitSession << kQuitSession + QStringLiteral("~") << kQuitSession + QStringLiteral(".window")
             << kQuitSession + QStringLiteral(".device") << QStringLiteral("notes.txt");
    expected.sort();
    EXPECT_EQ(quitFolderNames(dir.path()), expected.join(QLatin1Char(' ')).toStdString()) << run.said();
    EXPECT_EQ(contents(file + QStringLiteral("~")), session) << "the session before the quit is its backup";
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("notes.txt"))), QByteArray("the user's notes"));
  }

  // A run without a session keeps the memory in the state folder, and says it as the memory's.
  const QList<QuitFile> state{{"the state folder's memory", QStringLiteral("simulator.device"), "Sd00Sd",
                               QStringLiteral("simulator.device.backup"), 0}};
  for (const Beside beside : {Beside::Leftover, Beside::UsersFile, Beside::Link}) {
    SCOPED_TRACE(besideName(beside));
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("tovra4k"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString memoryFile = folder + QStringLiteral("/simulator.device");
    put(memoryFile, memory);
    put(folder + QStringLiteral("/notes.txt"), "the user's notes");
    HostProcess run({{}, home.path(), {}, {}, {}});
    ASSERT_TRUE(run.running()) << run.said();
    const QStringList staying = putBeside(folder, state, beside);
    run.signal(SIGTERM);
    ASSERT_EQ(run.ended(), 0) << run.said();

    expectSaid(run.output(),
               expectedLines(QStringLiteral("built-in device's memory"), memoryFile, folder, state, beside));
    expectStayed(folder, staying, beside);
    QStringList expected = staying;
    expected << QStringLiteral("simulator.device") << QStringLiteral("notes.txt");
    expected.sort();
    EXPECT_EQ(quitFolderNames(folder), expected.join(QLatin1Char(' ')).toStdString()) << run.said();
  }
}
