#include "TFocusMarks.h"

#include "TAuditWording.h"
#include "TContrast.h"
#include "TWidgetDrawing.h"
#include "support/SettleEvents.h"

#include <QApplication>
#include <QHash>
#include <QTest>
#include <QWidget>

namespace NS_WindowAudit {
namespace {

// More steps than any dialog has controls: a chain that never comes round is cut there.
constexpr int kMostSteps = 200;

// The control a user sees holding the focus: the widget that has it, or the widget that hands its
// focus on to it (an editable combo box to its line edit).
QWidget* controlOf(QWidget* focused)
{
  QWidget* control = focused;
  while (control->parentWidget() && control->parentWidget()->focusProxy() == control)
    control = control->parentWidget();
  return control;
}

// The controls of the window that the Tab key may reach, each with its picture now.
QHash<QWidget*, QImage> picturesOfControls(QWidget* window)
{
  QHash<QWidget*, QImage> pictures;
  for (const QWidget* shown : shownChildren(window)) {
    auto* w = const_cast<QWidget*>(shown);
    if (w != window && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
      pictures.insert(controlOf(w), QImage());
  }
  for (auto it = pictures.begin(); it != pictures.end(); ++it)
    it.value() = it.key()->grab().toImage();
  return pictures;
}

}  // namespace

int focusMarkPixels(const QImage& unfocused, const QImage& focused)
{
  if (unfocused.size() != focused.size())
    return -1;
  const QImage a = unfocused.convertToFormat(QImage::Format_RGB32);
  const QImage b = focused.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (rowA[x] != rowB[x] && contrastRatio(rowA[x], rowB[x]) >= kFocusContrast)
        ++count;
  }
  return count;
}

QStringList auditFocusMarks(QWidget* window, const QString& windowName, QStringList* reached)
{
  QStringList failures;
  const auto check = [&](QWidget* control, const QImage& unfocused) {
    if (reached)
      reached->append(pathOf(control, window));
    const QImage focused = control->grab().toImage();
    const int mark = unfocused.isNull() ? -1 : focusMarkPixels(unfocused, focused);
    if (mark < kLeastFocusMark)
      failures << QStringLiteral("%1: %2: shows the focus in %3 pixels at %4:1 or more against its unfocused look, "
                                 "where a user needs %5")
                      .arg(windowName, pathOf(control, window))
                      .arg(qMax(mark, 0))
                      .arg(kFocusContrast)
                      .arg(kLeastFocusMark);
  };
  // Every control's picture without the focus: taken once, and again of each control the focus
  // leaves.
  QHash<QWidget*, QImage> unfocused = picturesOfControls(window);
  QWidget* first = nullptr;
  for (int step = 0; step < kMostSteps; ++step) {
    QWidget* from = QApplication::focusWidget();
    if (!from || !isWithin(from, window)) {
      failures << QStringLiteral("%1: the focus is outside the window").arg(windowName);
      break;
    }
    QTest::keyClick(from, Qt::Key_Tab);
    settleEvents();
    QWidget* to = QApplication::focusWidget();
    if (!to || !isWithin(to, window)) {
      failures << QStringLiteral("%1: the Tab key takes the focus out of the window from %2")
                      .arg(windowName, pathOf(controlOf(from), window));
      break;
    }
    QWidget* left = controlOf(from);
    if (left != window && unfocused.contains(left))
      unfocused[left] = left->grab().toImage();
    QWidget* control = controlOf(to);
    if (control == first)
      break;  // once round
    if (to == from && !first && control != window) {
      // A window of one control (a box with one button): it holds the focus whatever the keys do,
      // and shows it against its picture with the focus taken away.
      to->clearFocus();
      settleEvents();
      const QImage without = control->grab().toImage();
      to->setFocus(Qt::TabFocusReason);
      settleEvents();
      check(control, without);
      break;
    }
    if (control == window) {
      if (to == from)
        break;  // nothing in the window takes the focus by the Tab key
      continue;  // the window itself (a workspace frame) on the way round
    }
    if (!first)
      first = control;
    check(control, unfocused.value(control));
  }
  return failures;
}

}  // namespace NS_WindowAudit
