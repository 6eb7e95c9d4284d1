// The server's side of meters and time code: meter widgets take part in the meter relay's
// requests, a time-code display asks the device for its counter.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/meters/MeterChannelData.h"
#include "KernelLayer/meters/MeterObserverElement.h"
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

using namespace NS_DeviceMessage;

constexpr int kTimeCodeRequestLength = 8;

}  // namespace

// Counts users twice, over all meters and per reply group, so each call with on needs its own call
// with off. The first user of all starts the requests and the hand-over loop; later ones send a
// request only for a group not yet in use. Input channel 3 followed by channel 5 of the same index
// sends nothing new, as both lie in the run 0 to 15, while channel 20 opens the run from 16.
int TMemAPI::reqMeterData(bool on, TMemProxyBasic* observer, unsigned long element, unsigned long index, int channel)
{
  if (!SYS_ASSERT(observer != nullptr, "observer != NULL") || !m_mop)
    return 0;
  // A channel outside the meters makes and touches no channel element.
  CMeterObserverElement* e = m_mop->channelProxy(element, index, channel);
  if (!e)
    return 0;
  e->detach(observer);
  // Counted before any request goes out, because postMeterRequest passes over groups whose count
  // is zero.
  const int count = m_mop->setGroupUsage(on, element, index, channel);
  if (on) {
    if (m_mopUsage.fetchAndAddOrdered(1) + 1 == 1) {
      registerObserver(nullptr, kMeterKey, m_mop);
      m_mop->postMeterRequest();
      m_mop->updateMeter();
    } else if (count == 1) {
      m_mop->postMeterRequest(TMeterObserverProxy::groupIdentifier(element, index, channel));
    }
    e->attach(observer);
    // Makes the next hand-over reach the new widget even if no reply has come in by then.
    e->markChanged();
    e->peakHoldChange(int(getIndParam(Elem::kSetupMeterSetup, Param::kSetupMeterSetup::kMeterSetupPeakHold, 0)));
  } else {
    if (!SYS_ASSERT(m_mopUsage.loadAcquire() > 0, "m_mopUsage > 0"))
      return count;
    if (m_mopUsage.fetchAndAddOrdered(-1) - 1 == 0)
      unregisterObserver(nullptr, kMeterKey);
  }
  return count;
}

void TMemAPI::reqTimeCodeCounter(bool on, TMemProxyBasic* proxy)
{
  const quint8 n = quint8(midiCommunicationChannel() & 0x0F);
  const quint8 message[kTimeCodeRequestLength] = {
      kSysEx,    kMaker,           quint8(kRequestStatus | n), kModel,
      kSubModel, kTimeCodeMessage, quint8(on ? 0x00 : 0x7F),   kEndOfExclusive};
  // The device is told even without a proxy; only the registration needs one.
  writeToDevice(message, kTimeCodeRequestLength);
  if (!proxy)
    return;
  unregisterObserver(proxy, kTimeCodeKey);
  if (on)
    registerObserver(proxy, kTimeCodeKey, nullptr, true);
}

bool TMemAPI::isMeterOn() const
{
  return m_mop && m_mop->isEnable();
}

void TMemAPI::setMeterOn(bool on)
{
  if (m_mop)
    m_mop->setState(on);
}

void TMemAPI::eraseCurrentDocument()
{
  TMemAPIBasic::eraseCurrentDocument();
  if (m_mop)
    m_mop->handleResetMeter();
}
