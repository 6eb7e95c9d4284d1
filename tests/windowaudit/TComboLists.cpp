#include "TComboLists.h"

#include "TAuditWording.h"
#include "support/SettleEvents.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace NS_WindowAudit {
namespace {

// The scroll arrows the toolkit puts above and below a list that does not fit its popup, shown.
QList<const QWidget*> scrollArrowsShown(const QWidget* popup)
{
  QList<const QWidget*> shown;
  for (const QWidget* child : popup->findChildren<QWidget*>())
    if (child->isVisible() && QByteArray(child->metaObject()->className()) == "QComboBoxPrivateScroller")
      shown << child;
  return shown;
}

}  // namespace

QStringList auditComboList(QComboBox* combo, const QString& name)
{
  QStringList failures;
  // Dropped down as a press on it drops it down.
  QWindow* window = combo->window()->windowHandle();
  const QPoint at = combo->mapTo(combo->window(), combo->rect().center());
  QTest::mousePress(window, Qt::LeftButton, {}, at);
  QTest::mouseRelease(window, Qt::LeftButton, {}, at);
  settleEvents();
  QAbstractItemView* view = combo->view();
  QWidget* popup = view->window();
  if (!popup->isVisible()) {
    failures << name + QStringLiteral(": its list does not drop down");
    return failures;
  }
  const int shownAtOnce = qMin(combo->count(), combo->maxVisibleItems());
  const QString size =
      QStringLiteral("its list drops down %1 px high for %2 entries").arg(popup->height()).arg(combo->count());
  if (combo->count() <= combo->maxVisibleItems() && !scrollArrowsShown(popup).isEmpty())
    failures << name + QStringLiteral(": %1, with a scroll arrow over them").arg(size);
  // The pixel rows of the popup that show the list: the view's, inside the popup, less the scroll
  // arrows over them. A row is whole when all its pixel rows are among them (its width is the
  // widest entry's, the list never narrower than the combo box).
  const QPoint viewportAt = view->viewport()->mapTo(popup, QPoint(0, 0));
  QRect room = QRect(viewportAt, view->viewport()->size()).intersected(popup->rect());
  for (const QWidget* child : scrollArrowsShown(popup)) {
    const QRect arrow(child->mapTo(popup, QPoint(0, 0)), child->size());
    if (arrow.center().y() < room.center().y())
      room.setTop(qMax(room.top(), arrow.bottom() + 1));
    else
      room.setBottom(qMin(room.bottom(), arrow.top() - 1));
  }
  int whole = 0;
  for (int row = 0; row < combo->count(); ++row) {
    const QRect place = view->visualRect(combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex()))
                            .translated(viewportAt);
    if (!place.isEmpty() && place.top() >= room.top() && place.bottom() <= room.bottom())
      ++whole;
    else if (combo->count() <= combo->maxVisibleItems())
      failures << name + QStringLiteral(": %1: \"%2\" is %3")
                             .arg(size, combo->itemText(row),
                                  place.isEmpty() || place.bottom() < room.top() || place.top() > room.bottom()
                                      ? QStringLiteral("out of view")
                                      : QStringLiteral("cut"));
  }
  if (combo->count() > combo->maxVisibleItems() && whole < shownAtOnce - 1)
    failures << name + QStringLiteral(": %1: %2 of them shown whole, where it shows %3 at once")
                           .arg(size)
                           .arg(whole)
                           .arg(shownAtOnce);
  if (const QScreen* screen = popup->screen(); screen && !screen->geometry().contains(popup->frameGeometry()))
    failures << name + QStringLiteral(": its list reaches out of the screen");
  combo->hidePopup();
  settleEvents();
  return failures;
}

QStringList auditComboLists(QWidget* window, const QString& windowName)
{
  QStringList failures;
  for (QComboBox* combo : window->findChildren<QComboBox*>())
    if (combo->isVisibleTo(window) && combo->isEnabled() && combo->count() > 0)
      failures << auditComboList(combo, windowName + QStringLiteral(": ") + pathOf(combo, window));
  return failures;
}

}  // namespace NS_WindowAudit
