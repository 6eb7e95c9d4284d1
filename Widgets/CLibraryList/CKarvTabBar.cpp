#include "Widgets/CLibraryList/CKarvTabBar.h"

#include "KernelLayer/support/PanelLook.h"

#include "Widgets/CLibraryList/CKarvTabWidget.h"

#include <QEvent>
#include <QPainter>

namespace {
// The tab titles' pixel size: 13 pixels make a dot of the panel font a screen pixel, as the
// windows' 10-point fonts do; at 11 the dots run together and the titles cannot be read.
constexpr int kTitlePixels = 13;
}  // namespace

CKarvTabBar::CKarvTabBar(CKarvTabWidget* parent) : TPaintedWidget<QTabBar>(parent), m_owner(parent)
{
  setFocusPolicy(Qt::NoFocus);
  setDrawBase(false);
  setExpanding(false);
  setUsesScrollButtons(false);
}

void CKarvTabBar::clearTabs()
{
  m_titles.clear();
  while (count() > 0)
    removeTab(count() - 1);
  redraw();
}

void CKarvTabBar::addKarvTab(const QString& title)
{
  m_titles << title;
  addTab(QStringLiteral("_"));
  redraw();
}

QSize CKarvTabBar::tabSizeHint(int) const
{
  return QSize(m_tabWidth, 20);
}

void CKarvTabBar::showEvent(QShowEvent* event)
{
  QTabBar::showEvent(event);
  // The first tab counts as selected once the bar is first shown, so that its page is set up.
  if (!m_reportedFirst && count() > 0) {
    m_reportedFirst = true;
    emit tabBarClicked(currentIndex() < 0 ? 0 : currentIndex());
  }
}

void CKarvTabBar::repaintScreenPrimitive(QPainter& p, const QRect*)
{
  // Over the parent's background (drawn by the paint base) the whole bar in the tab colour.
  p.fillRect(rect(), CKarvTabWidget::bgColor());
  QFont f = p.font();
  f.setPixelSize(kTitlePixels);
  p.setFont(f);
  p.setPen(QColor::fromRgb(NS_PanelLook::colours().edge));
  p.drawLine(0, 18, width(), 18);
  p.drawLine(0, 19, width(), 19);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < m_titles.size(); ++i) {
    const bool selected = i == currentIndex();
    const QRect r = karvTabRect(i).adjusted(0, 0, 2, 0);
    const int top = selected ? 0 : 4;
    const int fill = selected ? 18 : 13;
    const QColor text = selected ? m_owner->enblFontColor() : m_owner->disablFontColor();
    // The chosen tab on the face of the pages below it, the others sunk.
    const QColor back = selected ? CKarvTabWidget::bgColor() : QColor::fromRgb(NS_PanelLook::colours().well);
    const QRect body(r.left() + 4, top + 2, r.width() - 8, fill);
    p.fillRect(body, back);
    p.setPen(text);
    p.drawText(body.translated(0, 2), Qt::AlignHCenter | Qt::AlignTop, m_titles.at(i));
    const int left = r.left();
    const int right = r.left() + r.width() - 1;
    const int bottom = 19;
    QPen pen(QColor::fromRgb(NS_PanelLook::colours().edge), 2);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const QPoint outline[] = {{left + 3, bottom},   {left + 3, top + 4},  {left + 6, top + 1},
                              {right - 6, top + 1}, {right - 3, top + 4}, {right - 3, bottom}};
    p.drawPolyline(outline, 6);
  }
}
