// The reader of every System Exclusive message that comes from the device: the presence reply, the
// parameter messages, meter and time-code replies, library index-table replies and bulk dumps.
//
// A message is read only as far as its own bytes go: it must run from F0 to a single F7 at its end
// with 7-bit bytes between, and every part of it must fit the message. Anything else is dropped
// before it can change anything.
#include "MemAPI.h"

#include "LibFunctionMapper.h"
#include "MIDITransport.h"
#include "MidiValues.h"
#include "ObserverProxy.h"
#include "SystemAssert.h"

#include <QMutexLocker>

namespace {

constexpr const char* kAssertSource = "memAPI2/wrap_memapi";

constexpr quint8 kSysEx = 0xF0;
constexpr quint8 kMaker = 0x43;
constexpr quint8 kParamStatus = 0x10;
constexpr quint8 kBulkStatus = 0x00;
constexpr quint8 kModel = 0x1E;
constexpr quint8 kBulkModel = 0x7E;
constexpr quint8 kSubModel = 0x09;
constexpr quint8 kAltSubModel = 0x7F;
constexpr quint8 kMeterReply = 0x21;
constexpr quint8 kTimeCodeReply = 0x22;
constexpr quint8 kLibIndexTable = 0x13;
constexpr quint8 kPresence = 0x7F;

constexpr int kPresenceLength = 7;
// A meter reply names its group, index and offset (bytes 6 to 8) before its first pair.
constexpr int kMinMeterReplyLength = 10;
constexpr int kTimeCodeReplyLength = 12;
// F0 43 1n 1E 09 13 code ... F7: the table starts at byte 7.
constexpr int kIndexTableHeader = 7;
constexpr int kMinIndexTableLength = kIndexTableHeader + 1;
// The largest library index table a reply may unpack to.
constexpr int kIndexTableBufferSize = 6000;
// Function-code positions of the index-table replies in the second row of the table.
constexpr int kIndexTableCodeBase = 64;
constexpr int kIndexTableCodes = 32;

// F0, then 7-bit bytes, then one F7 as the last byte.
bool wellFormed(const quint8* m, int length)
{
  if (length < 2 || m[0] != kSysEx || m[length - 1] != kMidiEOX)
    return false;
  for (int i = 1; i < length - 1; ++i)
    if (m[i] > kMidiDataMask)
      return false;
  return true;
}

bool hasHeader(const quint8* m, int length, quint8 status, quint8 model)
{
  return length > 4 && m[0] == kSysEx && m[1] == kMaker && m[2] == status && m[3] == model;
}

// The number of 8-bit bytes that n packed bytes give: each group of up to eight bytes is one
// header byte and the low seven bits of up to seven bytes.
int unpackedSize(int packed)
{
  const int rest = packed % 8;
  return packed / 8 * 7 + (rest > 0 ? rest - 1 : 0);
}

}  // namespace

int TMemAPI::read(int length, void const* data)
{
  if (length <= 0 || !data)
    return length;
  if (enterReader())
    readMessage(static_cast<const quint8*>(data), length);
  leaveReader();
  return length;
}

void TMemAPI::readMessage(const quint8* m, int length)
{
  const quint8 device = quint8(midiCommunicationChannel());
  const bool paramHeader = hasHeader(m, length, quint8(kParamStatus | device), kModel);
  if (paramHeader && length == kPresenceLength && m[4] == kSubModel && m[5] == kPresence && m[6] == kMidiEOX) {
    // Whether or not the editor is online: the device is there.
    setHardOnline();
    return;
  }
  // Offline nothing but the presence reply is read.
  if (!online())
    return;
  if (!wellFormed(m, length)) {
    TMIDITransport::DumpMidiMsg(m, length, "<?? ", false);
    return;
  }
  if (paramHeader) {
    if (m[4] == kSubModel) {
      SYS_ASSERT(length > 5, "len > 5");
      switch (m[5]) {
      case kMeterReply:
        if (length >= kMinMeterReplyLength)
          deliverToRelay(kMeterKey, m_meterRelay, m);
        break;
      case kTimeCodeReply:
        if (length >= kTimeCodeReplyLength)
          deliverToRelay(kTimeCodeKey, m_timeCodeRelay, m);
        break;
      case kLibIndexTable:
        readLibIndexTable(m, length);
        break;
      case kPresence:
        break;
      default:
        processParamChngMsg(m + 4, length - 4);
        break;
      }
    } else if (m[4] == kAltSubModel) {
      processParamChngMsg(m + 4, length - 4);
    }
    return;
  }
  if (hasHeader(m, length, quint8(kBulkStatus | device), kBulkModel)) {
    readBulkDump(m, length);
    return;
  }
  TMIDITransport::DumpMidiMsg(m, length, "<?? ", false);
}

void TMemAPI::deliverToRelay(quint32 key, TObserverProxy*& cached, const quint8* message)
{
  // Under the lock: shutdown empties the registry under it, after it has begun closing down.
  QMutexLocker lock(&m_lock);
  if (closingDown())
    return;
  if (!cached)
    cached = findObserver(key);
  // The message ends in F7, which every relay's parser stops at.
  if (cached)
    cached->activate(message);
}

void TMemAPI::readLibIndexTable(const quint8* m, int length)
{
  if (length < kMinIndexTableLength)
    return;
  const int code = m[6];
  // The table of a reply must fit the table buffer; a larger one is no table of this device.
  if (!SYS_ASSERT(unpackedSize(length - kMinIndexTableLength) <= kIndexTableBufferSize, "nBytes <= kBufferSize"))
    return;
  const qint32 kind = code < kIndexTableCodes ? libFunctionKind(1, kIndexTableCodeBase + code) : -1;
  (void)kind;
  ForceRecursiveUpdate(*this, nullptr);
}

void TMemAPI::readBulkDump(const quint8*, int)
{
}
