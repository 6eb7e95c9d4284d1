// The display connection of the editor's own windows broken (another program kills the client of
// the editor's page or of one of its dialogs, which are the toolkit's, on a connection of their
// own): the toolkit ends the host, and the host saves its session first, says so, and leaves no
// lock behind.
#include "x11/EditorDialogs.h"
#include "x11/HostOnDisplay.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

TEST(EditorDisplayLost, TheSessionIsSavedBeforeTheToolkitEndsTheHost)
{
  const struct {
    const char* what;
    QStringList environment;
    HostOnDisplay::Shown shown;
  } cases[] = {
      {"the editor's page", {}, HostOnDisplay::Shown::Page},
      {"the About box", editorDialogs().front().environment, HostOnDisplay::Shown::Dialog},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString session = dir.filePath(QStringLiteral("studio.session"));
    const HostOnDisplay::Shown shown = c.shown;
    const HostOnDisplay::Outcome out = HostOnDisplay::run(
        c.environment, c.shown, session, [shown](const DisplayWindows& display, Window hostWindow, QProcess&) {
          display.killClient(shown == HostOnDisplay::Shown::Dialog ? display.dialogOver(hostWindow)
                                                                   : display.embeddedIn(hostWindow));
        });
    const std::string output = out.output.toStdString();
    ASSERT_TRUE(out.shown) << "the host's window did not show what was awaited\n" << output;
    EXPECT_TRUE(out.ended) << "the host did not end\n" << output;
    EXPECT_EQ(out.status, QProcess::NormalExit) << output;
    EXPECT_EQ(out.exitCode, 1) << output;
    EXPECT_TRUE(out.output.contains("tovra4k-host: the display connection of the editor's windows broke: the host "
                                    "saves its session and ends\n"))
        << output;
    EXPECT_FALSE(out.output.contains("was not saved")) << output;
    QFile file(session);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the session was not saved\n" << output;
    EXPECT_GT(file.size(), 100);
    EXPECT_FALSE(QFile::exists(session + QStringLiteral(".lock"))) << "the lock is let go";
  }
}
