// Copy and paste of whole console channels through the model's channel copy buffer, and the
// current data of a library kind moved with the device after a paste.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/support/Utilities.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/copy/CChCopy.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

bool hasNoCurrentData(int channel)
{
  return channel > ConsoleChannel::kLastNumberedInput && channel <= ConsoleChannel::kLastInput;
}

}  // namespace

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
  // The inputs past CH32 have no current data of their own on the device: their pasted values go
  // to it as edits, one by one, like any change of the channel.
  const bool currentData = !hasNoCurrentData(channel);
  long result;
  {
    QMutexLocker lock(&m_lock);
    CChCopy* copy = m_mixer ? m_mixer->GetChCopy() : nullptr;
    if (!copy)
      return long(E_FAIL);
    const unsigned long flags = currentData ? dirtyAllWOkarvFlags() : dirtyAllFlags();
    result = copy->ChannelPaste(quint32(channel < 0 ? 0xFFFF : channel), 0, quint32(flags));
  }
  notifyTaskObject(-1, NS_Utilities::mainThreadRunning());
  if (result == 0 && currentData && isOnlineState()) {
    unsigned short kind = 0;
    unsigned short index = 0;
    resolveSerialChannelNumber(channel, kind, index);
    syncCurrentData(true, 1, kind, index, false);
  }
  return result;
}
