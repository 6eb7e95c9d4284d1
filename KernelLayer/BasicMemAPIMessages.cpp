// Messages of single parameters to the device: the parameter change and the parameter request,
// the device number of their status bytes and the pause between bulk messages.
#include "BasicMemAPI.h"

#include "SystemAssert.h"

#include <QMutexLocker>

namespace {

constexpr const char* kAssertSource = "KernelLayer/BasicMemAPIMessages";
constexpr int kBufferSize = 16;
constexpr quint8 kMaker = 0x43;
constexpr quint8 kChangeStatus = 0x10;
constexpr quint8 kRequestStatus = 0x30;
constexpr quint8 kModel = 0x1E;
constexpr quint8 kSubModel = 0x09;
// Element indices above this go in the long form.
constexpr int kShortElementLimit = 127;

// Header, library base and element index of either message; returns the write position.
quint8* writeAddress(quint8* wp, quint8 status, int device, const NS_LookupUtility::element_s& address, int channel)
{
  *wp++ = 0xF0;
  *wp++ = kMaker;
  *wp++ = quint8(status | (device & 0x0F));
  *wp++ = kModel;
  *wp++ = kSubModel;
  *wp++ = quint8(address.libraryBase & 0x7F);
  const int number = int(address.elementIndex) + 1;
  if (number <= kShortElementLimit) {
    *wp++ = quint8(number);
  } else {
    const int k = number - kShortElementLimit;
    *wp++ = 0x00;
    *wp++ = quint8((k >> 7) & 0x7F);
    *wp++ = quint8(k & 0x7F);
  }
  *wp++ = quint8(address.valueIndex & 0x7F);
  *wp++ = quint8(channel & 0x7F);
  return wp;
}

}  // namespace

int TMemAPIBasic::midiCommunicationChannel() const
{
  // The preference is stored without a range check; only its low nibble fits the status byte.
  return m_prefs.consoleDeviceId() & 0x0F;
}

void TMemAPIBasic::setDeviceNumber(int number)
{
  // The number goes into the low nibble of a status byte: anything else would change the status.
  if (!SYS_ASSERT(number >= 0 && number <= 15, "deviceId >= 0 && deviceId <= 15"))
    return;
  m_prefs.setProperty(kPref_ConsoleId, QVariant(number));
}

void TMemAPIBasic::setSysexInterval(int milliseconds)
{
  if (!SYS_ASSERT(milliseconds >= 0 && milliseconds <= 300, "miliseconds >= 0 && miliseconds <= 300"))
    return;
  m_sysexInterval.store(milliseconds);
}

int TMemAPIBasic::postParamChangeMIDImsg(unsigned long element, unsigned long index, int channel, long value) const
{
  NS_LookupUtility::element_s address{};
  if (!getLibBaseInfo(element, index, address))
    return 0;
  quint8 buffer[kBufferSize];
  quint8* wp = writeAddress(buffer, kChangeStatus, midiCommunicationChannel(), address, channel);
  const quint32 bits = quint32(value) & 0x0FFFFFFFu;
  *wp++ = quint8((bits >> 21) & 0x7F);
  *wp++ = quint8((bits >> 14) & 0x7F);
  *wp++ = quint8((bits >> 7) & 0x7F);
  *wp++ = quint8(bits & 0x7F);
  *wp++ = 0xF7;
  SYS_ASSERT((wp - buffer) <= kBufferSize, "( wp - buffer ) <= kBUFFER_SIZE");
  // The transport is used under the lock, so that it cannot be replaced while it sends.
  QMutexLocker lock(&m_lock);
  return m_transport ? m_transport->write(int(wp - buffer), buffer) : 0;
}

int TMemAPIBasic::postParamRequestMIDImsg(unsigned long element, unsigned long index, int channel) const
{
  NS_LookupUtility::element_s address{};
  if (!getLibBaseInfo(element, index, address))
    return 0;
  quint8 buffer[kBufferSize];
  quint8* wp = writeAddress(buffer, kRequestStatus, midiCommunicationChannel(), address, channel);
  *wp++ = 0xF7;
  SYS_ASSERT((wp - buffer) <= 12, "( wp - buffer ) <= kBUFFER_SIZE");
  QMutexLocker lock(&m_lock);
  return m_transport ? m_transport->write(int(wp - buffer), buffer) : 0;
}
