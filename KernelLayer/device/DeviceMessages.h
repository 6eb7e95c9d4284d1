// The bytes the device's System Exclusive messages are made of: maker and model, the status of each
// message kind (its low four bits carry the device number n), the kind byte after F0 43 sn 1E 09 of
// the replies and requests that are no parameter message, and the address part of the
// single-parameter messages (F0 43 sn 1E 09, library base, element index + 1, parameter, channel).
#pragma once

#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QtGlobal>

namespace NS_DeviceMessage {

constexpr quint8 kSysEx = 0xF0;
constexpr quint8 kEndOfExclusive = 0xF7;
constexpr quint8 kDataMask = 0x7F;
constexpr quint8 kMaker = 0x43;
// Parameter changes, function requests and replies, undo and compare.
constexpr quint8 kChangeStatus = 0x10;
constexpr quint8 kRequestStatus = 0x30;
constexpr quint8 kBulkDumpStatus = 0x00;
constexpr quint8 kBulkRequestStatus = 0x20;
constexpr quint8 kModel = 0x1E;
constexpr quint8 kBulkModel = 0x7E;
constexpr quint8 kSubModel = 0x09;
// The sub-model of the parameter messages the device sends in its other form.
constexpr quint8 kAltSubModel = 0x7F;
// X(byte, name) for every kind byte (byte 5, after F0 43 sn 1E 09) of the messages that are no
// single parameter: library functions and their attributes, undo and compare, the effect
// functions, a library index table, meters, the time code, the presence reply.
// clang-format off
#define TOVRA_DEVICE_MESSAGE_KINDS(X) \
    X(0x10, kLibFunction) \
    X(0x11, kUndoCompare) \
    X(0x12, kEffectFunction) \
    X(0x13, kLibIndexTable) \
    X(0x14, kLibAttribute) \
    X(0x21, kMeterMessage) \
    X(0x22, kTimeCodeMessage) \
    X(0x7F, kPresence)
// clang-format on
#define TOVRA_DEVICE_MESSAGE_KIND(byte, name) constexpr quint8 name = byte;
TOVRA_DEVICE_MESSAGE_KINDS(TOVRA_DEVICE_MESSAGE_KIND)
#undef TOVRA_DEVICE_MESSAGE_KIND

namespace detail {
#define TOVRA_DEVICE_MESSAGE_KIND_LISTED(byte, name) byte,
inline constexpr quint8 kListedKinds[] = {TOVRA_DEVICE_MESSAGE_KINDS(TOVRA_DEVICE_MESSAGE_KIND_LISTED)};
#undef TOVRA_DEVICE_MESSAGE_KIND_LISTED

constexpr bool kindsDistinctDataBytes()
{
  for (const quint8 a : kListedKinds) {
    int same = 0;
    for (const quint8 b : kListedKinds)
      same += a == b ? 1 : 0;
    if (same != 1 || a > 0x7F)
      return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::kindsDistinctDataBytes(), "each message kind has its own 7-bit byte");

// The code after the undo and compare byte: undo, compare.
constexpr quint8 kUndoCode = 0x24;
constexpr quint8 kCompareCode = 0x44;
// A parameter or channel byte of a parameter change that stands for every parameter or channel.
constexpr quint8 kAllParams = 0x7F;
constexpr quint8 kAllChannels = 0x7F;
// A time-code reply: F0 43 1n 1E 09 22, the form selector and four counter bytes, F7.
constexpr int kTimeCodeMessageLength = 12;
constexpr int kTimeCodeCounterAt = 6;
constexpr int kTimeCodeCounterBytes = 5;
// Element index + 1 above this goes in the long form 00 hi lo, counted from here.
constexpr int kShortElementLimit = 127;

// F0 43 (status | n) 1E 09; returns the write position after it.
quint8* writeHeader(quint8* wp, quint8 status, int device);

// A number of up to 14 bits as two 7-bit bytes, high part first; the write position after them.
quint8* write14(quint8* wp, int value);

// The header, library base, element-index field, parameter and channel bytes; returns the write
// position after them. Parameter and channel are kept to 7 bits.
quint8* writeParamAddress(quint8* wp, quint8 status, int device, const NS_LookupUtility::element_s& address, int param,
                          int channel);

}  // namespace NS_DeviceMessage
