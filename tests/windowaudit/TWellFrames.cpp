#include "TWellFrames.h"

#include "TAuditWording.h"
#include "TPictureTexts.h"
#include "TWidgetDrawing.h"

#include <QWidget>

namespace NS_WindowAudit {
namespace {

// A well narrower or lower than this is a line.
constexpr int kLeastWell = 4;

struct TWell {
  QRect frame;  // the well with its frame lines, in the window's coordinates
  QString picture;
  int drawnBy;  // the index of the child that draws the picture
};

struct TArea {
  QRect area;  // what the child paints over, in the window's coordinates
  int child;
};

// The well's frame lines, not what lies inside them, meet the area: the area breaks the frame
// unless it covers the well whole.
bool breaksFrame(const QRect& area, const QRect& well)
{
  return area.intersects(well) && !well.adjusted(1, 1, -1, -1).contains(area) && !area.contains(well);
}

}  // namespace

QStringList auditWellFrames(const QWidget* window, const QString& windowName)
{
  TPictureTexts& pictures = TPictureTexts::instance();
  const QList<const QWidget*> children = shownChildren(window);
  QList<TWell> wells;
  QList<TArea> areas;
  for (int index = 0; index < children.size(); ++index) {
    const QWidget* child = children[index];
    const QPoint offset = child->mapTo(window, QPoint(0, 0));
    const QRect place(offset, child->size());
    for (const TTextRecorder::TPicture& picture : drawingOf(child).pictures) {
      // A cell of a strip shows only inside the child.
      const QRect area = picture.shown.translated(offset).toAlignedRect().intersected(place);
      if (!picture.picture.hasAlphaChannel() && !area.isEmpty())
        areas.append({area, index});
      const QString name = pictures.nameOf(picture.picture);
      const TImageSpec* spec = name.isEmpty() ? nullptr : pictures.specOf(name);
      if (!spec)
        continue;
      for (const QString& well : spec->option(QStringLiteral("wells")).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList f = well.split(QLatin1Char(','));
        if (f.size() != 4)
          continue;
        const QRectF inPicture(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
        // A line the picture draws this way (a fader's track, a grid line) has no inside to frame.
        if (inPicture.width() < kLeastWell || inPicture.height() < kLeastWell)
          continue;
        wells.append({picture.toDevice.mapRect(inPicture).translated(offset).toAlignedRect(), name, index});
      }
    }
  }
  QStringList failures;
  for (const TWell& well : wells)
    for (const TArea& area : areas) {
      if (area.child <= well.drawnBy || isWithin(children[well.drawnBy], children[area.child]))
        continue;
      if (breaksFrame(area.area, well.frame))
        failures << QStringLiteral("%1: %2 paints %3 over the frame of the well %4 that %5 draws on its picture %6")
                        .arg(windowName, pathOf(children[area.child], window), rectText(area.area),
                             rectText(well.frame), pathOf(children[well.drawnBy], window), well.picture);
    }
  failures.removeDuplicates();
  return failures;
}

}  // namespace NS_WindowAudit
