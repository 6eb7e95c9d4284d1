/*
 * Keeps one current tab index in step between the bar and the listeners of tabChanged, and lays
 * out the bar, the frame and a child stack. Clicks and current-tab changes from the bar both lead
 * to changeTab, which drops an index that is already current, so the two signals do not report the
 * same tab twice. The size comes from the parent through TKarvTabEater and resizeToAncher and is
 * passed on to the stack in resizeEvent.
 */
#include "Widgets/CLibraryList/CKarvTabWidget.h"

#include "Widgets/CLibraryList/CKarvTabBar.h"

#include <QEvent>
#include <QPainter>

bool TKarvTabEater::eventFilter(QObject*, QEvent* event)
{
  if (event->type() == QEvent::Resize && m_widget->anchor())
    m_widget->resizeToAncher();
  return false;
}

CKarvTabWidget::CKarvTabWidget(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_eater = new TKarvTabEater(this);
  if (parent)
    parent->installEventFilter(m_eater);
  // Must exist before setTitleString below, which fills it. As a child widget it is deleted by Qt,
  // unlike the eater.
  m_bar = new CKarvTabBar(this);
  m_bar->setGeometry(5, 0, width(), 20);
  m_enblFont = QColor::fromRgb(NS_PanelLook::colours().accent);
  m_disablFont = QColor::fromRgb(NS_PanelLook::colours().dimText);
  setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT"));
  connect(m_bar, &QTabBar::tabBarClicked, this, &CKarvTabWidget::changeTabWithInternalId);
  connect(m_bar, &QTabBar::currentChanged, this, &CKarvTabWidget::changeTabWithInternalId);
}

CKarvTabWidget::~CKarvTabWidget()
{
  delete m_eater;
}

void CKarvTabWidget::setTitleString(QString titles)
{
  m_titleString = titles;
  // Removing and adding tabs moves the bar's current index; blocked, those moves do not reach
  // changeTab.
  const QSignalBlocker block(m_bar);
  m_bar->clearTabs();
  for (const QString& t : titles.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    m_bar->addKarvTab(t);
  m_bar->redraw();
}

int CKarvTabWidget::tabWidth() const
{
  return m_bar->tabWidth();
}

void CKarvTabWidget::setTabWidth(int width)
{
  m_bar->setTabWidth(width);
}

void CKarvTabWidget::setEnblFontColor(QColor colour)
{
  m_enblFont = colour;
  m_bar->redraw();
}

void CKarvTabWidget::setDisablFontColor(QColor colour)
{
  m_disablFont = colour;
  m_bar->redraw();
}

void CKarvTabWidget::setAnchor(bool anchor)
{
  m_anchor = anchor;
  resizeToAncher();
}

void CKarvTabWidget::setAnchorMarginRight(int margin)
{
  m_marginRight = margin;
  resizeToAncher();
}

void CKarvTabWidget::setAnchorMarginBottom(int margin)
{
  m_marginBottom = margin;
  resizeToAncher();
}

void CKarvTabWidget::setWidgetStackAnchor(bool anchor)
{
  m_stackAnchor = anchor;
  resizeEvent(nullptr);
}

void CKarvTabWidget::setWidgetStackMarginRight(int margin)
{
  m_stackMarginRight = margin;
  resizeEvent(nullptr);
}

void CKarvTabWidget::setWidgetStackMarginBottom(int margin)
{
  m_stackMarginBottom = margin;
  resizeEvent(nullptr);
}

void CKarvTabWidget::resizeToAncher()
{
  // In a parent 400 wide, at x 10 with a right margin of 10, the width becomes 380.
  if (QWidget* p = parentWidget())
    resize(p->width() - x() - m_marginRight, p->height() - y() - m_marginBottom);
}

QWidget* CKarvTabWidget::getChildWStack() const
{
  // Looks at direct children only and compares class names, so this code needs no stack type; the
  // first match wins, and null means there is none.
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && (qstrcmp(w->metaObject()->className(), "QWidgetStack") == 0 ||
              qstrcmp(w->metaObject()->className(), "QDesignerWidgetStack") == 0))
      return w;
  }
  return nullptr;
}

// The stack setters call this with a null event, so the event must stay unused.
void CKarvTabWidget::resizeEvent(QResizeEvent*)
{
  // The bar starts at x 5, so 10 less leaves 5 pixels on each side.
  m_bar->resize(width() - 10, 20);
  m_bar->redraw();
  if (m_stackAnchor)
    if (QWidget* stack = getChildWStack())
      stack->resize(width() - stack->x() - m_stackMarginRight, height() - stack->y() - m_stackMarginBottom);
  updateErasePixmap(nullptr);
}

void CKarvTabWidget::changeTabWithInternalId(int id)
{
  changeTab(id);
}

void CKarvTabWidget::changeTab(int index)
{
  if (index == m_current)
    return;
  m_current = index;
  {
    // Moves the bar when the change came from code, without its currentChanged coming back here.
    // The block ends before tabChanged is sent.
    const QSignalBlocker block(m_bar);
    m_bar->setCurrentIndex(index);
  }
  m_bar->redraw();
  update();
  emit tabChanged(index);
}

void CKarvTabWidget::repaintScreenPrimitive(QPainter& p, const QRect*)
{
  const int W = width();
  const int H = height();
  p.fillRect(rect(), bgColor());
  QPen pen(Qt::black, 2);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(palette().color(QPalette::Window));
  // An octagon that cuts two pixels off each corner. Its top edge lies at y 19, the last row of
  // the 20-pixel bar, so the frame meets the tabs.
  const QPoint body[] = {{3, 19},        {W - 4, 19}, {W - 2, 21}, {W - 2, H - 4},
                         {W - 4, H - 2}, {3, H - 2},  {1, H - 4},  {1, 21}};
  p.drawPolygon(body, 8);
}
