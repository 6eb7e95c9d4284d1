// The gestures over the console's windows: the channel group of an object and the channel context
// menu of a right click.
#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "forms/ChannelGroup.h"
#include "forms/ChannelStrip.h"
#include "forms/MainMixerLayerWindow.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

namespace {

// The console channel of the first channel strip among the object and its ancestors; -1 without one.
int channelOfStrip(QObject* object)
{
  // Starts at the object itself, so a click on the strip counts too, and the nearest match wins.
  for (QObject* o = object; o; o = o->parent()) {
    if (auto* strip = qobject_cast<ChannelStrip*>(o))
      return strip->channel();
    // StereoPanel is matched by its class name as text, so renaming that class would break this
    // test without a compile error.
    if (o->inherits("StereoPanel"))
      return ConsoleChannel::kStereoLeft;
  }
  return -1;
}

}  // namespace

// Looks below the object first, for a group with the unique name, then at the object and its
// ancestors by type. A named group below therefore wins over an enclosing one.
ChannelGroup* TEditorWindowManager::findChannelGroup(QObject* object) const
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

// Builds the menu from two independent parts, channel and group, runs it and carries out the
// choice. Only an object that is not a widget returns false; otherwise the event is accepted, even
// when the menu is dismissed.
bool TEditorWindowManager::runChannelContextMenu(TMemAPIBasic& server, QObject* object, QContextMenuEvent* event)
{
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget)
    return false;
  ChannelGroup* group = findChannelGroup(object);
  const int channel = channelOfStrip(object);
  const bool validChannel = channel >= 0 && channel <= ConsoleChannel::kLastSelectable;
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
    // Integer division picks the index: channel 40 reads the pair mode at index 1. Only the input
    // caption uses the result.
    const bool pair = server.getIndParam(Elem::kScenePairMode, Param::kScenePairMode::kPairMode, channel / 32, 0) == 1;
    QString caption;
    if (channel <= ConsoleChannel::kLastInput) {
      caption = QStringLiteral("CH%1").arg(TServerValues::getChannelId(pair, channel));
    } else if (ConsoleChannel::isStereo(channel)) {
      caption = QStringLiteral("STEREO");
    } else {
      QPixmap picture;
      server.getDisplayStringForValue(channel, kChannelNameTableId, caption, picture, channel, 0);
    }
    copy = menu->addAction(TMemAPIBasic::tr("Copy"));
    paste = menu->addAction(TMemAPIBasic::tr("Paste"));
    paste->setEnabled(server.hasChannelCopyBuffer());
    menu->addSeparator();
    open = menu->addAction(QStringLiteral("Open ") + caption);
  }
  if (group) {
    // The mixer layers of the window above the group, the one shown checked.
    MainMixerLayerWindow* mixer = nullptr;
    // Without a mixer window above the group, the layer items are still listed but neither checked
    // nor connected.
    for (QObject* o = group->parent(); o && !mixer; o = o->parent())
      mixer = qobject_cast<MainMixerLayerWindow*>(o);
    auto* layers = new QMenu(menu);
    static const char* const kLayerNames[] = {" 1-24 Layer", "25-48 Layer", "Master Layer"};
    // The position in kLayerNames is the layer number given to setLayer(), so 2 is the master
    // layer; keep the order.
    for (int layer = 0; layer < 3; ++layer) {
      QAction* item = layers->addAction(QString::fromLatin1(kLayerNames[layer]));
      item->setData(layer);
      item->setCheckable(true);
      if (mixer) {
        item->setChecked(mixer->activeLayer() == layer);
        QPointer<MainMixerLayerWindow> target(mixer);
        // Layer items act through this connection; none of the branches after exec() matches them.
        QObject::connect(item, &QAction::triggered, mixer, [target, layer] {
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
    populateViewMenu(server, group, view);
    menu->addSeparator();
    view->setTitle(QStringLiteral("View"));
    menu->addMenu(view);
  }
  menu->setMouseTracking(true);
  QAction* chosen = menu->exec(event->globalPos());

  // A dismissed menu gives null, and copy, paste and open are null without a valid channel.
  // Without the null test, dismissing a group-only menu would enter the copy branch.
  if (chosen && chosen == copy) {
    const long r = server.copyChannel(channel);
    if (r != 0)
      NS_Utilities::userDialogs().warning(widget, server.componentName(),
                                          TMemAPIBasic::tr("Copy operation failure code: %1.").arg(r));
  } else if (chosen && chosen == paste) {
    const long r = server.pasteChannel(channel);
    if (r == 0) {
      server.killUndo(0);
    } else {
      QString reason;
      // Two codes have their own text; the others share one, and the number is shown in each case.
      if (r == -7)
        reason = TMemAPIBasic::tr("Incompatible data types (e.g. Channel --> BUS).");
      else if (r == -11)
        reason = TMemAPIBasic::tr("Specified data is protected.");
      else
        reason = TMemAPIBasic::tr("<code error>");
      NS_Utilities::userDialogs().warning(
          widget, server.componentName(),
          TMemAPIBasic::tr("Paste operation failure code: %1.\n\n  %2").arg(r).arg(reason));
    }
  } else if (chosen && chosen == open) {
    // The selected-channel editor of the channel is asked for.
    emit server.channelEditorRequested(channel);
    server.editor_selectedChannel_helper2(channel);
  }
  event->accept();
  // The menu is the widget's child and may have gone with it during exec(); the guarded pointer is
  // then null, and deleting null does nothing.
  delete menu.data();
  return true;
}
