#include "KernelLayer/support/PanelFocusStyle.h"

#include "KernelLayer/support/PanelLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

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
  NS_PanelLook::drawFocusFrame(*painter, place);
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
