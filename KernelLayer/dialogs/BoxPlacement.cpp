#include "KernelLayer/dialogs/BoxPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Room of the title bar beside its caption: the window's icon and its buttons, with their margins.
constexpr int kTitleBarRoom = 150;
// The gap between the box and the window it stands clear of.
constexpr int kGap = 8;

}  // namespace

void NS_BoxPlacement::fitCaption(QWidget& box)
{
  // The title bar's font is the window system's; the application's title-bar font stands in for it,
  // a little larger to be safe.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) * 11 / 10 + kTitleBarRoom;
  // A message box sizes itself from its layout: a spacer as wide as the caption widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void NS_BoxPlacement::placeClearOf(QWidget& box, QWidget* other)
{
  if (!other || !other->isVisible())
    return;
  box.ensurePolished();
  const QSize size = box.sizeHint();
  const QRect frame = other->frameGeometry();
  QScreen* screen = other->screen() ? other->screen() : QApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  QPoint at(frame.left(), frame.bottom() + 1 + kGap);
  if (room.isValid() && at.y() + size.height() > room.bottom()) {
    at.setY(frame.top() - kGap - size.height());
    if (at.y() < room.top())
      at = QPoint(frame.right() + 1 + kGap, frame.top());
  }
  if (room.isValid())
    at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width())));
  // A moved window keeps its place when it is shown; the toolkit would otherwise centre it on its
  // parent, over the other window.
  box.move(at);
}
