/*
 * Stateless conversions between the editor's numbers and the bytes and entry numbers of device
 * messages.
 */
#include "KernelLayer/device/MidiValues.h"

#include "KernelLayer/device/DeviceMessages.h"

#include <QtGlobal>

long readMidiValue(const unsigned char* p)
{
  using NS_DeviceMessage::kDataMask;
  quint32 bits = quint32(p[0] & kDataMask) << 21 | quint32(p[1] & kDataMask) << 14 | quint32(p[2] & kDataMask) << 7 |
                 quint32(p[3] & kDataMask);
  // Bit 27 is the sign of the 28-bit value.
  if (bits & 0x08000000u)
    bits |= 0xF0000000u;
  // The step through qint32 keeps the sign where long has 64 bits.
  return long(qint32(bits));
}

quint8* writeMidiValue(quint8* wp, long value)
{
  // The mask drops the sign extension: -2 becomes 0FFFFFFE and goes out as 7F 7F 7F 7E.
  const quint32 bits = quint32(value) & 0x0FFFFFFFu;
  for (int shift : {21, 14, 7, 0})
    *wp++ = quint8((bits >> shift) & NS_DeviceMessage::kDataMask);
  return wp;
}

int validateCh(int channel, int count)
{
  if (channel < 0)
    return 0;
  if (channel >= count)
    return count - 1;
  return channel;
}

int bulkLibIndexTranspose(const QChar& letter)
{
  // The dump reader adds this to a wire index below 256: 'E' with 0 is entry 1.
  switch (letter.unicode()) {
  case 'E':
  case 'G':
  case 'H':
  case 'J':
  case 'K':
  case 'O':
  case 'Q':
  case 'R':
  case 'Y':
  case 'a':
  case 'm':
    return 1;
  default:
    return 0;
  }
}
