// Copy and paste of whole console channels through the model's channel copy buffer, and the
// current data of a library kind moved with the device after a paste.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/support/Utilities.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/copy/CChCopy.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

bool TMemAPI::hasChannelCopyBuffer() const
{
  QMutexLocker lock(&m_lock);
  CChCopy* copy = m_mixer ? m_mixer->GetChCopy() : nullptr;
  return copy && copy->HasValidData();
}

long TMemAPI::copyChannel(int channel)
{
  QMutexLocker lock(&m_lock);
  CChCopy* copy = m_mixer ? m_mixer->GetChCopy() : nullptr;
  if (!copy)
    return long(E_FAIL);
  return copy->ChannelCopy(quint32(channel < 0 ? 0xFFFF : channel), 0);
}

long TMemAPI::pasteChannel(int channel)
{
  if (!hasChannelCopyBuffer())
    return long(E_FAIL);
  long result;
  {
    QMutexLocker lock(&m_lock);
    CChCopy* copy = m_mixer ? m_mixer->GetChCopy() : nullptr;
    if (!copy)
      return long(E_FAIL);
    result = copy->ChannelPaste(quint32(channel < 0 ? 0xFFFF : channel), 0, quint32(dirtyAllWOkarvFlags()));
  }
  notifyTaskObject(-1, NS_Utilities::mainThreadRunning());
  if (result == 0 && isOnlineState()) {
    unsigned short kind = 0;
    unsigned short index = 0;
    resolveSerialChannelNumber(channel, kind, index);
    syncCurrentData(true, 1, kind, index, false);
  }
  return result;
}
