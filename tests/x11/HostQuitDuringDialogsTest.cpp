// The stand-in host program on an X display quits while one of the editor's dialogs or boxes is up
// over its window: by SIGTERM, by SIGINT and by its window's close box (the window manager's
// WM_DELETE_WINDOW), and by Ctrl+Q typed into the dialog, which holds the keyboard. The dialog is
// answered, the host ends with 0 and its session is saved.
#include "support/HostQuitKinds.h"
#include "x11/EditorDialogs.h"
#include "x11/HostOnDisplay.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <csignal>
#include <string>

namespace {

using QuitKind = HostQuitKind;

// How often Ctrl+Q is typed at most, and how long the host is given after each.
constexpr int kQuitKeyTries = 60;
constexpr int kQuitKeyWaitMs = 2000;

// Starts the host with its session in the file, waits for the dialog over its window, asks it to quit.
HostOnDisplay::Outcome quitWhileUp(const EditorDialog& dialog, QuitKind kind, const QString& session)
{
  return HostOnDisplay::run(dialog.environment, HostOnDisplay::Shown::Dialog, session,
                            [kind](const DisplayWindows& display, Window hostWindow, QProcess& host) {
                              switch (kind) {
                              case QuitKind::Terminate:
                                host.terminate();
                                break;
                              case QuitKind::Interrupt:
                                signalRunning(host, SIGINT);
                                break;
                              case QuitKind::WindowClose:
                                display.closeBox(hostWindow);
                                break;
                              case QuitKind::FileQuit:
                                // The menu is out of reach of the mouse while a modal dialog is up; its
                                // key, typed into the dialog, is not. A dialog just mapped may not hold
                                // the keyboard yet, so the key is typed again, as a user would, until
                                // the host ends.
                                for (int typed = 0; typed < kQuitKeyTries && host.state() == QProcess::Running;
                                     ++typed) {
                                  display.type(display.dialogOver(hostWindow), XK_q, ControlMask);
                                  host.waitForFinished(kQuitKeyWaitMs);
                                }
                                break;
                              }
                            });
}

}  // namespace

TEST(HostQuitDuringDialogs, EachQuitEndsTheHostAndSavesItsSessionWhileADialogIsUp)
{
  for (const QuitKind kind : {QuitKind::Terminate, QuitKind::Interrupt, QuitKind::WindowClose, QuitKind::FileQuit})
    for (const EditorDialog& dialog : editorDialogs()) {
      SCOPED_TRACE(std::string(dialog.what) + ", " + nameOf(kind));
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString session = dir.filePath(QStringLiteral("studio.session"));
      const HostOnDisplay::Outcome out = quitWhileUp(dialog, kind, session);
      const std::string output = out.output.toStdString();
      ASSERT_TRUE(out.shown) << "the dialog did not come up over the host's window\n" << output;
      EXPECT_TRUE(out.ended) << "the host did not end\n" << output;
      EXPECT_EQ(out.status, QProcess::NormalExit) << output;
      EXPECT_EQ(out.exitCode, 0) << output;
      EXPECT_TRUE(out.output.contains("main loop ended")) << output;
      QFile file(session);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the session was saved\n" << output;
      EXPECT_GT(file.size(), 100);
    }
}
