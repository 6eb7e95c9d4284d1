// The mixer's row of fader values, online with the simulator: with every strip's fader where its
// value text is widest, each value stands apart from the next by at least a blank character of the
// values' font, wider than the blank between the letters of one value, so that the row reads as
// sixteen values and not as one run.
#include "TOnlineEditor.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include "KernelLayer/values/data/FaderLevelTextData.h"
#include "Widgets/CLabelDisplay.h"
#include "memAPI2/MemParamNumbers.h"

#include <QFontMetrics>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using NS_WindowAudit::OnlineEditor;

constexpr int kStrips = 16;

// The columns of the display, in the coordinates of the widget given, that its text lights: those
// holding a pixel nearer the display's text colour than its face colour (the dot fonts are drawn
// without smoothing).
struct TLitSpan {
  int left = 0;
  int right = -1;
  int widestInnerBlank = 0;
};

int colourGap(QRgb a, QRgb b)
{
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

TLitSpan litSpanOf(QWidget* display, const QWidget* in)
{
  const QImage image = display->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ink = display->palette().color(display->foregroundRole()).rgb();
  const QRgb face = display->palette().color(display->backgroundRole()).rgb();
  QList<bool> lit(image.width(), false);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height() && !lit[x]; ++y)
      lit[x] = colourGap(image.pixel(x, y), ink) < colourGap(image.pixel(x, y), face);
  TLitSpan span;
  const int first = int(lit.indexOf(true));
  const int last = int(lit.lastIndexOf(true));
  if (first < 0)
    return span;
  int blank = 0;
  for (int x = first; x <= last; ++x) {
    blank = lit[x] ? 0 : blank + 1;
    span.widestInnerBlank = qMax(span.widestInnerBlank, blank);
  }
  const int offset = display->mapTo(in, QPoint(0, 0)).x();
  span.left = offset + first;
  span.right = offset + last;
  return span;
}

}  // namespace

TEST(MixerValueRow, EachFaderValueStandsApartFromTheNext)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  QPointer<QWidget> mixer = server.editor_mixer_helper(-1, nullptr);
  ASSERT_TRUE(mixer);
  settleEvents();
  QList<CLabelDisplay*> displays;
  for (int strip = 0; strip < kStrips; ++strip) {
    const QWidget* stripWidget = mixer->findChild<QWidget*>(QStringLiteral("ChannelStrip%1").arg(strip));
    auto* display = stripWidget ? stripWidget->findChild<CLabelDisplay*>(QStringLiteral("fader_display")) : nullptr;
    ASSERT_NE(display, nullptr) << "strip " << strip;
    displays << display;
  }
  // The fader position whose level text is widest in the values' font (the strips show the input
  // channels, the input faders' law).
  const QFontMetrics metrics(displays.first()->font());
  int widest = 1;
  for (int position = 1; position < kFaderLevelTextCount; ++position)
    if (metrics.horizontalAdvance(QString::fromLatin1(kFaderLevelTexts10dB[position])) >
        metrics.horizontalAdvance(QString::fromLatin1(kFaderLevelTexts10dB[widest])))
      widest = position;
  const QString widestText = QString::fromLatin1(kFaderLevelTexts10dB[widest]);
  for (int strip = 0; strip < kStrips; ++strip)
    server.setIndParam(Elem::kInputFader, Param::kInputFader::kFader, quint16(strip), long(widest),
                       TServerValues::dirtyAllFlags(), kPostToDevice);
  ASSERT_TRUE(runUntil([&] {
    for (const CLabelDisplay* d : displays)
      if (!widestText.startsWith(d->text()) || d->text().isEmpty())
        return false;
    return true;
  })) << "the faders never showed "
      << widestText.toStdString() << "; the first shows " << displays.first()->text().toStdString();
  settleEvents();
  QWidget* row = mixer->window();
  const int blank = metrics.horizontalAdvance(QLatin1Char('0'));
  for (int strip = 0; strip + 1 < kStrips; ++strip) {
    const TLitSpan a = litSpanOf(displays[strip], row);
    const TLitSpan b = litSpanOf(displays[strip + 1], row);
    ASSERT_LE(a.left, a.right) << "strip " << strip << " shows no value";
    const int apart = b.left - a.right - 1;
    EXPECT_GE(apart, blank) << "strips " << strip << " and " << strip + 1 << " showing \""
                            << displays[strip]->text().toStdString() << "\" stand " << apart << " px apart";
    EXPECT_GT(apart, 2 * qMax(a.widestInnerBlank, b.widestInnerBlank))
        << "strips " << strip << " and " << strip + 1 << ": the values stand as close as their letters";
  }
  server.window_closeAll(0);
  EditorWorkspace::flushDeletes();
}
