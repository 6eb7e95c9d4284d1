#include "TBoxPlacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace NS_WindowAudit {
namespace {

// How far a centred box's centre may lie from its window's (the toolkit rounds half sizes).
constexpr int kCentreSlack = 2;
// The most room a box beside another window leaves between them.
constexpr int kBesideGap = 24;

QString placeOf(const QRect& r)
{
  return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Whether the box's window on the display is the window's child (its transient parent).
bool childOf(const QWidget* box, const QWidget* window)
{
  const QWindow* handle = box->windowHandle();
  return handle && window->window()->windowHandle() && handle->transientParent() == window->window()->windowHandle();
}

QString failure(const QString& boxName, const QString& what)
{
  return boxName + QStringLiteral(": ") + what;
}

}  // namespace

QStringList auditBoxOverWindow(const QWidget* box, const QWidget* window, const QString& boxName)
{
  QStringList failures;
  const QRect b = box->frameGeometry(), w = window->window()->frameGeometry();
  if (!childOf(box, window))
    failures << failure(
        boxName,
        QStringLiteral("is not the child of the window it opens over (%1)").arg(window->window()->windowTitle()));
  // Centred on the window, and kept inside the screen where the window reaches beyond it.
  QRect centred(QPoint(0, 0), b.size());
  centred.moveCenter(w.center());
  if (const QScreen* screen = window->screen()) {
    const QRect area = screen->availableGeometry();
    centred.moveLeft(std::max(area.left(), std::min(centred.left(), area.right() + 1 - centred.width())));
    centred.moveTop(std::max(area.top(), std::min(centred.top(), area.bottom() + 1 - centred.height())));
  }
  // Kept inside the screen, the box may stand by its content or by its frame.
  const QRect content = box->geometry();
  const int slack = kCentreSlack + std::max({content.left() - b.left(), content.top() - b.top(),
                                             b.right() - content.right(), b.bottom() - content.bottom()});
  const QPoint off = b.topLeft() - centred.topLeft();
  if (std::abs(off.x()) > slack || std::abs(off.y()) > slack)
    failures << failure(boxName, QStringLiteral("stands away from its window: the box at %1, the window at %2 (centred "
                                                "on it, it would stand at %3)")
                                     .arg(placeOf(b), placeOf(w), placeOf(centred)));
  return failures;
}

QStringList auditBoxBeside(const QWidget* box, const QWidget* other, const QWidget* window, const QString& boxName)
{
  QStringList failures;
  const QRect b = box->frameGeometry(), o = other->frameGeometry();
  if (!childOf(box, window))
    failures << failure(
        boxName,
        QStringLiteral("is not the child of the window it opens over (%1)").arg(window->window()->windowTitle()));
  if (!other->isVisible())
    failures << failure(boxName, QStringLiteral("stands beside a window that is not on screen"));
  const int gap = std::max(std::max(o.left() - b.right(), b.left() - o.right()),
                           std::max(o.top() - b.bottom(), b.top() - o.bottom())) -
                  1;
  if (b.intersects(o))
    failures << failure(boxName, QStringLiteral("covers the window it stands beside: the box at %1, the window at %2")
                                     .arg(placeOf(b), placeOf(o)));
  else if (gap > kBesideGap)
    failures << failure(boxName, QStringLiteral("stands away from the window it stands beside: the box at %1, the "
                                                "window at %2, %3 px apart")
                                     .arg(placeOf(b), placeOf(o))
                                     .arg(gap));
  return failures;
}

}  // namespace NS_WindowAudit
