// The stand-in host program on an X display quits while one of the editor's dialogs or boxes is up
// over its window: by SIGTERM, by SIGINT and by its window's close box (the window manager's
// WM_DELETE_WINDOW). The dialog is answered, the host ends with 0 and its session is saved.
#include "support/HostQuitKinds.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

constexpr int kBoundMs = 120000;
constexpr const char* kHostTitle = "Mixorra 2 - Tovra4000";

QString hostProgram()
{
  return qEnvironmentVariable("TOVRA_BUILD_DIR") + QStringLiteral("/bin/tovra4k-host");
}

// The display's top-level windows as a window manager would see them (the virtual server runs none).
class DisplayWindows {
public:
  DisplayWindows() : m_display(XOpenDisplay(nullptr)) {}
  ~DisplayWindows()
  {
    if (m_display)
      XCloseDisplay(m_display);
  }
  DisplayWindows(const DisplayWindows&) = delete;
  DisplayWindows& operator=(const DisplayWindows&) = delete;

  bool open() const { return m_display != nullptr; }

  // The mapped top-level window of that title; 0 when there is none.
  Window titled(const char* title) const
  {
    for (Window w : mappedTopLevels())
      if (nameOf(w) == title)
        return w;
    return 0;
  }
  // A mapped dialog (not a popup) whose transient parent is the window; 0 when there is none.
  Window dialogOver(Window parent) const
  {
    for (Window w : mappedTopLevels()) {
      Window transientFor = 0;
      if (XGetTransientForHint(m_display, w, &transientFor) && transientFor == parent)
        return w;
    }
    return 0;
  }
  std::string nameOf(Window w) const
  {
    char* name = nullptr;
    std::string text;
    if (XFetchName(m_display, w, &name) && name)
      text = name;
    if (name)
      XFree(name);
    return text;
  }
  // What the window manager sends when the window's close box is clicked.
  void closeBox(Window w) const
  {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, w, False, NoEventMask, &event);
    XFlush(m_display);
  }

private:
  std::vector<Window> mappedTopLevels() const
  {
    std::vector<Window> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
      return found;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
          !attributes.override_redirect)
        found.push_back(children[i]);
    }
    if (children)
      XFree(children);
    return found;
  }

  Display* m_display;
};

using QuitKind = HostQuitKind;

struct Dialog {
  const char* what;
  // The environment that has the editor show it over the host's window once the page is up.
  QStringList environment;
};

struct Outcome {
  bool dialogUp = false;
  bool ended = false;
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  qint64 quitMs = -1;  // from the quit to the host's end
  QByteArray output;
};

// Starts the host with its session in dir, waits for the dialog over its window, asks it to quit.
Outcome quitWhileUp(const Dialog& dialog, QuitKind kind, const QString& session)
{
  Outcome out;
  DisplayWindows display;
  if (!display.open())
    return out;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : dialog.environment)
    environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(hostProgram(), {QStringLiteral("--session"), session});
  if (!host.waitForStarted(30000))
    return out;
  QElapsedTimer bound;
  bound.start();
  Window hostWindow = 0;
  // Waits on the host's output between looks at the display.
  while (host.state() == QProcess::Running && bound.elapsed() < kBoundMs) {
    if (!hostWindow && out.output.contains("main loop running"))
      hostWindow = display.titled(kHostTitle);
    if (hostWindow && display.dialogOver(hostWindow)) {
      out.dialogUp = true;
      break;
    }
    host.waitForReadyRead(20);
    out.output += host.readAll();
  }
  QElapsedTimer quit;
  quit.start();
  switch (kind) {
  case QuitKind::Terminate:
    host.terminate();
    break;
  case QuitKind::Interrupt:
    ::kill(pid_t(host.processId()), SIGINT);
    break;
  case QuitKind::WindowClose:
    if (hostWindow)
      display.closeBox(hostWindow);
    break;
  case QuitKind::FileQuit:
    break;  // the menu is out of reach while a modal dialog is up (the in-process test triggers it)
  }
  out.ended = host.waitForFinished(kBoundMs);
  out.quitMs = quit.elapsed();
  if (!out.ended) {
    host.kill();
    host.waitForFinished(30000);
  }
  out.output += host.readAll();
  out.exitCode = host.exitCode();
  out.status = host.exitStatus();
  return out;
}

}  // namespace

TEST(HostQuitDuringDialogs, EachQuitEndsTheHostAndSavesItsSessionWhileADialogIsUp)
{
  const Dialog dialogs[] = {
      {"the About box", {QStringLiteral("TOVRA_OPEN_DIALOG=doAbout")}},
      {"System Setup", {QStringLiteral("TOVRA_OPEN_DIALOG=askUser2systemSetup")}},
      {"Tovra Setup", {QStringLiteral("TOVRA_OPEN_DIALOG=askUser2consoleSetup")}},
      {"the synchronisation prompt", {QStringLiteral("TOVRA_OPEN_DIALOG=askUser2sync")}},
      {"the pairing dialog", {QStringLiteral("TOVRA_OPEN_DIALOG=doPairingDialog")}},
      {"the box of a library file that could not be read",
       {QStringLiteral("TOVRA_OPEN_EDITOR=8"), QStringLiteral("TOVRA_OPEN_LIBRARY_FILE=/nonexistent/studio.VKQ")}},
  };
  for (const QuitKind kind : {QuitKind::Terminate, QuitKind::Interrupt, QuitKind::WindowClose})
    for (const Dialog& dialog : dialogs) {
      SCOPED_TRACE(std::string(dialog.what) + ", " + nameOf(kind));
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString session = dir.filePath(QStringLiteral("studio.session"));
      const Outcome out = quitWhileUp(dialog, kind, session);
      const std::string output = out.output.toStdString();
      ASSERT_TRUE(out.dialogUp) << "the dialog did not come up over the host's window\n" << output;
      EXPECT_TRUE(out.ended) << "the host did not end\n" << output;
      EXPECT_EQ(out.status, QProcess::NormalExit) << output;
      EXPECT_EQ(out.exitCode, 0) << output;
      EXPECT_TRUE(out.output.contains("main loop ended")) << output;
      QFile file(session);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the session was saved\n" << output;
      EXPECT_GT(file.size(), 100);
    }
}
