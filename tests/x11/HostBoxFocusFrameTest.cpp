// The host's box at its start, as the display shows it: its OK, which holds the keyboard focus,
// framed along its edge in the accent, two pixels wide, as the editor's boxes frame theirs, and no
// second mark of nearly the accent's orange beside it (the default button's mark reads apart).
// The toolkit's and the test library's headers before the X11 headers, whose macros (Status,
// None) break them.
#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "session/THostDeviceMemory.h"
#include "support/HostProgram.h"
#include "x11/DisplayWindows.h"
#include "x11/HostOnDisplay.h"

#include <X11/keysym.h>

#include <string>

namespace {

constexpr QRgb kAccent = 0xf0a030;
// A frame two pixels wide round an OK of 60 by 20 pixels at least.
constexpr int kLeastFramePixels = 2 * 2 * (60 + 20) - 16;
// Antialiased edges of a mark of another colour give a few such pixels at most.
constexpr int kMostNearAccent = 20;

// The pixels of the box's picture (32 bits a pixel, blue first) that are the accent, and those of
// nearly its orange that are not it.
struct Oranges {
  int accent = 0;
  int nearAccent = 0;
};

Oranges orangesOf(const std::string& picture)
{
  Oranges o;
  const QColor accent = QColor::fromRgb(kAccent);
  for (size_t i = 0; i + 3 < picture.size(); i += 4) {
    const QRgb rgb = qRgb(uchar(picture[i + 2]), uchar(picture[i + 1]), uchar(picture[i]));
    if ((rgb & 0xffffff) == kAccent) {
      ++o.accent;
      continue;
    }
    const QColor c = QColor::fromRgb(rgb);
    if (qAbs(c.hslHue() - accent.hslHue()) <= 12 && c.hslSaturation() > 150 &&
        qAbs(c.lightness() - accent.lightness()) <= 40)
      ++o.nearAccent;
  }
  return o;
}

}  // namespace

TEST(HostBoxFocusFrame, TheHostsBoxFramesItsFocusedOkInTheAccent)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString session = dir.filePath(QStringLiteral("s.session"));
  // A device memory the built-in device cannot use: the host says so in a box at its start.
  QFile device(THostDeviceMemory::fileFor(session));
  ASSERT_TRUE(device.open(QIODevice::WriteOnly));
  ASSERT_EQ(device.write(QByteArray(64, 'x')), 64);
  device.close();
  Oranges seen;
  std::string place;
  const HostOnDisplay::Outcome outcome = HostOnDisplay::run(
      {}, HostOnDisplay::Shown::Dialog, session, [&](const DisplayWindows& display, Window host, QProcess& process) {
        const Window box = display.dialogOver(host);
        const XRectangle r = display.onScreen(box);
        place = std::to_string(r.width) + "x" + std::to_string(r.height);
        // Until the box is drawn with its frame, or the bound passes.
        QElapsedTimer bound;
        bound.start();
        while (bound.elapsed() < HostOnDisplay::kBoundMs) {
          seen = orangesOf(display.pixels(box, r.x, r.y, r.width, r.height));
          if (seen.accent >= kLeastFramePixels)
            break;
          process.waitForReadyRead(20);
        }
        display.type(box, XK_Return, 0);
        display.closeBox(host);
      });
  ASSERT_TRUE(outcome.shown) << "the host's box never came up\n" << outcome.output.constData();
  EXPECT_GE(seen.accent, kLeastFramePixels) << "the " << place << " box shows the focus frame in too few pixels";
  EXPECT_LE(seen.nearAccent, kMostNearAccent) << "a second mark of nearly the accent's orange";
  EXPECT_TRUE(outcome.ended) << outcome.output.constData();
}
