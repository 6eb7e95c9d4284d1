/*
 * Makes one widget's hidden state copy another's by means of an event filter. follow() creates a
 * follower as a child of the control, installs it on that control and copies the state once; from
 * then on the control's own show and hide events lead through eventFilter() to apply(). The
 * follower goes with the control, and it drops its pointer when the display is destroyed first.
 */
#include "forms/ValueDisplayFollower.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

// The new follower is not returned: its parent, the control, owns and deletes it. A null widget,
// or a control given as its own display, is ignored. Each call makes another follower, so one
// control can lead several displays.
void TValueDisplayFollower::follow(QWidget* control, QWidget* display)
{
  if (!control || !display || control == display)
    return;
  auto* follower = new TValueDisplayFollower(control, display);
  control->installEventFilter(follower);
  // The filter sees only events from now on, so the present state has to be copied here; a control
  // that is already hidden would otherwise leave its display showing.
  follower->apply();
}

// The control is the QObject parent, so m_control stays valid for as long as the follower is in
// use. Passing this as the context of the connection ends it with the follower, so the lambda
// cannot run on a deleted one.
TValueDisplayFollower::TValueDisplayFollower(QWidget* control, QWidget* display)
    : QObject(control), m_control(control), m_display(display)
{
  // A display deleted before its control is followed no more.
  connect(display, &QObject::destroyed, this, [this] { m_display = nullptr; });
}

bool TValueDisplayFollower::eventFilter(QObject* watched, QEvent* event)
{
  // Qt sends ShowToParent and HideToParent when the widget itself is shown or hidden, even while
  // its window is not on screen. The plain Show and Hide events also come when a parent appears or
  // goes, which is not a change of the control's own state.
  if (watched == m_control && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    apply();
  // False lets the event go on to the control, which still has to handle its own showing and
  // hiding.
  return false;
}

// Copies isHidden(), the control's own flag, and not the opposite of isVisible(). The latter is
// also false while the parent is not yet shown, so on a form still being built it would hide the
// display of a control that is due to appear.
void TValueDisplayFollower::apply()
{
  // The cast of a null m_display gives null, so a destroyed display needs no test of its own.
  if (auto* display = qobject_cast<QWidget*>(m_display))
    display->setHidden(m_control->isHidden());
}
