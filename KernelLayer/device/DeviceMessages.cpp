/*
 * Writes the leading bytes of System Exclusive messages into a buffer the caller owns. Each
 * function stores at the write pointer and returns the position after its last byte, so calls can
 * be chained until the caller adds its values and the closing F7. The caller provides the room: 5
 * bytes for a header, 2 for a 14-bit number, up to 11 for a parameter address.
 */
#include "KernelLayer/device/DeviceMessages.h"

namespace NS_DeviceMessage {

quint8* writeHeader(quint8* wp, quint8 status, int device)
{
  *wp++ = kSysEx;
  *wp++ = kMaker;
  *wp++ = quint8(status | (device & 0x0F));
  *wp++ = kModel;
  *wp++ = kSubModel;
  return wp;
}

// Example: 823 becomes 06 37, as 6 * 128 + 55. Bits above the fourteenth are dropped.
quint8* write14(quint8* wp, int value)
{
  *wp++ = quint8((value >> 7) & kDataMask);
  *wp++ = quint8(value & kDataMask);
  return wp;
}

quint8* writeParamAddress(quint8* wp, quint8 status, int device, const NS_LookupUtility::element_s& address, int param,
                          int channel)
{
  wp = writeHeader(wp, status, device);
  *wp++ = quint8(address.libraryBase & kDataMask);
  // Counting from 1 keeps 00 free to announce the long form.
  const int number = int(address.elementIndex) + 1;
  if (number <= kShortElementLimit) {
    *wp++ = quint8(number);
  } else {
    // Index 126 gives number 127 and still fits one byte, 7F; index 127 gives 128, so k is 1 and
    // the field is 00 00 01. processParameterChange adds the 127 back when it reads this form.
    const int k = number - kShortElementLimit;
    *wp++ = 0x00;
    *wp++ = quint8((k >> 7) & kDataMask);
    *wp++ = quint8(k & kDataMask);
  }
  *wp++ = quint8(param & kDataMask);
  *wp++ = quint8(channel & kDataMask);
  return wp;
}

}  // namespace NS_DeviceMessage
