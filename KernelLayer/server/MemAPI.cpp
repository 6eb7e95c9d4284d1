#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/server/MemAPIModelTables.h"

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "KernelLayer/EffectDisp/fx_library.h"
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MixerTables.h"

#include "KernelLayer/support/Utilities.h"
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

CElement** TMemAPI::elements() const
{
  return m_mixer ? m_mixer->GetElements() : nullptr;
}

void TMemAPI::reset2defaults()
{
  TMemAPIBasic::reset2defaults();
  // Entries the device stored before the reset are no longer the document's.
  clearSelectiveQueue();
  terminateMemApiTaskObject();
  {
    QMutexLocker lock(&m_lock);
    suspendNotifications();
    if (SYS_ASSERT(m_mixer, "mixer()")) {
      m_mixer->PowerOnReset();
      fx_comnInit(m_mixer->GetElements(), m_mixer->GetLibrary());
      delete m_effectDisp;
      m_effectDisp = nullptr;
      fx_displibInit(&m_effectDisp, m_mixer->GetElements());
      // No dirty bit survives the reset.
      for (int e = int(m_mixer->GetNumElements()) - 1; e >= 0; --e)
        if (CElement* el = m_mixer->GetElement(quint32(e)))
          el->ResetAllParamDirty(dirtyAllFlags());
    }
    m_internalLayer = 0;
    resumeNotifications();
  }
  // The constructor's reset asks for the task by a posted event: the thread calls into the server,
  // which must be whole (a derived part included) by then.
  notifyTaskObject(-1, mainThreadRunning() && !m_constructing);
}

void TMemAPI::utilityFollowsRate()
{
  QMutexLocker lock(&m_lock);
  if (!m_mixer)
    return;
  fx_setAllocAndUtility(m_mixer->GetElements());
  notifyTaskObject(int(Elem::kEffect), false);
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
