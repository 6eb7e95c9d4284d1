// The workspace frames the forms ask for: a frame that takes its window's new size (kept inside the
// workspace where the window asks so), a frame deleted with the window that is done, and the library
// window's frame, whose maximise keeps its width and left edge and fills the workspace's height.
#include "WindowManager/EditorWindowManager.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

namespace {

QMdiSubWindow* frameAround(QWidget* window)
{
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// Watches one workspace frame for its window: remembers the frame's last geometry while not
// maximised, and once the frame is maximised puts it back to that x and width at the top, as high as
// the workspace.
class TMaximiseKeepsWidth final : public QObject {
public:
  TMaximiseKeepsWidth(QMdiSubWindow& frame, QWidget& window) : QObject(&frame), m_frame(&frame), m_window(&window) {}

  bool watches(const QWidget* window) const { return m_window == window; }

protected:
  bool eventFilter(QObject* watched, QEvent* e) override
  {
    if (watched != m_frame || !m_window || m_window->parentWidget() != m_frame)
      return QObject::eventFilter(watched, e);
    const bool maximised = m_frame->windowState() & Qt::WindowMaximized;
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !maximised)
      m_beforeMaximise = m_frame->geometry();
    if (e->type() == QEvent::WindowStateChange && maximised) {
      QMetaObject::invokeMethod(this, &TMaximiseKeepsWidth::fillHeight, Qt::QueuedConnection);
      return false;
    }
    return QObject::eventFilter(watched, e);
  }

private:
  void fillHeight()
  {
    if (!m_window || m_window->parentWidget() != m_frame || !m_frame->mdiArea())
      return;
    const int h = m_frame->mdiArea()->viewport()->height();
    const bool maximised = m_frame->windowState() & Qt::WindowMaximized;
    const int x = maximised && m_beforeMaximise.isValid() ? m_beforeMaximise.x() : m_frame->x();
    const int w = maximised && m_beforeMaximise.isValid() ? m_beforeMaximise.width() : m_frame->width();
    m_frame->setWindowState(m_frame->windowState() & ~Qt::WindowMaximized);
    m_frame->setGeometry(x, 0, w, h);
  }

  QMdiSubWindow* m_frame;
  QPointer<QWidget> m_window;
  QRect m_beforeMaximise;  // the frame's last geometry while not maximised
};

}  // namespace

void TEditorWindowManager::fitFrame(QWidget* window)
{
  if (QMdiSubWindow* frame = frameAround(window))
    frame->adjustSize();
}

void TEditorWindowManager::fitRestoredFrame(QWidget* window)
{
  QMdiSubWindow* frame = frameAround(window);
  if (frame && !(frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
    frame->adjustSize();
}

void TEditorWindowManager::fitFrameInside(QWidget* window)
{
  QMdiSubWindow* frame = frameAround(window);
  if (!frame)
    return;
  frame->adjustSize();
  if (QMdiArea* area = frame->mdiArea()) {
    const QSize room = area->viewport()->size();
    const int x = qMax(0, qMin(frame->x(), room.width() - frame->width()));
    const int y = qMax(0, qMin(frame->y(), room.height() - frame->height()));
    frame->move(x, y);
  }
}

void TEditorWindowManager::keepWidthWhenMaximised(QWidget* window)
{
  QMdiSubWindow* frame = frameAround(window);
  if (!frame)
    return;
  TMaximiseKeepsWidth* watcher = nullptr;
  // The watcher has no meta-object of its own: the frame's children are told apart by their type.
  for (QObject* child : frame->children())
    if (auto* candidate = dynamic_cast<TMaximiseKeepsWidth*>(child); candidate && candidate->watches(window))
      watcher = candidate;
  if (!watcher)
    watcher = new TMaximiseKeepsWidth(*frame, *window);
  frame->installEventFilter(watcher);
}

void TEditorWindowManager::discardFrame(QWidget* window)
{
  if (QMdiSubWindow* frame = frameAround(window))
    frame->deleteLater();
}
