// The device server as event filter of every bound widget and editor window: modifier clicks set
// defaults, every gesture that changes a value leaves one undo step, and a right click on a console
// channel opens its context menu (copy, paste, the channel's editor, the mixer layers and view).
#include "KernelLayer/BasicMemAPI.h"

#include "forms/ChannelGroup.h"
#include "forms/ChannelStrip.h"
#include "KernelLayer/EmbeddedWindows.h"
#include "forms/MainMixerLayerWindow.h"
#include "KernelLayer/MemProxy.h"
#include "KernelLayer/SimpleNotifier.h"
#include "KernelLayer/UserDialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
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

// The console channel of the first channel strip among the object and its ancestors; -1 without one.
int channelOfStrip(QObject* object)
{
  for (QObject* o = object; o; o = o->parent()) {
    if (auto* strip = qobject_cast<ChannelStrip*>(o))
      return strip->channel();
    if (o->inherits("StereoPanel"))
      return 56;
  }
  return -1;
}

bool sameBytes(const QBuffer* a, const QBuffer* b)
{
  return a->data() == b->data();
}

}  // namespace

int TMemAPIBasic::getChannelId(bool pairMode, int channel)
{
  if (!pairMode)
    return channel + 1;
  const int r = channel % 32;
  int id = (r % 2 == 0) ? r / 2 : r / 2 + 16;
  if (channel > 31)
    id += 32;
  return id + 1;
}

int TMemAPIBasic::translatePairCh(int channel, bool toInterleaved, int firstBlock, int secondBlock) const
{
  if (channel < 0 || channel >= 64)
    return channel;
  const int block = channel / 32;
  if ((block == 0 ? firstBlock : secondBlock) == 0)
    return channel;
  const int r = channel - 32 * block;
  int mapped;
  if (toInterleaved)
    mapped = r < 16 ? 2 * r : 2 * (r - 16) + 1;
  else
    mapped = r % 2 == 0 ? r / 2 : r / 2 + 16;
  return mapped + 32 * block;
}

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

  TMemProxy* bound = boundObjectOf(object, event);
  const QEvent::Type type = event->type();
  if (bound) {
    if (type == QEvent::MouseButtonDblClick)
      return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
      if (bound->disabledUI())
        return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton)
        return false;
      const bool recording = bound->isUndoEnable() && !isNowComparing();
      if ((mouse->modifiers() & Qt::ControlModifier) && isDefaultEffectiveObject(bound)) {
        if (type != QEvent::MouseButtonPress)
          return false;
        if (recording)
          pushUndoObject(save4undo(bound, flags), true, true, false);
        if ((mouse->modifiers() & Qt::ShiftModifier) && isAltDefaultEffectiveObject(bound))
          bound->reset2AltDefaults(0);
        else
          bound->reset2defaults(0);
        return true;
      }
      if (type == QEvent::MouseButtonPress && recording)
        pushUndoObject(save4undo(bound, flags), true, true, false);
      return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::Wheel)
      return false;
    if (bound->disabledUI())
      return false;
    const bool sameGesture = m_lastUndoObject == bound && m_lastUndoObjectGuard;
    if (sameGesture) {
      // The gesture goes on: its undo step stays open until the timer runs out.
      if (!m_undoTimer) {
        m_undoTimer = new QTimer(this);
        m_undoTimer->setSingleShot(true);
        m_undoTimer->setTimerType(Qt::PreciseTimer);
        connect(m_undoTimer, &QTimer::timeout, this, &TMemAPIBasic::newUndoAction);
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
    if (sameBytes(first, second)) {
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

  // An editor window, or a widget without a usable address: its window state for the notifier of
  // that name.
  int state = -1;
  switch (type) {
  case QEvent::FocusOut:
  case QEvent::Show:
    state = 1;
    break;
  case QEvent::FocusIn:
    state = 2;
    break;
  case QEvent::Hide:
    state = 0;
    break;
  default:
    break;
  }
  if (state >= 0)
    if (auto* window = qobject_cast<QWidget*>(object))
      reportEditorWindowState(window, state);
  return false;
}

ChannelGroup* TMemAPIBasic::findChannelGroup(QObject* object)
{
  if (!object)
    return nullptr;
  if (auto* named = object->findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kUniqueName)))
    return named;
  for (QObject* o = object; o; o = o->parent())
    if (auto* group = qobject_cast<ChannelGroup*>(o))
      return group;
  return nullptr;
}

