// The model's server put together: the memory it is built on and the parts it owns, made and
// released here, and the one instance the plug-in asks for.
#include "KernelLayer/server/MemAPIModelTables.h"
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/support/Utilities.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MixerTables.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QMutexLocker>

#include <atomic>
#include <utility>

namespace {

std::atomic<const MixerTables*> s_modelTables{nullptr};

}  // namespace

TMemAPI::TMemAPI(IMIDIPortAccessor* ports) : TMemAPIBasic(ports, "Tovra4000")
{
  QMutexLocker lock(&m_lock);
  // Symbolic addresses (the server's own notifiers among them) resolve while the name table is held.
  NS_LookupUtility::AddRef();
  const MixerTables* tables = NS_MemAPIModel::modelTables();
  m_mixer = tables ? new CMixerMemory(*tables) : new CMixerMemory();
  connectValueTables();
  suspendNotifications();
  m_mixer->Initialize();
  reset2defaults();
  resumeNotifications();
  m_mop = new TMeterObserverProxy(this);
  threadedConstructor();
  m_constructing = false;
}

TMemAPI::~TMemAPI()
{
  requestTermination();
  // The relay belongs to the GUI thread: deleted there, or later by it.
  if (TMeterObserverProxy* relay = std::exchange(m_mop, nullptr)) {
    if (mainThreadRunning() || !NS_Utilities::s_guiThread)
      delete relay;
    else {
      relay->detachServer();
      NS_PostedEvents::deleteLater(relay);
    }
  }
  QMutexLocker lock(&m_lock);
  delete m_effectDisp;
  m_effectDisp = nullptr;
  delete m_mixer;
  m_mixer = nullptr;
  NS_LookupUtility::Release();
}

void NS_MemAPIModel::setModelTables(const MixerTables* tables)
{
  s_modelTables.store(tables);
}

const MixerTables* NS_MemAPIModel::modelTables()
{
  return s_modelTables.load();
}

TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports)
{
  auto* server = new TMemAPI(ports);
  if (!SYS_ASSERT(server, "server"))
    return nullptr;
  // The model starts at 96 kHz without a message to the device.
  const long hr = server->setIndParam(Elem::kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0, 3L,
                                      TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  SYS_ASSERT(hr == 0, "hr == noErr");
  server->InitDocument();
  return server;
}
