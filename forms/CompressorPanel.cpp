#include "forms/CompressorPanel.h"

#include "Widgets/base/CWidgetPaintBase.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace NS_CompressorPanel {

void lendPanelsToForm(QWidget* form)
{
  if (!form || form->size().isEmpty())
    return;
  QPixmap panels(form->size());
  panels.fill(form->palette().color(form->backgroundRole()));
  bool any = false;
  {
    QPainter painter(&panels);
    const QList<QWidget*> children = form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
      const QPixmap picture = CWidgetPaintBase::backgroundPicture(child);
      if (picture.isNull())
        continue;
      painter.drawTiledPixmap(child->geometry(), picture);
      any = true;
    }
    // The value labels keep the plate of their own colour that they stand on.
    for (QWidget* child : children)
      if (child->inherits("CLabelDisplay"))
        painter.fillRect(child->geometry(), child->palette().brush(child->backgroundRole()));
  }
  if (any)
    CWidgetPaintBase::setBackgroundPicture(form, panels);
}

}  // namespace NS_CompressorPanel
