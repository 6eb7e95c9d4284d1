// The host's window and every dialog and box of the editor over it carry one icon on the display
// (_NET_WM_ICON, what a task bar and a title bar show) and one class (WM_CLASS).
#include "x11/EditorDialogs.h"
#include "x11/HostOnDisplay.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace {

// The window's _NET_WM_ICON: width, height and pixels of each size, one after the other.
std::vector<unsigned long> iconOf(Display* display, Window window)
{
  std::vector<unsigned long> cardinals;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length asked for counts 32-bit units, so up to 16 MiB of icon is read in one call. Xlib
  // hands back format 32 data as an array of long, 8 bytes each on a 64-bit system, which is why
  // the items are read as unsigned long and not as a 32-bit type.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1L << 22, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    cardinals.assign(items, items + count);
  }
  if (data)
    XFree(data);
  return cardinals;
}

// The pixels of one size of an icon; empty when the icon has no picture of that size.
std::vector<unsigned long> pictureOf(const std::vector<unsigned long>& icon, unsigned long size)
{
  // Each step jumps from one size's header to the next: a 16 x 16 picture at 0 takes 2 + 256
  // entries, so the next header is at 258.
  for (size_t at = 0; at + 2 <= icon.size();) {
    const unsigned long width = icon[at], height = icon[at + 1];
    const size_t end = at + 2 + width * height;
    // A picture that claims more pixels than the property holds ends the walk, so the copy below
    // stays inside the vector.
    if (end > icon.size())
      break;
    if (width == size && height == size)
      return std::vector<unsigned long>(icon.begin() + long(at + 2), icon.begin() + long(end));
    at = end;
  }
  return {};
}

// The two strings of WM_CLASS joined as "name/class", so that one comparison covers both; empty
// when the window has none.
std::string classOf(Display* display, Window window)
{
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint))
    return {};
  const std::string both =
      std::string(hint.res_name ? hint.res_name : "") + "/" + (hint.res_class ? hint.res_class : "");
  XFree(hint.res_name);
  XFree(hint.res_class);
  return both;
}

}  // namespace

TEST(WindowIcon, TheHostWindowAndEveryDialogOverItCarryTheSameIconAndClass)
{
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  for (const EditorDialog& dialog : editorDialogs()) {
    SCOPED_TRACE(dialog.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Filled while the host runs and compared after it has ended, as its windows go with it.
    std::vector<unsigned long> hostIcon, dialogIcon;
    std::string hostClass, dialogClass;
    const HostOnDisplay::Outcome out =
        HostOnDisplay::run(dialog.environment, HostOnDisplay::Shown::Dialog, dir.filePath(QStringLiteral("s.session")),
                           [&](const DisplayWindows& windows, Window hostWindow, QProcess& host) {
                             hostIcon = iconOf(display, hostWindow);
                             hostClass = classOf(display, hostWindow);
                             dialogIcon = iconOf(display, windows.dialogOver(hostWindow));
                             dialogClass = classOf(display, windows.dialogOver(hostWindow));
                             // SIGTERM on X11 platforms: the exit code 0 expected below needs the
                             // host to catch it and leave its main loop in order.
                             host.terminate();
                           });
    const std::string output = out.output.toStdString();
    ASSERT_TRUE(out.shown) << output;
    EXPECT_EQ(hostClass, "tovra4k-host/Mixorra2");
    EXPECT_EQ(dialogClass, hostClass) << "a task bar groups the dialog with the host window";
    ASSERT_FALSE(hostIcon.empty()) << "the host window has no icon";
    ASSERT_FALSE(dialogIcon.empty()) << "the dialog has no icon";
    for (const unsigned long size : {16ul, 32ul, 64ul}) {
      const std::vector<unsigned long> host = pictureOf(hostIcon, size);
      // The count (256 for size 16) is checked before the pictures are compared: two missing
      // pictures would both be empty and pass as equal.
      ASSERT_EQ(host.size(), size * size) << size;
      EXPECT_EQ(host, pictureOf(dialogIcon, size)) << "one icon, " << size << " x " << size;
    }
    EXPECT_EQ(out.exitCode, 0) << output;
  }
  XCloseDisplay(display);
}
