// The part of the server's construction that must run on the GUI thread: the notifiers it keeps for
// itself. A server built on another thread posts this part over.

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

void TMemAPI_threadedConstructor_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPI*>(target))
    server->threadedConstructor();
}

}  // namespace

void TMemAPI::threadedConstructor()
{
  if (!mainThreadRunning()) {
    postToGuiThread(new TMarshallEvent(this, &TMemAPI_threadedConstructor_bridge));
    return;
  }
  QMutexLocker lock(&m_lock);
  CSimpleNotifier* layer = layerNotifier();
  if (SYS_ASSERT(layer, "notifier")) {
    connect(layer, &CSimpleNotifier::valueChanged, this, &TMemAPI::setInternalLayer, Qt::UniqueConnection);
    setInternalLayer(layer->getValue());
  }
  fsNotifier();
  compareNotifier();
}
