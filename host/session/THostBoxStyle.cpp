#include "THostBoxStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int kFocusWidth = 2;
// The default mark stands one pixel of the button's face inside the focus frame's place.
constexpr int kDefaultMarkInset = kFocusWidth + 1;

// A frame of filled bands of whole pixels just inside the rectangle (no smoothing spreads them).
void fillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour)
{
  const int w = qMin(width, qMin(r.width(), r.height()) / 2);
  if (w <= 0)
    return;
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
  painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
}

}  // namespace

THostBoxStyle::THostBoxStyle() : QProxyStyle(QApplication::style()->name()) {}

void THostBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == PE_PanelButtonCommand && button && painter) {
    // The toolkit's style shows both the focus and the default in the button's own edge, in one
    // colour: the button is drawn without either, and then takes the two marks.
    const bool enabled = button->state & State_Enabled;
    const bool isDefault = enabled && (button->features & QStyleOptionButton::DefaultButton);
    const bool focused = enabled && (button->state & State_HasFocus);
    QStyleOptionButton plain(*button);
    plain.features &= ~QStyleOptionButton::DefaultButton;
    plain.state &= ~(State_HasFocus | State_KeyboardFocusChange);
    QProxyStyle::drawPrimitive(element, &plain, painter, widget);
    painter->save();
    const QRect within =
        button->rect.adjusted(kDefaultMarkInset, kDefaultMarkInset, -kDefaultMarkInset, -kDefaultMarkInset);
    if (isDefault && within.width() >= 3 && within.height() >= 3)
      fillFrame(*painter, within, 1, button->palette.color(QPalette::ButtonText));
    if (focused)
      fillFrame(*painter, qobject_cast<const QAbstractButton*>(widget) ? widget->rect() : button->rect, kFocusWidth,
                button->palette.color(QPalette::Highlight));
    painter->restore();
    return;
  }
  if (element != PE_FrameFocusRect || !option || !painter) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Any other control where the toolkit puts the frame.
  painter->save();
  fillFrame(*painter, option->rect, kFocusWidth, option->palette.color(QPalette::Highlight));
  painter->restore();
}

THostBoxStyle* THostBoxStyle::instance()
{
  static QPointer<THostBoxStyle> style;
  if (!style) {
    style = new THostBoxStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

void THostBoxStyle::applyTo(QWidget* box)
{
  THostBoxStyle* style = instance();
  box->setStyle(style);
  for (QWidget* child : box->findChildren<QWidget*>())
    child->setStyle(style);
}
