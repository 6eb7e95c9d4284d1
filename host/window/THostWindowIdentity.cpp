/*
 * Sets the properties by which an X11 desktop names and pictures a window, by two routes.
 * useForToolkitWindows() prepares the values the toolkit reads for its own windows; apply() writes
 * the same two strings onto one existing window, then adds the icon that iconCardinals() flattens
 * into a list of words.
 */
#include "THostWindowIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

// The toolkit's native interface declares the X library's display type.
#include <QtGui/qguiapplication_platform.h>

namespace THostWindowIdentity {

std::vector<unsigned long> iconCardinals(const QIcon& icon)
{
  std::vector<unsigned long> cardinals;
  if (icon.isNull())
    return cardinals;
  for (const int size : kIconSizes) {
    // The pixmap can come back smaller than asked for, so scaling fixes the size; ARGB32 lets each
    // row be read as QRgb below.
    const QImage image =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32).scaled(size, size);
    if (image.isNull())
      continue;
    // Each picture adds 2 + width * height entries: 258 for size 16.
    cardinals.push_back(static_cast<unsigned long>(image.width()));
    cardinals.push_back(static_cast<unsigned long>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        cardinals.push_back(static_cast<unsigned long>(row[x]));
    }
  }
  return cardinals;
}

void useForToolkitWindows()
{
  qputenv("RESOURCE_NAME", kInstanceName);
  QCoreApplication::setApplicationName(QString::fromLatin1(kClassName));
}

bool apply(WindowRef window)
{
  if (!window || NativeWindowSystemInUse() != NativeWindowSystem::Display)
    return false;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display)
    return false;
  const Window id = Window(window);
  // The X library takes the class's two strings as writable ones; it only reads them.
  std::string instance = kInstanceName;
  std::string klass = kClassName;
  XClassHint hint{instance.data(), klass.data()};
  XSetClassHint(display, id, &hint);
  // Without an icon the list is empty and the window's icon property stays untouched.
  const std::vector<unsigned long> cardinals = iconCardinals(QGuiApplication::windowIcon());
  if (!cardinals.empty())
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(cardinals.data()), int(cardinals.size()));
  // The X library buffers requests; the flush sends them now.
  XFlush(display);
  return true;
}

}  // namespace THostWindowIdentity
