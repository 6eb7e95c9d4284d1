// The bytes the device's System Exclusive messages are made of: maker and model, the status of each
// message kind (its low four bits carry the device number n), and the address part of the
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
