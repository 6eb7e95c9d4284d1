// Signals of the device server that any thread may ask for and that are emitted on the GUI thread.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"

namespace {

void emitLCDBackColorChanged_bridge(QObject* object)
{
  if (auto* server = qobject_cast<TServerValues*>(object))
    server->emitLCDBackColorChanged();
}

}  // namespace

void TServerValues::emitLCDBackColorChanged()
{
  if (!mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &emitLCDBackColorChanged_bridge));
    return;
  }
  emit LCDBackColorChanged();
}
