#include "KernelLayer/support/PanelLook.h"

#include "KernelLayer/support/PanelFocusStyle.h"
#include "KernelLayer/support/data/PanelLookData.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QWidget>

#include <iterator>

namespace NS_PanelLook {
namespace {

constexpr int kFocusWidth = 2;
// The default mark's line stands this far inside the button's edge: one pixel of the button's face
// between it and the focus frame.
constexpr int kDefaultMarkInset = kFocusWidth + 1;

QString withColours(const char* sheet)
{
  const TPanelColours& c = kPanelColours;
  QString text = QString::fromLatin1(sheet);
  const QRgb order[] = {c.panel, c.raised, c.edge, c.well, c.text, c.dimText, c.accent, c.onAccent};
  // From the last place down, so that %1 does not take the front of %10 and up.
  for (int i = int(std::size(order)); i >= 1; --i)
    text.replace(QStringLiteral("%%1").arg(i), QColor::fromRgb(order[i - 1]).name());
  return text;
}

}  // namespace

const TPanelColours& colours()
{
  return kPanelColours;
}

QPalette palette()
{
  const TPanelColours& c = kPanelColours;
  QPalette p;
  p.setColor(QPalette::Window, QColor::fromRgb(c.panel));
  p.setColor(QPalette::WindowText, QColor::fromRgb(c.text));
  p.setColor(QPalette::Base, QColor::fromRgb(c.well));
  p.setColor(QPalette::AlternateBase, QColor::fromRgb(c.panel));
  p.setColor(QPalette::Text, QColor::fromRgb(c.text));
  p.setColor(QPalette::Button, QColor::fromRgb(c.raised));
  p.setColor(QPalette::ButtonText, QColor::fromRgb(c.text));
  p.setColor(QPalette::BrightText, QColor::fromRgb(c.accent));
  p.setColor(QPalette::Light, QColor::fromRgb(c.edge));
  p.setColor(QPalette::Midlight, QColor::fromRgb(c.raised));
  p.setColor(QPalette::Mid, QColor::fromRgb(c.edge));
  p.setColor(QPalette::Dark, QColor::fromRgb(c.well));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Highlight, QColor::fromRgb(c.accent));
  p.setColor(QPalette::HighlightedText, QColor::fromRgb(c.onAccent));
  p.setColor(QPalette::ToolTipBase, QColor::fromRgb(c.raised));
  p.setColor(QPalette::ToolTipText, QColor::fromRgb(c.text));
  p.setColor(QPalette::PlaceholderText, QColor::fromRgb(c.dimText));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor::fromRgb(c.dimText));
  return p;
}

QPalette popupPalette()
{
  const TPanelColours& c = kPanelColours;
  QPalette p = palette();
  p.setColor(QPalette::Highlight, QColor::fromRgb(c.edge));
  p.setColor(QPalette::HighlightedText, QColor::fromRgb(c.accent));
  return p;
}

QString styleSheet()
{
  return withColours(kWidgetSheet) + scrollBarStyleSheet() + menuStyleSheet();
}

QString menuStyleSheet()
{
  return withColours(kMenuSheet);
}

QString scrollBarStyleSheet()
{
  return withColours(kScrollBarSheet);
}

void useForApplication()
{
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread() || app->property("tovraPanelLook").toBool())
    return;
  // A palette alone: a style sheet over the whole application would also lie over the editor
  // windows, whose panel fonts it would resolve again (above).
  QApplication::setPalette(palette());
  app->setProperty("tovraPanelLook", true);
}

void applyToDialog(QWidget* dialog)
{
  if (!dialog)
    return;
  dialog->setPalette(palette());
  dialog->setAutoFillBackground(true);
  // Set before the style sheet, it is the style the sheet's style draws on, for the dialog and every
  // child it has or will have.
  dialog->setStyle(TPanelFocusStyle::instance());
  dialog->setStyleSheet(styleSheet());
}

void drawFocusFrame(QPainter& painter, const QRect& r)
{
  const int w = qMin(kFocusWidth, qMin(r.width(), r.height()) / 2);
  if (w <= 0)
    return;
  // Filled bands, not a stroked line: no smoothing spreads them over half pixels.
  const QColor colour = QColor::fromRgb(kPanelColours.accent);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
  painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
  painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
}

void drawDefaultMark(QPainter& painter, const QRect& button)
{
  const QRect r = button.adjusted(kDefaultMarkInset, kDefaultMarkInset, -kDefaultMarkInset, -kDefaultMarkInset);
  if (r.width() < 3 || r.height() < 3)
    return;
  const QColor colour = QColor::fromRgb(kPanelColours.text);
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
  painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
}

void applyToScrollBars(QAbstractScrollArea* area)
{
  if (!area)
    return;
  const QString sheet = scrollBarStyleSheet();
  area->verticalScrollBar()->setStyleSheet(sheet);
  area->horizontalScrollBar()->setStyleSheet(sheet);
}

}  // namespace NS_PanelLook
