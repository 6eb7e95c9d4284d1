#include "TWidgetDrawing.h"

#include "Widgets/base/CWidgetPaintBase.h"

#include <QPainter>
#include <QWidget>

namespace NS_WindowAudit {

TWidgetDrawing drawingOf(const QWidget* widget)
{
  TWidgetDrawing drawing;
  TTextRecorder recorder(widget->size().expandedTo(QSize(1, 1)));
  auto* w = const_cast<QWidget*>(widget);
  if (auto* base = dynamic_cast<CWidgetPaintBase*>(w)) {
    // A look that is a picture draws no text; it is still read for the pictures it shows.
    const bool pictureLook = !base->lookupPixmapInCache().isNull();
    {
      QPainter painter(&recorder);
      painter.setFont(widget->font());
      base->repaintScreenPrimitive(painter, nullptr);
    }
    if (!pictureLook)
      drawing.texts = recorder.texts();
  } else {
    // A child fills its background only when it is set to (a background picture is); otherwise
    // what lies under it shows, drawn by its parent.
    const bool fills = widget->isWindow() || widget->autoFillBackground();
    w->render(&recorder, QPoint(), QRegion(), fills ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    drawing.texts = recorder.texts();
  }
  drawing.pictures = recorder.pictures();
  drawing.strokes = recorder.strokes();
  return drawing;
}

QList<const QWidget*> shownChildren(const QWidget* window)
{
  QList<const QWidget*> children{window};
  for (const QWidget* w : window->findChildren<QWidget*>())
    if (!w->isWindow() && w->isVisibleTo(window))
      children << w;
  return children;
}

bool isWithin(const QWidget* widget, const QWidget* ancestor)
{
  for (; widget; widget = widget->parentWidget())
    if (widget == ancestor)
      return true;
  return false;
}

}  // namespace NS_WindowAudit
