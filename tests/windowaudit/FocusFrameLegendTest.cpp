// The focus frame of the windows' keys stands clear of their legends: in the master dock, the
// first strip of the mixer, the meter window (its PEAK HOLD key) and the effect editor, every key
// the Tab key gives the focus to changes no pixel of its legend nor any pixel side by side with
// one, and still shows the focus in its frame round the rest of the key.
#include "TAuditWording.h"
#include "TContrast.h"
#include "TFocusMarks.h"
#include "TOnlineEditor.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include <QApplication>
#include <QDockWidget>
#include <QHash>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_WindowAudit::OnlineEditor;

// A legend pixel differs from the key's face so that an eye tells them apart.
constexpr double kLegendContrast = 1.5;

// The corners of a key, where its rounded rim shades the face.
bool inCorner(const QImage& key, int x, int y)
{
  return (x < 2 || x >= key.width() - 2) && (y < 2 || y >= key.height() - 2);
}

// The legend of a key's picture: inside its outer rim and off its rounded corners, the pixels that
// stand apart from the face (the commonest colour there).
QList<QPoint> legendPixelsOf(const QImage& key)
{
  const QImage image = key.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 1; y < image.height() - 1; ++y)
    for (int x = 1; x < image.width() - 1; ++x)
      ++counts[image.pixel(x, y)];
  QRgb face = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      face = it.key();
    }
  QList<QPoint> legend;
  for (int y = 1; y < image.height() - 1; ++y)
    for (int x = 1; x < image.width() - 1; ++x)
      if (!inCorner(image, x, y) && NS_WindowAudit::contrastRatio(image.pixel(x, y), face) >= kLegendContrast)
        legend << QPoint(x, y);
  return legend;
}

// The pixels the focus changed that lie on the legend or beside it, by a side.
int touchingPixels(const QImage& unfocused, const QImage& focused)
{
  const QImage a = unfocused.convertToFormat(QImage::Format_RGB32);
  const QImage b = focused.convertToFormat(QImage::Format_RGB32);
  if (a.size() != b.size())
    return -1;
  int touching = 0;
  for (const QPoint& p : legendPixelsOf(a))
    for (const QPoint& step : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
      const QPoint q = p + step;
      if (a.rect().contains(q) && a.pixel(q) != b.pixel(q))
        ++touching;
    }
  return touching;
}

QWidget* frameOfWindow(QWidget* opened)
{
  for (QWidget* up = opened; up; up = up->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(up) || qobject_cast<QDockWidget*>(up))
      return up;
  return opened->window();
}

// Walks the Tab key from the window's own focus through at most `keys` keys, each compared with
// its picture once the focus has gone on.
QStringList framesTouchingLegends(QWidget* window, const QString& name, int keys)
{
  QStringList failures;
  QWidget* focused = nullptr;
  QImage withFocus;
  QList<QWidget*> walked;
  for (int step = 0; step <= keys; ++step) {
    QWidget* from = QApplication::focusWidget();
    if (!from)
      break;
    QTest::keyClick(from, Qt::Key_Tab);
    settleEvents();
    QWidget* to = QApplication::focusWidget();
    if (focused && to == focused) {
      // The window's one key: its picture with the focus taken away.
      focused->clearFocus();
      settleEvents();
    }
    if (focused) {
      const QImage without = focused->grab().toImage();
      const int touching = touchingPixels(without, withFocus);
      const int mark = NS_WindowAudit::focusMarkPixels(without, withFocus);
      if (touching != 0)
        failures << QStringLiteral("%1: %2: the focus frame changes %3 pixels on its legend or beside it")
                        .arg(name, NS_WindowAudit::pathOf(focused, window))
                        .arg(touching);
      if (mark < NS_WindowAudit::kLeastFocusMark)
        failures << QStringLiteral("%1: %2: the focus frame has %3 pixels left to show the focus")
                        .arg(name, NS_WindowAudit::pathOf(focused, window))
                        .arg(mark);
    }
    if (!to || walked.contains(to) || !window->isAncestorOf(to))
      break;
    walked << to;
    focused = to;
    withFocus = to->grab().toImage();
  }
  return failures;
}

}  // namespace

TEST(FocusFrameLegend, TheFocusFrameOfAKeyStandsClearOfItsLegend)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  const struct {
    const char* name;
    std::function<QWidget*()> open;
    int keys;  // the keys walked
  } windows[] = {
      {"master dock", [&] { return server.editor_stereo_helper(-1); }, 3},
      {"mixer", [&] { return server.editor_mixer_helper(-1, nullptr); }, 11},
      {"meter window", [&] { return server.editor_meterWindow_helper(-1); }, 12},
      {"effect editor", [&] { return server.open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0); }, 12},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    QPointer<QWidget> opened = w.open();
    ASSERT_TRUE(opened);
    settleEvents();
    QWidget* top = opened->window();
    top->show();
    top->activateWindow();
    ASSERT_TRUE(runUntil([top] { return top->isActiveWindow(); }));
    opened->setFocus(Qt::OtherFocusReason);
    settleEvents();
    for (const QString& failure : framesTouchingLegends(frameOfWindow(opened), QString::fromLatin1(w.name), w.keys))
      ADD_FAILURE() << failure.toStdString();
    server.window_closeAll(0);
    EditorWorkspace::flushDeletes();
  }
}
