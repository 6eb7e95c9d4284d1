#include "KernelLayer/dialogs/BoxPlacement.h"
#include "KernelLayer/dialogs/UserDialogs.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {

// The gap between the box and the window it stands clear of.
constexpr int kGap = 8;

}  // namespace

void NS_BoxPlacement::placeClearOf(QWidget& box, QWidget* other)
{
  if (!other || !other->isVisible())
    return;
  box.ensurePolished();
  const QRect frame = other->frameGeometry();
  // The box's own frame is not known before it shows: a window manager frames it as it framed the
  // other window. The box is placed by its content, inside that frame.
  const QRect content = other->geometry();
  const QMargins margins(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
                         frame.bottom() - content.bottom());
  QSize size = box.sizeHint();
  size.setWidth(qMax(size.width(), NS_Utilities::captionRoom(box.windowTitle())));
  size = size.grownBy(margins);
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
  box.move(at + QPoint(margins.left(), margins.top()));
}
