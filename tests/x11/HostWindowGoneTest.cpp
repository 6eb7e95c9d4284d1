// The stand-in host on an X display whose window another program takes away, with only the
// editor's page in it or with a dialog up over it: the window destroyed (what a window tool's
// "close" does), or the client that made it killed (its connection closed by the server, which
// takes every window of that connection). The host ends as at its window's close: a dialog is
// answered as Escape answers it and the session is saved. A destroyed window ends the host with 0;
// a killed connection with 1, and the host says why.
#include "x11/EditorDialogs.h"
#include "x11/HostOnDisplay.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Loss {
  const char* what;
  void (DisplayWindows::*take)(Window) const;
  int exitCode;
  const char* told;  // what the host says of it; nullptr: nothing of its own
};

const Loss kLosses[] = {
    {"the window destroyed by another program", &DisplayWindows::destroy, 0, nullptr},
    {"the window's client killed by another program", &DisplayWindows::killClient, 1,
     "the connection to the display broke"},
};

struct Scene {
  std::string what;
  QStringList environment;
  HostOnDisplay::Shown shown;
};

// The page alone, and each dialog up over it.
std::vector<Scene> scenes()
{
  std::vector<Scene> all = {{"the editor's page alone", {}, HostOnDisplay::Shown::Page}};
  for (const EditorDialog& dialog : editorDialogs())
    all.push_back({dialog.what, dialog.environment, HostOnDisplay::Shown::Dialog});
  return all;
}

}  // namespace

TEST(HostWindowGone, TheHostEndsAsAtItsWindowsCloseAndSavesItsSession)
{
  for (const Loss& loss : kLosses)
    for (const Scene& scene : scenes()) {
      SCOPED_TRACE(std::string(loss.what) + ", " + scene.what);
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString session = dir.filePath(QStringLiteral("studio.session"));
      const HostOnDisplay::Outcome out = HostOnDisplay::run(
          scene.environment, scene.shown, session,
          [&loss](const DisplayWindows& display, Window hostWindow, QProcess&) { (display.*loss.take)(hostWindow); });
      const std::string output = out.output.toStdString();
      ASSERT_TRUE(out.shown) << "the host's window did not show what was awaited\n" << output;
      EXPECT_TRUE(out.ended) << "the host did not end\n" << output;
      EXPECT_EQ(out.status, QProcess::NormalExit) << output;
      EXPECT_EQ(out.exitCode, loss.exitCode) << output;
      EXPECT_TRUE(out.output.contains("main loop ended")) << output;
      if (loss.told) {
        EXPECT_TRUE(out.output.contains(loss.told)) << output;
      }
      QFile file(session);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the session was not saved\n" << output;
      EXPECT_GT(file.size(), 100);
    }
}
