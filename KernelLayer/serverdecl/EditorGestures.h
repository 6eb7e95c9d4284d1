// What the device server asks of the window manager about the gestures over the console's windows:
// the channel group a gesture is made on, and the channel context menu of a right click. The server
// reaches the window manager through this interface and its siblings alone (EditorWindowOpening.h
// names them); until a window manager is installed a gesture finds no group and a right click opens
// no menu.
#pragma once

class ChannelGroup;
class QContextMenuEvent;
class QObject;
class TMemAPIBasic;

class IEditorGestures {
public:
  virtual ~IEditorGestures() = default;

  // The channel group of an object (its descendant of the group's unique name, else itself or its
  // nearest group ancestor) and the channel context menu of a right click (true when the click is
  // consumed).
  virtual ChannelGroup* findChannelGroup(QObject* object) const = 0;
  virtual bool runChannelContextMenu(TMemAPIBasic& server, QObject* object, QContextMenuEvent* event) = 0;
};

// The stand-in while no window manager is installed: no group, no menu.
class TNoEditorGestures : public IEditorGestures {
public:
  ChannelGroup* findChannelGroup(QObject*) const override { return nullptr; }
  bool runChannelContextMenu(TMemAPIBasic&, QObject*, QContextMenuEvent*) override { return false; }
};

namespace NS_EditorWindows {

// Puts the window manager's gestures in place for every server of the process; null withdraws them.
void installGestures(IEditorGestures* gestures);
// The installed gestures, else ones that find no group and open no menu.
IEditorGestures& gestures();

}  // namespace NS_EditorWindows
