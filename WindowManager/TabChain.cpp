#include "WindowManager/TabChain.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

bool takesTabFocus(const QWidget* w)
{
  return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// Two widgets of one parent stand in one row when each reaches the other's middle height.
bool standInOneRow(const QWidget* a, const QWidget* b)
{
  const QRect ra = a->geometry();
  const QRect rb = b->geometry();
  const auto reaches = [](const QRect& r, int y) { return r.top() <= y && y <= r.bottom(); };
  return reaches(ra, rb.center().y()) && reaches(rb, ra.center().y());
}

// The widget's own children (no windows) in reading order.
QList<QWidget*> childrenInReadingOrder(const QWidget* parent)
{
  QList<QWidget*> children;
  for (QObject* o : parent->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
      children << w;
  // From the top; rows gathered after the first of each, each row from the left.
  std::stable_sort(children.begin(), children.end(),
                   [](const QWidget* a, const QWidget* b) { return a->geometry().top() < b->geometry().top(); });
  QList<QWidget*> ordered;
  for (qsizetype first = 0; first < children.size();) {
    qsizetype end = first + 1;
    while (end < children.size() && standInOneRow(children[first], children[end]))
      ++end;
    const auto row = children.mid(first, end - first);
    QList<QWidget*> sorted = row;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QWidget* a, const QWidget* b) { return a->geometry().left() < b->geometry().left(); });
    ordered << sorted;
    first = end;
  }
  return ordered;
}

void collectTabStops(const QWidget* parent, QList<QWidget*>& stops)
{
  for (QWidget* child : childrenInReadingOrder(parent)) {
    if (takesTabFocus(child))
      stops << child;
    collectTabStops(child, stops);
  }
}

// Puts the window's chain in screen order when it is shown, and once more after its layout has
// changed (on the next round of events, when the children stand where the layout put them).
class TScreenOrderKeeper : public QObject {
public:
  explicit TScreenOrderKeeper(QWidget& window) : QObject(&window), m_window(&window)
  {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched == m_window) {
      if (event->type() == QEvent::Show)
        NS_TabChain::followScreen(m_window);
      else if (event->type() == QEvent::LayoutRequest && !m_pending) {
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
              m_pending = false;
              if (m_window)
                NS_TabChain::followScreen(m_window);
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }

private:
  QPointer<QWidget> m_window;
  bool m_pending = false;
};

}  // namespace

QList<QWidget*> NS_TabChain::screenOrder(const QWidget* window)
{
  QList<QWidget*> stops;
  if (window)
    collectTabStops(window, stops);
  return stops;
}

void NS_TabChain::followScreen(QWidget* window)
{
  const QList<QWidget*> stops = screenOrder(window);
  for (qsizetype i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(stops[i - 1], stops[i]);
}

bool NS_TabChain::moveFocus(QWidget* window, bool next)
{
  QWidget* focused = QApplication::focusWidget();
  if (!window || !focused || !window->isAncestorOf(focused))
    return false;
  QList<QWidget*> stops;
  for (QWidget* w : screenOrder(window))
    if (w->isVisibleTo(window) && w->isEnabled())
      stops << w;
  if (stops.isEmpty())
    return false;
  // The control that holds the focus, else the innermost one inside which the focus is.
  qsizetype at = stops.indexOf(focused);
  if (at < 0)
    for (qsizetype i = 0; i < stops.size(); ++i)
      if (stops[i]->isAncestorOf(focused) && (at < 0 || stops[at]->isAncestorOf(stops[i])))
        at = i;
  const qsizetype count = stops.size();
  const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void NS_TabChain::keepInScreenOrder(QWidget& window)
{
  new TScreenOrderKeeper(window);
  followScreen(&window);
}
