#include "WindowManager/NextWindowActivation.h"

#include <QEvent>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Lives on the frame it watches; a hide that the frame was asked for (not one that comes with a
// hidden parent) hands the activation on once the close is done.
class TNextWindowActivator final : public QObject {
public:
  explicit TNextWindowActivator(QMdiSubWindow& frame) : QObject(&frame) { frame.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    auto* frame = qobject_cast<QMdiSubWindow*>(watched);
    if (event->type() != QEvent::Hide || !frame || !frame->isHidden())
      return false;
    const QPointer<QMdiArea> workspace(frame->mdiArea());
    if (!workspace)
      return false;
    // After the close: a window deleted with it has left the workspace by then, and a window
    // opened in the same step may have taken the activation itself.
    QMetaObject::invokeMethod(
        workspace.data(),
        [workspace] {
          if (!workspace)
            return;
          QMdiSubWindow* active = workspace->activeSubWindow();
          if (!active || active->isHidden())
            NS_WindowFrames::activateTopmostFrame(*workspace);
        },
        Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

void NS_WindowFrames::activateNextOnClose(QMdiSubWindow& frame)
{
  new TNextWindowActivator(frame);
}

void NS_WindowFrames::activateTopmostFrame(QMdiArea& workspace)
{
  const QList<QMdiSubWindow*> stacking = workspace.subWindowList(QMdiArea::StackingOrder);
  for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
    QMdiSubWindow* frame = *it;
    if (frame->isHidden() || frame->isMinimized())
      continue;
    workspace.setActiveSubWindow(frame);
    if (QWidget* window = frame->widget())
      window->setFocus();
    return;
  }
}
