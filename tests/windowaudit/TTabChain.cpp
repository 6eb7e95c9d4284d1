#include "TTabChain.h"

#include "TAuditWording.h"
#include "TWidgetDrawing.h"
#include "support/SettleEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPair>
#include <QTest>
#include <QWidget>

namespace NS_WindowAudit {
namespace {

bool takesTabKey(const QWidget* w)
{
  return w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// The control a user sees holding the focus: the widget that has it, or the widget that hands its
// focus on to it (an editable combo box to its line edit).
QWidget* tabControlOf(QWidget* focused)
{
  QWidget* control = focused;
  while (control->parentWidget() && control->parentWidget()->focusProxy() == control)
    control = control->parentWidget();
  return control;
}

// The shown controls of the window that the Tab key may reach, parents first.
QList<QWidget*> tabControlsOf(QWidget* window)
{
  QList<QWidget*> controls;
  for (const QWidget* shown : shownChildren(window))
    if (shown != window && takesTabKey(shown))
      controls << tabControlOf(const_cast<QWidget*>(shown));
  return controls;
}

// A widget holding controls the Tab key reaches is a view or a frame round them, not a control.
bool holdsTabControls(const QWidget* w, const QList<QWidget*>& controls)
{
  for (const QWidget* c : controls)
    if (c != w && w->isAncestorOf(c))
      return true;
  return false;
}

// A key of an exclusive group that is not the chosen one: the arrow keys reach it from the chosen
// one, the Tab key passes the group as one control.
bool reachedByArrows(const QWidget* w)
{
  const auto* button = qobject_cast<const QAbstractButton*>(w);
  if (!button || button->isChecked())
    return false;
  return (button->group() && button->group()->exclusive()) || button->autoExclusive();
}

// The child of the ancestor that holds the widget (the widget itself when it is one).
const QWidget* childHoldingWidget(const QWidget* ancestor, const QWidget* w)
{
  while (w && w->parentWidget() != ancestor)
    w = w->parentWidget();
  return w;
}

bool inOneScreenRow(const QRect& a, const QRect& b)
{
  const auto reaches = [](const QRect& r, int y) { return r.top() <= y && y <= r.bottom(); };
  return reaches(a, b.center().y()) && reaches(b, a.center().y());
}

}  // namespace

bool standsBefore(const QWidget* b, const QWidget* a)
{
  // The nearest widget that holds both, and the two children of it that hold each.
  const QWidget* common = a->parentWidget();
  while (common && !common->isAncestorOf(b))
    common = common->parentWidget();
  if (!common)
    return false;
  const QWidget* ca = childHoldingWidget(common, a);
  const QWidget* cb = childHoldingWidget(common, b);
  if (!ca || !cb || ca == cb)
    return false;
  const QRect ra = ca->geometry();
  const QRect rb = cb->geometry();
  return inOneScreenRow(ra, rb) ? rb.left() < ra.left() : rb.top() < ra.top();
}

QStringList auditTabChain(QWidget* window, const QString& windowName, ETabOrder order, QStringList* reached)
{
  QStringList failures;
  QList<QWidget*> controls = tabControlsOf(window);
  const auto name = [window](QWidget* w) { return pathOf(w, window); };
  const auto press = [&](bool next) -> QWidget* {
    QWidget* from = QApplication::focusWidget();
    if (!from || !isWithin(from, window))
      return nullptr;
    QTest::keyClick(from, next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
    settleEvents();
    QWidget* to = QApplication::focusWidget();
    return to && isWithin(to, window) ? tabControlOf(to) : nullptr;
  };
  // Once round: every step to a control shown in the window, on from where the focus was.
  QList<QWidget*> way;
  QList<QPair<QWidget*, QWidget*>> backwards;
  for (qsizetype step = 0; step <= controls.size() + 1; ++step) {
    QWidget* from = QApplication::focusWidget() ? tabControlOf(QApplication::focusWidget()) : nullptr;
    QWidget* to = press(true);
    if (!to) {
      failures << QStringLiteral("%1: the Tab key takes the focus out of the window from %2")
                      .arg(windowName, from ? name(from) : QStringLiteral("(nothing)"));
      return failures;
    }
    if (!way.isEmpty() && to == way.first())
      break;  // once round
    if (to == from && to != window) {
      if (controls.size() > 1)
        failures << QStringLiteral("%1: the Tab key stops at %2").arg(windowName, name(to));
      if (way.isEmpty())
        way << to;
      break;
    }
    if (to == window)
      continue;  // the window itself (a workspace frame) on the way round
    if (!to->isVisible() || to->visibleRegion().isEmpty())
      failures
          << QStringLiteral("%1: the Tab key gives the focus to %2, which is not to be seen").arg(windowName, name(to));
    else if (QApplication::focusWidget() == to && holdsTabControls(to, controls))
      failures << QStringLiteral("%1: the Tab key gives the focus to %2, which is no control but holds controls")
                      .arg(windowName, name(to));
    if (way.contains(to)) {
      failures << QStringLiteral("%1: the Tab key comes back to %2 without coming round").arg(windowName, name(to));
      break;
    }
    if (!way.isEmpty() && standsBefore(to, way.last()))
      backwards << QPair<QWidget*, QWidget*>(way.last(), to);
    way << to;
  }
  // In screen order every step goes on down the screen but one: the step round from the last
  // control on screen to the first, wherever the walk began.
  if (order == ETabOrder::kOnScreen) {
    const auto standsFirst = [&way](QWidget* c, bool first) {
      for (QWidget* other : way)
        if (other != c && (first ? standsBefore(other, c) : standsBefore(c, other)))
          return false;
      return true;
    };
    for (const auto& [from, to] : backwards)
      if (!(standsFirst(from, false) && standsFirst(to, true)))
        failures << QStringLiteral("%1: the Tab key goes from %2 to %3, which stands before it on screen")
                        .arg(windowName, name(from), name(to));
  }
  if (reached)
    for (QWidget* w : way)
      reached->append(name(w));
  // The controls as they stand after the round (a window may give a control the focus by the Tab
  // key or take it away as it follows the device).
  controls = tabControlsOf(window);
  for (QWidget* c : controls)
    if (!way.contains(c) && !holdsTabControls(c, controls) && !reachedByArrows(c))
      failures << QStringLiteral("%1: the Tab key never reaches %2").arg(windowName, name(c));
  // Back: Shift+Tab from each control goes to the one before it.
  if (way.size() > 1 && QApplication::focusWidget() && tabControlOf(QApplication::focusWidget()) == way.first()) {
    for (qsizetype i = way.size(); i > 0; --i) {
      QWidget* from = way[i % way.size()];
      QWidget* expected = way[i - 1];
      QWidget* to = press(false);
      if (to != expected) {
        failures << QStringLiteral("%1: Shift+Tab from %2 goes to %3, not to %4")
                        .arg(windowName, name(from), to ? name(to) : QStringLiteral("a place outside the window"),
                             name(expected));
        break;
      }
    }
  }
  return failures;
}

}  // namespace NS_WindowAudit
