#include "THostNoticeBox.h"

#include "THostBoxStyle.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace {

// The toolkit's handle of a window of the display that is not its own: the one the editor page is
// embedded through when there is one (a box modal to it keeps the page from the clicks and keys),
// else a new one owned by the box; null where the toolkit draws off the display.
QWindow* toolkitHandleOf(WindowRef window, QObject* owner)
{
  if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
    return nullptr;
  for (QWindow* known : QGuiApplication::allWindows())
    if (known->type() == Qt::ForeignWindow && known->handle() && known->winId() == WId(window))
      return known;
  QWindow* made = QWindow::fromWinId(WId(window));
  if (made)
    made->QObject::setParent(owner);
  return made;
}

}  // namespace

THostNoticeBox::THostNoticeBox(const QString& caption, const QString& text, WindowRef over)
    : QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok), m_over(over)
{
  setAttribute(Qt::WA_DeleteOnClose);
  THostBoxStyle::applyTo(this);
  setWindowModality(Qt::WindowModal);
  m_overWindow = toolkitHandleOf(over, this);
  if (m_overWindow) {
    winId();
    windowHandle()->setTransientParent(m_overWindow);
  }
}

void THostNoticeBox::showOver()
{
  show();
  raise();
  activateWindow();
}

void THostNoticeBox::showEvent(QShowEvent* event)
{
  // The box takes its size as it shows, before it is on screen: it is placed at that size.
  QMessageBox::showEvent(event);
  centre();
}

void THostNoticeBox::centre()
{
  Rect bounds{};
  QRect area = screen() ? screen()->availableGeometry() : QRect();
  QRect over = area;
  if (m_over && GetWindowBounds(m_over, kWindowContentRgn, &bounds) == noErr)
    over = QRect(QPoint(bounds.left, bounds.top), QPoint(bounds.right - 1, bounds.bottom - 1));
  if (over.isEmpty())
    return;
  QPoint place(over.center().x() - width() / 2, over.center().y() - height() / 2);
  if (!area.isEmpty()) {
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - height())));
  }
  // The content's place, not the frame's: a window manager puts its frame around it.
  setGeometry(QRect(place, size()));
}

void THostNoticeBox::hideEvent(QHideEvent* event)
{
  QMessageBox::hideEvent(event);
  // However the box was closed (its button, Escape, its close box), without a window manager nobody
  // else gives the window its keyboard back; a box shown next takes it from this one.
  if (!event->spontaneous() && m_over && IsValidWindowPtr(m_over) && !(m_nextFollows && m_nextFollows()))
    SetUserFocusWindow(m_over);
}
