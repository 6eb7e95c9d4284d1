// Messages of single parameters to the device: the parameter change and the parameter request,
// the device number of their status bytes and the pause between bulk messages; and the time code a
// time-code reply from the device carries.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/MidiValues.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

#include <cstring>

namespace {

using namespace NS_DeviceMessage;

constexpr int kBufferSize = 16;
// A request holds no value: its message is at most 12 bytes.
constexpr int kRequestBytes = 12;
}  // namespace

bool TServerValues::readTimeCode(const quint8* message, quint8* counter)
{
  if (!SYS_ASSERT(message[0] == kSysEx && message[kTimeCodeMessageLength - 1] == kEndOfExclusive &&
                      message[kTimeCodeCounterAt - 1] == kTimeCodeMessage,
                  "pMsg[ 0 ] == 0xF0 && pMsg[ 11] == 0xF7 && pMsg[ 5 ] == 0x22"))
    return false;
  std::memcpy(counter, message + kTimeCodeCounterAt, kTimeCodeCounterBytes);
  return true;
}

int TServerValues::midiCommunicationChannel() const
{
  // The preference is stored without a range check; only its low nibble fits the status byte.
  return m_prefs.consoleDeviceId() & 0x0F;
}

void TServerValues::setDeviceNumber(int number)
{
  // The number goes into the low nibble of a status byte: anything else would change the status.
  if (!SYS_ASSERT(number >= 0 && number <= 15, "number >= 0 && number <= 15"))
    return;
  m_prefs.setProperty(kPref_ConsoleId, QVariant(number));
}

void TServerValues::setSysexInterval(int milliseconds)
{
  if (!SYS_ASSERT(milliseconds >= 0 && milliseconds <= 300, "miliseconds >= 0 && miliseconds <= 300"))
    return;
  m_sysexInterval.store(milliseconds);
}

int TServerValues::postParamChangeMIDImsg(unsigned long element, unsigned long index, int channel, long value) const
{
  NS_LookupUtility::element_s address{};
  if (!getLibBaseInfo(element, index, address))
    return 0;
  quint8 buffer[kBufferSize];
  quint8* wp =
      writeParamAddress(buffer, kChangeStatus, midiCommunicationChannel(), address, address.valueIndex, channel);
  wp = writeMidiValue(wp, value);
  *wp++ = kEndOfExclusive;
  SYS_ASSERT((wp - buffer) <= kBufferSize, "( wp - buffer ) <= kBUFFER_SIZE");
  // Not online, the device may never get the edit.
  if (!isOnlineState())
    noteEditNotOnline();
  // The transport is used under the lock, so that it cannot be replaced while it sends.
  QMutexLocker lock(&m_lock);
  return m_transport ? m_transport->write(int(wp - buffer), buffer) : 0;
}

int TServerValues::postParamRequestMIDImsg(unsigned long element, unsigned long index, int channel) const
{
  NS_LookupUtility::element_s address{};
  if (!getLibBaseInfo(element, index, address))
    return 0;
  quint8 buffer[kBufferSize];
  quint8* wp =
      writeParamAddress(buffer, kRequestStatus, midiCommunicationChannel(), address, address.valueIndex, channel);
  *wp++ = kEndOfExclusive;
  SYS_ASSERT((wp - buffer) <= kRequestBytes, "( wp - buffer ) <= kRequestBytes");
  QMutexLocker lock(&m_lock);
  return m_transport ? m_transport->write(int(wp - buffer), buffer) : 0;
}

int TServerValues::reqMeterData(bool, TMemProxyBasic*, unsigned long, unsigned long, int)
{
  return 0;
}

void TServerValues::reqTimeCodeCounter(bool, TMemProxyBasic*) {}

int TServerValues::writeToDevice(const quint8* message, int length) const
{
  if (!message || length <= 0)
    return 0;
  QMutexLocker lock(&m_lock);
  return m_transport ? m_transport->write(length, message) : 0;
}
