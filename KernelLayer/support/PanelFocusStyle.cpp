#include "KernelLayer/support/PanelFocusStyle.h"

#include "KernelLayer/support/PanelLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QStyledItemDelegate>

TPanelFocusStyle::TPanelFocusStyle() : QProxyStyle(QApplication::style()->name()) {}

void TPanelFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
  if (element == PE_PanelButtonCommand && painter) {
    // The default button: the toolkit marks it with a line of nearly the focus frame's orange; it
    // is drawn as any other, and then takes the panel's own mark within its edge.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button && (button->features & QStyleOptionButton::DefaultButton) && (button->state & State_Enabled)) {
      QStyleOptionButton plain(*button);
      plain.features &= ~QStyleOptionButton::DefaultButton;
      QProxyStyle::drawPrimitive(element, &plain, painter, widget);
      painter->save();
      NS_PanelLook::drawDefaultMark(*painter, button->rect);
      painter->restore();
      return;
    }
  }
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

void TPanelFocusStyle::polish(QWidget* widget)
{
  QProxyStyle::polish(widget);
  // The toolkit's own delegates of a combo box's list take no row size from a style sheet: their
  // rows are as tall as the text, or (the list laid over the combo box) are measured before the
  // look is on them, so that the list opens too short for its entries. The panel look's list drops
  // down below the combo box (data/PanelLookData.cpp), its rows drawn by the delegate that takes
  // their height and padding from the style sheet.
  auto* combo = qobject_cast<QComboBox*>(widget);
  QAbstractItemDelegate* delegate = combo ? combo->itemDelegate() : nullptr;
  if (delegate && !qobject_cast<QStyledItemDelegate*>(delegate) &&
      (delegate->inherits("QComboBoxDelegate") || delegate->inherits("QComboMenuDelegate")))
    combo->setItemDelegate(new QStyledItemDelegate(combo));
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
