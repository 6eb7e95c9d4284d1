/*
 * Walks the openers of a window one at a time: opens each one's popup, types Escape, and compares
 * the opener's shown entry and the device's change count with what they were before the key. The
 * openers are picked first, while no popup is up. Every round that opened a popup ends by clearing
 * away what is still open, since the active popup is application-wide state and a leftover would
 * be taken for the next opener's.
 */
#include "TPopupsClose.h"

#include "TAuditWording.h"

#include "Widgets/CPopup.h"
#include "Widgets/CPullDownMenu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace NS_WindowAudit {
namespace {

// What a popup opener shows of its value: the entry a user reads on it.
QString shownEntry(const QWidget* opener)
{
  // The index stands for the entry, so two entries with equal text still count as different.
  if (const auto* combo = qobject_cast<const QComboBox*>(opener))
    return QString::number(combo->currentIndex());
  if (const auto* pullDown = qobject_cast<const CPullDownMenu*>(opener))
    return QString::number(pullDown->currentIndex());
  if (const auto* button = qobject_cast<const QAbstractButton*>(opener))
    return button->text();
  return QString();
}

// Opens the opener's popup as a press on it opens it; the popup that opened, or null.
QWidget* openAsPressed(QWidget* opener)
{
  if (auto* combo = qobject_cast<QComboBox*>(opener)) {
    combo->showPopup();
  } else {
    QWindow* window = opener->window()->windowHandle();
    // The same middle point that reachable() tested, in the window's coordinates.
    const QPoint at = opener->mapTo(opener->window(), opener->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
  }
  QCoreApplication::processEvents();
  return QApplication::activePopupWidget();
}

void closeLeftOpen()
{
  // Popups can be stacked, so this goes on until none is active. One that refuses to close is
  // hidden, or the loop would not end.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    if (QApplication::activePopupWidget() == popup)
      popup->hide();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether a press on the opener's middle reaches it: nothing lies over it there (a cover of a
// section that does not apply, another window).
bool reachable(const QWidget* opener)
{
  const QWidget* top = opener->window();
  const QWidget* under = top->childAt(opener->mapTo(top, opener->rect().center()));
  // childAt gives the deepest child, so a hit on a part inside the opener, such as a combo box's
  // line edit, counts too.
  return under && (under == opener || opener->isAncestorOf(under));
}

}  // namespace

QStringList auditPopupsClose(QWidget* window, const QString& windowName, const std::function<int()>& changes)
{
  QStringList failures;
  QList<QWidget*> openers;
  for (QWidget* w : window->findChildren<QWidget*>())
    if ((qobject_cast<CPopup*>(w) || qobject_cast<CPullDownMenu*>(w) || qobject_cast<QComboBox*>(w)) &&
        w->isVisibleTo(window) && w->isEnabled() && reachable(w))
      openers << w;
  for (QWidget* opener : openers) {
    const QString name = windowName + QStringLiteral(": ") + pathOf(opener, window);
    // A popup may be deleted as it closes; the guarded pointer then reads null.
    const QPointer<QWidget> popup = openAsPressed(opener);
    if (!popup) {
      failures << name + QStringLiteral(": a press opens no popup");
      continue;
    }
    // Read after the popup opened, so that a change made by the press itself is not put down to
    // Escape.
    const QString entry = shownEntry(opener);
    const int before = changes();
    QTest::keyClick(window->window()->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (QWidget* open = QApplication::activePopupWidget())
      failures << name + QStringLiteral(": its popup (%1) is still open after Escape")
                             .arg(QString::fromLatin1(open->metaObject()->className()));
    else if (popup && popup->isVisible())
      failures << name + QStringLiteral(": its popup is still shown after Escape");
    if (shownEntry(opener) != entry)
      failures << name +
                      QStringLiteral(": Escape changed its entry from \"%1\" to \"%2\"").arg(entry, shownEntry(opener));
    // With 12 changes before the key and 14 after, the line reports 2.
    if (changes() != before)
      failures << name + QStringLiteral(": Escape sent %1 change(s) to the device").arg(changes() - before);
    closeLeftOpen();
  }
  return failures;
}

}  // namespace NS_WindowAudit
