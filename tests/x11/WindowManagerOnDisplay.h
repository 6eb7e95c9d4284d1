// A window manager (openbox) run on the test's display for as long as the object lives, and what
// any desktop's manager says of the windows it manages: their stacking order (the root's
// _NET_CLIENT_LIST_STACKING, the topmost last). Without a manager the server's own order of the
// root's children stands for it. Window ids are those of the clients' own windows either way.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace WindowManagerOnDisplay {

// The window's ancestors up to the root's child that holds it (the window itself first).
inline std::vector<Window> pathToTop(Display* display, Window window)
{
  std::vector<Window> path;
  while (window != None) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
      return {};
    if (children)
      XFree(children);
    if (window == root)
      return path;
    path.push_back(window);
    window = parent == root ? None : parent;
  }
  return path;
}

inline std::vector<Window> windowList(Display* display, Window window, const char* property)
{
  std::vector<Window> list;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False, XA_WINDOW, &type,
                         &format, &count, &after, &data) == Success &&
      data && type == XA_WINDOW && format == 32)
    list.assign(reinterpret_cast<Window*>(data), reinterpret_cast<Window*>(data) + count);
  if (data)
    XFree(data);
  return list;
}

inline int ignoreXError(Display*, XErrorEvent*)
{
  return 0;
}

// Whether a window manager runs on the display: it names its check window on the root, and the
// window names itself. A manager that ended leaves the root's name of a window that is gone.
inline bool managed(Display* display)
{
  const std::vector<Window> check = windowList(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
  if (check.empty())
    return false;
  XSync(display, False);
  int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(&ignoreXError);
  const std::vector<Window> own = windowList(display, check.front(), "_NET_SUPPORTING_WM_CHECK");
  XSync(display, False);
  XSetErrorHandler(previous);
  return !own.empty() && own.front() == check.front();
}

// Whether `upper` is stacked above `lower`: in the manager's stacking list, or without a manager
// in the server's order of the top-level windows that hold them.
inline bool stackedAbove(Display* display, Window upper, Window lower)
{
  std::vector<Window> order;
  if (managed(display)) {
    order = windowList(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING");
  } else {
    const std::vector<Window> upperPath = pathToTop(display, upper), lowerPath = pathToTop(display, lower);
    if (upperPath.empty() || lowerPath.empty())
      return false;
    upper = upperPath.back();
    lower = lowerPath.back();
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) && children)
      order.assign(children, children + count);
    if (children)
      XFree(children);
  }
  const auto at = [&](Window w) { return std::find(order.begin(), order.end(), w); };
  return at(upper) != order.end() && at(lower) != order.end() && at(upper) > at(lower);
}

// Whether the keyboard focus lies in the window (it, or a window inside it).
inline bool holdsFocus(Display* display, Window window)
{
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == None || focus == PointerRoot)
    return false;
  const std::vector<Window> path = pathToTop(display, focus);
  return std::find(path.begin(), path.end(), window) != path.end();
}

// The client windows of that title that are on screen (with `mappedOnly`; else those made as well),
// framed by a manager or not.
inline std::vector<Window> titled(Display* display, const std::string& title, bool mappedOnly = true)
{
  std::vector<Window> found;
  std::vector<Window> below{DefaultRootWindow(display)};
  // The root's children, and theirs: a manager's frame holds its client one or two levels down.
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<Window> next;
    for (Window w : below) {
      Window root = 0, parent = 0;
      Window* children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(display, w, &root, &parent, &children, &count))
        continue;
      for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            (mappedOnly && attributes.map_state != IsViewable))
          continue;
        next.push_back(children[i]);
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name && title == name)
          found.push_back(children[i]);
        if (name)
          XFree(name);
      }
      if (children)
        XFree(children);
    }
    below = next;
  }
  return found;
}

// Whether the window's state, as its client set it for the manager, holds the atom named.
inline bool hasState(Display* display, Window window, const char* state)
{
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool has = false;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type,
                         &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const Atom wanted = XInternAtom(display, state, False);
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    has = std::find(atoms, atoms + count, wanted) != atoms + count;
  }
  if (data)
    XFree(data);
  return has;
}

inline std::vector<Atom> rootProperties(Display* display)
{
  int count = 0;
  Atom* atoms = XListProperties(display, DefaultRootWindow(display), &count);
  std::vector<Atom> list(atoms, atoms + (atoms ? count : 0));
  if (atoms)
    XFree(atoms);
  return list;
}

// openbox on the display for the object's life, with folders of its own for what it writes; ended
// (and waited for) at the end, which gives its windows back to the root. What it named on the root
// (its check window, what it supports, its lists) is taken away after it, so that the programs the
// display runs next (the toolkit asks the root what a manager supports) see none.
class Openbox {
public:
  explicit Openbox(Display* display) : m_display(display), m_rootBefore(rootProperties(display))
  {
    if (!m_home.isValid())
      return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
      environment.insert(QLatin1String(name), m_home.path());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    const char* program = std::getenv("TOVRA_OPENBOX");
    m_process.start(QString::fromLocal8Bit(program ? program : "openbox"), {});
    if (!m_process.waitForStarted(30000))
      return;
    // It manages the display once it names its check window on the root.
    for (int i = 0; i < 600 && m_process.state() == QProcess::Running && !managed(m_display); ++i)
      m_process.waitForFinished(100);
    m_running = managed(m_display);
  }
  ~Openbox()
  {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.terminate();
      if (!m_process.waitForFinished(30000)) {
        m_process.kill();
        m_process.waitForFinished(30000);
      }
    }
    for (Atom property : rootProperties(m_display))
      if (std::find(m_rootBefore.begin(), m_rootBefore.end(), property) == m_rootBefore.end())
        XDeleteProperty(m_display, DefaultRootWindow(m_display), property);
    XSync(m_display, False);
  }
  Openbox(const Openbox&) = delete;
  Openbox& operator=(const Openbox&) = delete;

  bool running() const { return m_running; }
  QByteArray output() { return m_process.readAll(); }

private:
  Display* m_display;
  std::vector<Atom> m_rootBefore;
  QTemporaryDir m_home;
  QProcess m_process;
  bool m_running = false;
};

}  // namespace WindowManagerOnDisplay
