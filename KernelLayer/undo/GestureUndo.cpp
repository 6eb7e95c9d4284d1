// The device server as event filter of every bound widget and editor window: modifier clicks set
// defaults, every gesture that changes a value leaves one undo step (one that changes nothing
// leaves none), and a right click on a console channel opens its context menu (copy, paste, the
// channel's editor, the mixer layers and view).
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/EditorGestures.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The bound object of an event: none for state displays and for objects whose address is not
// ready or empty; composites answer the child under the mouse.
TMemProxy* boundObjectOf(QObject* object, QEvent* event)
{
  if (!object || object->inherits("StateDisplayWidget"))
    return nullptr;
  auto* proxy = dynamic_cast<TMemProxy*>(object);
  if (!proxy)
    return nullptr;
  if (auto* mouse = dynamic_cast<QMouseEvent*>(event))
    proxy = proxy->realMemoryProxy(mouse);
  if (!proxy || !proxy->memAPIReady() || proxy->namedAddress().isEmpty())
    return nullptr;
  return proxy;
}

// The state an editor window's event leaves it in for the notifier of its name: 0 hidden, 1 shown
// without the focus, 2 with it; -1 for an event that changes none of them.
int windowStateAfter(QEvent::Type type)
{
  switch (type) {
  case QEvent::FocusOut:
  case QEvent::Show:
    return 1;
  case QEvent::FocusIn:
    return 2;
  case QEvent::Hide:
    return 0;
  default:
    return -1;
  }
}

}  // namespace

bool TMemAPIBasic::eventFilter(QObject* watched, QEvent* event)
{
  return doEventFilter(watched, event, 0);
}

bool TMemAPIBasic::doEventFilter(QObject* object, QEvent* event, unsigned long flags)
{
  if (!event)
    return false;
  if (event->type() == QEvent::ContextMenu)
    return runChannelContextMenu(object, static_cast<QContextMenuEvent*>(event));

  const QEvent::Type type = event->type();
  // The release of a held mouse gesture goes to its widget first, so that what the release itself
  // changes counts; then the step is kept only when the gesture changed something.
  if (type == QEvent::MouseButtonRelease && m_pressRecords && object == m_pressReceiver &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    object->event(event);
    settlePressGesture(flags);
    return true;
  }
  if (TMemProxy* bound = boundObjectOf(object, event)) {
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
      return boundMouseGesture(object, bound, static_cast<QMouseEvent*>(event), flags);
    if (type == QEvent::KeyPress || type == QEvent::Wheel)
      return boundKeyOrWheelGesture(object, bound, event, flags);
    return false;
  }
  // An editor window, or a widget without a usable address: its window state for the notifier of
  // that name.
  const int state = windowStateAfter(type);
  if (state >= 0)
    if (auto* window = qobject_cast<QWidget*>(object))
      reportEditorWindowState(window, state);
  return false;
}

bool TMemAPIBasic::boundMouseGesture(QObject* object, TMemProxy* bound, QMouseEvent* mouse, unsigned long flags)
{
  if (bound->disabledUI() || mouse->button() != Qt::LeftButton)
    return false;
  const bool press = mouse->type() == QEvent::MouseButtonPress;
  const bool recording = bound->isUndoEnable() && !isNowComparing();
  if ((mouse->modifiers() & Qt::ControlModifier) && isDefaultEffectiveObject(bound)) {
    if (!press)
      return false;
    QBuffer* before = recording ? save4undo(bound, flags) : nullptr;
    if ((mouse->modifiers() & Qt::ShiftModifier) && isAltDefaultEffectiveObject(bound))
      bound->reset2AltDefaults(0);
    else
      bound->reset2defaults(0);
    pushIfChanged(before, bound, flags);
    return true;
  }
  // A press opens the gesture's step; its release keeps it when the gesture changed a value.
  if (press && recording)
    holdPressGesture(object, bound, flags);
  return false;
}

bool TMemAPIBasic::boundKeyOrWheelGesture(QObject* object, TMemProxy* bound, QEvent* event, unsigned long flags)
{
  if (bound->disabledUI())
    return false;
  if (m_lastUndoObject == bound && m_lastUndoObjectGuard) {
    // The gesture goes on: its undo step stays open until the timer runs out.
    if (!m_undoTimer) {
      m_undoTimer = new QTimer(this);
      m_undoTimer->setSingleShot(true);
      m_undoTimer->setTimerType(Qt::PreciseTimer);
      connect(m_undoTimer, &QTimer::timeout, this, &TServerUndo::newUndoAction);
    }
    m_undoTimer->stop();
    m_undoTimer->start(QApplication::cursorFlashTime() / 2 + 1);
    return false;
  }
  m_lastUndoObject = bound;
  m_lastUndoObjectGuard = dynamic_cast<QObject*>(bound);
  QBuffer* first = save4undo(bound, flags);
  // The bound object may be a composite's child: the event goes to the widget that received it.
  const bool handled = object->event(event);
  if (!handled) {
    delete first;
    return false;
  }
  QBuffer* second = save4undo(bound, flags);
  if (first->data() == second->data()) {
    delete first;
    first = nullptr;
  }
  delete second;
  if (first && bound->isUndoEnable() && !isNowComparing())
    pushUndoObject(first, true, true, false);
  else
    delete first;
  return handled;
}

ChannelGroup* TMemAPIBasic::findChannelGroup(QObject* object)
{
  return NS_EditorWindows::gestures().findChannelGroup(object);
}

bool TMemAPIBasic::runChannelContextMenu(QObject* object, QContextMenuEvent* event)
{
  return NS_EditorWindows::gestures().runChannelContextMenu(*this, object, event);
}
