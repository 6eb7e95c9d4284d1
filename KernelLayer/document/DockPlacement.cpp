#include "KernelLayer/document/DockPlacement.h"

#include "KernelLayer/document/CheckedLayout.h"

#include <QString>
#include <QVariantMap>

#include <algorithm>

namespace {

const QString kEdge = QStringLiteral("edge");
const QString kFloating = QStringLiteral("floating");
const QString kFrame = QStringLiteral("frame");

// One of the four edges, alone.
bool oneEdge(const QVariant& value, Qt::DockWidgetArea& edge)
{
  if (value.typeId() != QMetaType::UInt)
    return false;
  switch (value.toUInt()) {
  case Qt::LeftDockWidgetArea:
  case Qt::RightDockWidgetArea:
  case Qt::TopDockWidgetArea:
  case Qt::BottomDockWidgetArea:
    edge = Qt::DockWidgetArea(value.toUInt());
    return true;
  default:
    return false;
  }
}

// A frame that can hold a floating dock window: not empty, no edge beyond kFarthestEdge.
bool holdingFrame(const QVariant& value, QRect& frame)
{
  if (value.typeId() != QMetaType::QRect)
    return false;
  const QRect kept = value.toRect();
  if (kept.isEmpty())
    return false;
  for (const int edge : {kept.left(), kept.top(), kept.right(), kept.bottom()})
    if (edge < -NS_DockPlacement::kFarthestEdge || edge > NS_DockPlacement::kFarthestEdge)
      return false;
  frame = kept;
  return true;
}

// The offset that moves [low, low + length) the least into [areaLow, areaLow + areaLength), the
// length no larger than the area's.
int intoRange(int low, int length, int areaLow, int areaLength)
{
  return std::clamp(low, areaLow, areaLow + areaLength - length);
}

}  // namespace

QVariant NS_DockPlacement::recordOf(const TDockPlacement& placement, const QByteArray& layout)
{
  QVariantMap record = NS_CheckedLayout::recordOf(layout).toMap();
  record.insert(kEdge, uint(placement.edge));
  record.insert(kFloating, placement.floating);
  record.insert(kFrame, placement.frame);
  return record;
}

NS_DockPlacement::EKept NS_DockPlacement::placementOf(const QVariant& record, TDockPlacement& placement)
{
  // The layout's length and check sum prove the record whole; its bytes are not read.
  QByteArray layout;
  if (!NS_CheckedLayout::layoutOf(record, layout))
    return EKept::kRefused;
  const QVariantMap values = record.toMap();
  if (!values.contains(kEdge) && !values.contains(kFloating) && !values.contains(kFrame))
    return EKept::kLayoutOnly;
  TDockPlacement kept;
  const QVariant floating = values.value(kFloating);
  const QVariant frame = values.value(kFrame);
  if (!oneEdge(values.value(kEdge), kept.edge) || floating.typeId() != QMetaType::Bool ||
      frame.typeId() != QMetaType::QRect)
    return EKept::kRefused;
  kept.floating = floating.toBool();
  // Only a floating dock window is placed by its frame; a docked one takes the place its edge gives.
  if (kept.floating) {
    if (!holdingFrame(frame, kept.frame))
      return EKept::kRefused;
  } else {
    kept.frame = frame.toRect();
  }
  placement = kept;
  return EKept::kPlacement;
}

QRect NS_DockPlacement::onScreen(const QRect& frame, const QList<QRect>& screens)
{
  // The screen the frame covers most; the first when it covers none. A screen without room counts
  // for none.
  QList<QRect> areas;
  for (const QRect& screen : screens)
    if (!screen.isEmpty())
      areas.append(screen);
  if (areas.isEmpty())
    return frame;
  QRect area = areas.first();
  qint64 most = 0;
  for (const QRect& screen : areas) {
    const QRect covered = screen.intersected(frame);
    const qint64 size = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
    if (size > most) {
      most = size;
      area = screen;
    }
  }
  const QSize size = frame.size().boundedTo(area.size());
  return QRect(QPoint(intoRange(frame.x(), size.width(), area.x(), area.width()),
                      intoRange(frame.y(), size.height(), area.y(), area.height())),
               size);
}
