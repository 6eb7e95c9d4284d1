#include "KernelLayer/support/PanelFocusStyle.h"

#include "KernelLayer/support/PanelLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace {

constexpr int kFocusWidth = 2;

// A frame of whole pixels inside the rectangle, without smoothing: crisp at any place.
void drawFrame(QPainter& painter, const QRect& r, const QColor& colour)
{
  const int w = qMin(kFocusWidth, qMin(r.width(), r.height()) / 2);
  if (w <= 0)
    return;
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
  painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
}

}  // namespace

TPanelFocusStyle::TPanelFocusStyle() : QProxyStyle(QApplication::style()->name()) {}

void TPanelFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
  if (element != PE_FrameFocusRect || !option || !painter) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A button of any kind is framed whole, along its edge: the place the toolkit gives the frame runs
  // so close round a legend or an icon that they would stand on it.
  const QRect place = qobject_cast<const QAbstractButton*>(widget) ? widget->rect() : option->rect;
  painter->save();
  drawFrame(*painter, place, QColor::fromRgb(NS_PanelLook::colours().accent));
  painter->restore();
}

TPanelFocusStyle* TPanelFocusStyle::instance()
{
  static QPointer<TPanelFocusStyle> style;
  if (!style) {
    style = new TPanelFocusStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}