bool TMemAPIBasic::runChannelContextMenu(QObject* object, QContextMenuEvent* event)
{
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget)
    return false;
  ChannelGroup* group = findChannelGroup(object);
  const int channel = channelOfStrip(object);
  const bool validChannel = channel >= 0 && channel <= 57;
  if (!validChannel && !group) {
    // Outside any console channel or channel group there is no menu; the click goes no further.
    event->accept();
    return true;
  }

  QPointer<QMenu> menu = new QMenu(widget);
  NS_Utilities::detachFromEmbeddedFrame(menu);
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* open = nullptr;
  if (validChannel) {
    const bool pair = getIndParam(4, 0, channel / 32, 0) == 1;
    QString caption;
    if (channel <= 39) {
      caption = QStringLiteral("CH%1").arg(getChannelId(pair, channel));
    } else if (channel == 56 || channel == 57) {
      caption = QStringLiteral("STEREO");
    } else {
      QPixmap picture;
      getDisplayStringForValue(channel, 37, caption, picture, channel, 0);
    }
    copy = menu->addAction(tr("Copy"));
    paste = menu->addAction(tr("Paste"));
    paste->setEnabled(hasChannelCopyBuffer());
    menu->addSeparator();
    open = menu->addAction(QStringLiteral("Open ") + caption);
  }
  if (group) {
    // The mixer layers of the window above the group, the one shown checked.
    MainMixerLayerWindow* mixer = nullptr;
    for (QObject* o = group->parent(); o && !mixer; o = o->parent())
      mixer = qobject_cast<MainMixerLayerWindow*>(o);
    auto* layers = new QMenu(menu);
    static const char* const kLayerNames[] = {" 1-24 Layer", "25-48 Layer", "Master Layer"};
    for (int layer = 0; layer < 3; ++layer) {
      QAction* item = layers->addAction(QString::fromLatin1(kLayerNames[layer]));
      item->setData(layer);
      item->setCheckable(true);
      if (mixer) {
        item->setChecked(mixer->activeLayer() == layer);
        QPointer<MainMixerLayerWindow> target(mixer);
        connect(item, &QAction::triggered, mixer, [target, layer] {
          if (target)
            target->setLayer(layer);
        });
      }
    }
    if (open)
      menu->addSeparator();
    layers->setTitle(QStringLiteral("Layer"));
    menu->addMenu(layers);
    auto* view = new QMenu(menu);
    populateViewMenu(group, view);
    menu->addSeparator();
    view->setTitle(QStringLiteral("View"));
    menu->addMenu(view);
  }
  menu->setMouseTracking(true);
  QAction* chosen = menu->exec(event->globalPos());

  if (chosen && chosen == copy) {
    const long r = copyChannel(channel);
    if (r != 0)
      NS_Utilities::userDialogs().warning(widget, componentName(), tr("Copy operation failure code: %1.").arg(r));
  } else if (chosen && chosen == paste) {
    const long r = pasteChannel(channel);
    if (r == 0) {
      killUndo(0);
    } else {
      QString reason;
      if (r == -7)
        reason = tr("Incompatible data types (e.g. Channel --> BUS).");
      else if (r == -11)
        reason = tr("Specified data is protected.");
      else
        reason = tr("<code error>");
      NS_Utilities::userDialogs().warning(widget, componentName(),
                                          tr("Paste operation failure code: %1.\n\n  %2").arg(r).arg(reason));
    }
  } else if (chosen && chosen == open) {
    openChannelEditor(channel);
  }
  event->accept();
  delete menu.data();
  return true;
}
