/*
 * Puts a sub-window's frame through its inactive and then its active state and measures the title
 * in each. Each pass pairs a picture of the frame, which gives the colours, with a recording of
 * its drawing, which gives the letters' coverage, both in the frame's coordinates.
 */
#include "TTitleContrast.h"

#include "TContrast.h"
#include "TTextContrast.h"
#include "TWidgetDrawing.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace NS_WindowAudit {
namespace {

void settle()
{
  // Handling one event can post others, which a single pass may leave waiting.
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

// The title's texts as the frame draws them in its present state.
QStringList titleFailures(QMdiSubWindow* frame, const QString& windowName, const QString& state)
{
  QStringList failures;
  frame->repaint();
  const QImage shot = shotOf(frame);
  for (const TTextRecorder::TText& t : drawingOf(frame).texts) {
    if (t.text.trimmed().isEmpty() || t.ink.isNull())
      continue;
    TShownText text;
    text.text = t.text;
    text.ink = t.ink;
    // A null clip means unclipped: intersecting with it would give an empty region, and the title
    // would go unmeasured.
    text.shown = QRegion((t.clip.isNull() ? t.ink : t.ink.intersected(t.clip)).toAlignedRect());
    text.coverage = t.coverage;
    // The coverage starts at the corner of the whole ink: with 5 pixels clipped off the left, the
    // clipped corner would shift every lookup by 5.
    text.coverageAt = t.ink.topLeft().toPoint();
    const TTextColours colours = coloursOf(shot, text);
    if (!colours.measured)
      continue;
    const double ratio = contrastRatio(colours.text, colours.background);
    if (ratio < kLeastContrast)
      failures << QStringLiteral("%1: the title \"%2\" of the %3 window shows %4 on %5, a contrast of %6:1, below %7:1")
                      .arg(windowName, t.text, state, colourText(colours.text), colourText(colours.background))
                      .arg(ratio, 0, 'f', 2)
                      .arg(kLeastContrast, 0, 'f', 1);
  }
  return failures;
}

}  // namespace

QStringList auditTitle(QWidget* window, const QString& windowName)
{
  auto* frame = qobject_cast<QMdiSubWindow*>(window ? window->parentWidget() : nullptr);
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  if (!area)
    return {};
  QStringList failures;
  area->setActiveSubWindow(nullptr);
  settle();
  failures << titleFailures(frame, windowName, QStringLiteral("inactive"));
  area->setActiveSubWindow(frame);
  settle();
  failures << titleFailures(frame, windowName, QStringLiteral("active"));
  return failures;
}

}  // namespace NS_WindowAudit
