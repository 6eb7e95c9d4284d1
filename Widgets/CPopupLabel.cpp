/*
 * Draws one cell of the grid and switches it between three palettes it owns. polish() fills them
 * and must run before any switch; usePalette then points m_current at one of them, and the
 * painting reads its colours from there.
 */
#include "Widgets/CPopupLabel.h"

#include "Widgets/CPopupItem.h"

#include <QEnterEvent>
#include <QPainter>

CPopupLabel::CPopupLabel(QWidget* parent) : TPaintedWidget<QPushButton>(parent)
{
  setFlat(true);
  // Without focus on the cells, the keys reach the grid's keyPressEvent.
  setFocusPolicy(Qt::NoFocus);
}

CPopupLabel::~CPopupLabel() = default;

void CPopupLabel::polish()
{
  ensurePolished();
  m_normal = palette();
  m_current = &m_normal;
  m_hover = m_normal;
  m_hover.setColor(QPalette::Active, QPalette::Button, m_normal.color(QPalette::Active, QPalette::Highlight));
  m_hover.setColor(QPalette::Active, QPalette::ButtonText, m_normal.color(QPalette::Active, QPalette::HighlightedText));
  m_selected = m_normal;
  // A factor of 200 halves the brightness, so the selected cell is a darker shade of the hover
  // colour.
  m_selected.setColor(QPalette::Active, QPalette::Button,
                      m_normal.color(QPalette::Active, QPalette::Highlight).darker(200));
  m_selected.setColor(QPalette::Active, QPalette::ButtonText, m_normal.color(QPalette::Active, QPalette::BrightText));
}

void CPopupLabel::usePalette(const QPalette* palette)
{
  m_current = palette;
  setPalette(*palette);
  updateErasePixmap(nullptr);
}

void CPopupLabel::setHoverPalette()
{
  // Only one palette is remembered: a second call without popPalette between would save the hover
  // palette itself.
  m_saved = m_current;
  usePalette(&m_hover);
}

void CPopupLabel::popPalette()
{
  if (m_saved)
    usePalette(m_saved);
}

void CPopupLabel::enterEvent(QEnterEvent* event)
{
  if (auto* grid = qobject_cast<CPopupItem*>(parentWidget()))
    grid->setHighlightedItem(this);
  QPushButton::enterEvent(event);
}

void CPopupLabel::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // Before polish() there is no current palette, and the widget's own is used.
  const QPalette& p = m_current ? *m_current : palette();
  painter.fillRect(rect(), p.color(QPalette::Active, QPalette::Button));
  painter.setFont(font());
  painter.setPen(p.color(QPalette::Active, QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter, text());
}
