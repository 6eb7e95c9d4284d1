// The model's server's own members that need nothing of the folders above it: its elements, the
// reset of the model, the effect engine and the dirty bits to their defaults, and the utility that
// follows the sample rate.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "KernelLayer/EffectDisp/fx_library.h"
#include "KernelLayer/support/Utilities.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"

#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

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
