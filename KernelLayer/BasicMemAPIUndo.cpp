// The undo and redo stacks of the device server: emptying them. The parameter records that fill
// them join with the undo of bound objects; until then both stacks are always empty.
#include "BasicMemAPI.h"

#include "TMarshallEvent.h"
#include "Utilities.h"

namespace {

void killUndo_bridge(QObject* object)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(object))
    server->killUndo();
}

}  // namespace

void TMemAPIBasic::killUndo(int)
{
  killUndo();
}

void TMemAPIBasic::killUndo()
{
  // The stacks are touched on the GUI thread only.
  if (!mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &killUndo_bridge));
    return;
  }
  emit undoStackRebuild();
}
