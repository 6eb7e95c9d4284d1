// The check of every save's steps (support/SaveStepsSeen.h) sees what a step touched, not what it
// says it did: steps taken by hand as a faulty save would take them (another descriptor synced
// than the temporary file's, standard input's among them; no folder synced after the rename; the
// rename before the sync) are each found wrong, and the steps of a right save are not.
#include "platform/files/SaveSteps.h"

#include "support/SaveStepsSeen.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The descriptors of a save taken by hand: its temporary file, and another file of the folder.
struct HandSave {
  QString file;
  QString temporary;
  int handle = -1;
  int other = -1;
};

bool steps(const HandSave& save, int synced, bool renameFirst, bool folder)
{
  QString failure;
  const auto drain = [] { return true; };
  if (!SaveSteps::written(save.handle, drain, save.temporary, save.file))
    return false;
  if (renameFirst && !SaveSteps::renamed(save.temporary, save.file, &failure))
    return false;
  if (!SaveSteps::synced(synced, save.temporary, save.file, &failure))
    return false;
  if (!renameFirst && !SaveSteps::renamed(save.temporary, save.file, &failure))
    return false;
  return !folder || SaveSteps::folderSynced(save.temporary, save.file, &failure);
}

}  // namespace

TEST(SaveStepsCheck, AStepOnAnotherFileOrAStepLeftOutIsFoundWrong)
{
  const struct {
    const char* what;
    std::function<bool(const HandSave&)> take;
    const char* found;  // what the check says is wrong; empty: nothing
  } cases[] = {
      {"the steps of a right save", [](const HandSave& s) { return steps(s, s.handle, false, true); }, ""},
      {"standard input synced in place of the temporary file",
       [](const HandSave& s) { return steps(s, STDIN_FILENO, false, true); }, "is another than the one renamed"},
      {"another file of the folder synced", [](const HandSave& s) { return steps(s, s.other, false, true); },
       "the file synced is another than the one renamed"},
      {"no folder synced after the rename", [](const HandSave& s) { return steps(s, s.handle, false, false); },
       "its folder was not synced after the rename"},
      {"renamed before it was synced", [](const HandSave& s) { return steps(s, s.handle, true, true); },
       "it was replaced before its bytes were written and synced"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HandSave save;
    save.file = dir.filePath(QStringLiteral("Live.VKQ"));
    save.temporary = dir.filePath(QStringLiteral("Live.VKQ.tovra4k-save-Abc123.tmp"));
    put(save.file, "old");
    const QString otherFile = dir.filePath(QStringLiteral("notes.txt"));
    put(otherFile, "the user's notes");
    save.handle = ::open(QFile::encodeName(save.temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    save.other = ::open(QFile::encodeName(otherFile).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(save.handle, 0);
    ASSERT_GE(save.other, 0);
    ASSERT_EQ(::write(save.handle, "new", 3), 3);
    QString problems;
    {
      const SaveStepsSeen seen;
      EXPECT_TRUE(c.take(save));
      problems = seen.problemsOf(save.file);
    }
    ::close(save.handle);
    ::close(save.other);
    if (*c.found == '\0')
      EXPECT_EQ(problems.toStdString(), "");
    else
      EXPECT_TRUE(problems.contains(QLatin1String(c.found))) << problems.toStdString();
  }
}
