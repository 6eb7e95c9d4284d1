// The bulk request and the bulk dump header, the category letters of the library kinds, the bulk
// index of current data, the library index-table message and the checks of an incoming dump.
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/sync/BulkMessages.h"

#include "KernelLayer/data/BulkCategoryData.h"
#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/support/AssertSources.h"
#include "platform/diagnostics/SystemAssert.h"

#include "memAPI2/library/LibraryKinds.h"
#include "memAPI2/scene/CSceneMemory.h"

#include <QMutexLocker>

#include <cstring>
#include <vector>

namespace {

using namespace NS_DeviceMessage;

// F0 43 1n 1E 09 13 00: the library index-table message before its table.
constexpr int kIndexTableHeaderLength = 7;

// The eight characters of the device name; a name of another length is cut or padded with blanks.
quint8* writeDeviceName(quint8* wp, const char* deviceName)
{
  // The default name is exactly eight characters long, so a null argument passes the length check
  // below.
  const char* name = deviceName ? deviceName : NS_Bulk::kDefaultDeviceName;
  const size_t length = std::strlen(name);
  SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, length == size_t(NS_Bulk::kDeviceNameLength),
                "strlen( deviceName ) == 8");
  // Exactly eight bytes are written whatever the length of the name, because the fixed header
  // lengths and the letter's place at byte 14 depend on it. The mask keeps each character a 7-bit
  // data byte.
  for (int i = 0; i < NS_Bulk::kDeviceNameLength; ++i)
    *wp++ = size_t(i) < length ? quint8(name[i] & 0x7F) : quint8(' ');
  return wp;
}

}  // namespace

namespace NS_Bulk {

int headerLength(unsigned char letter)
{
  if (letter == 'N')
    return kHeaderLengthN;
  if (letter == 'a')
    return kHeaderLengthAutomix;
  return kHeaderLength;
}

unsigned char categoryLetterOfKind(int libKind)
{
  if (libKind < 0 || libKind >= kNumBulkCategoryKinds)
    return 0;
  return s_bulkCategoryLetters[libKind];
}

// The tests run from the outside in, so that no byte is read before the length is known to cover
// it. The fields are filled only after the last test that can reject the message; a bad checksum
// still returns true.
bool parseBulkDump(const quint8* message, int length, TBulkDumpFields& fields)
{
  // The letter sits at byte 14; a dump shorter than the shortest header and its two last bytes
  // is none.
  if (!message || length < kHeaderLength + 2)
    return false;
  if (message[0] != kSysEx || message[1] != kMaker || (message[2] & 0xF0) != kBulkDumpStatus ||
      message[3] != kBulkModel)
    return false;
  // The two count bytes are tested together: a set top bit in either one survives the OR.
  if ((message[4] | message[5]) & 0x80)
    return false;
  const unsigned char letter = message[14];
  const int header = headerLength(letter);
  if (length < header + 2)
    return false;
  // The count has its high seven bits first. An 'm' dump without data has the count 13: its
  // checksum is at byte 19 and its F7 at byte 20, so the message needs at least 21 bytes.
  const int count = message[4] * 128 + message[5];
  // The count covers at least the header, and its checksum and F7 lie inside the message.
  if (count < header - kCountStart || kCountStart + count + 1 >= length)
    return false;
  if (message[kCountStart + count + 1] != kEndOfExclusive)
    return false;
  // The index and block bytes must be 7-bit too, which keeps every pair below 16384.
  for (int i = 15; i < header; ++i)
    if (message[i] & 0x80)
      return false;
  fields.device = message[2] & 0x0F;
  fields.letter = letter;
  fields.wireIndex = message[15] * 128 + message[16];
  // These two letters carry the block numbers as 14-bit pairs, current block first; the others use
  // single bytes with the last block first. buildBulkSendMsg() writes the same two layouts.
  if (letter == 'N' || letter == 'a') {
    fields.currentBlock = message[17] * 128 + message[18];
    fields.lastBlock = message[19] * 128 + message[20];
  } else {
    fields.lastBlock = message[17];
    fields.currentBlock = message[18];
  }
  fields.count = count;
  fields.dataOffset = header;
  // This cannot be negative, since the count was found to cover at least the header from byte 6
  // on.
  fields.dataCount = count - (header - kCountStart);
  // The checksum runs from the device name to the last packed byte and leaves out the count
  // itself.
  fields.checksumGood = checksum(message + kCountStart, count) == message[kCountStart + count];
  return true;
}

}  // namespace NS_Bulk

// Four bytes, the eight of the name, the letter, the two of the index and F7 make 16, so the
// buffer has to hold kRequestLength bytes.
int TMemAPI::buildBulkRequestMsg(unsigned char* buffer, unsigned char letter, int index, const char* deviceName) const
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, buffer, "buffer"))
    return 0;
  quint8* wp = buffer;
  *wp++ = kSysEx;
  *wp++ = kMaker;
  *wp++ = quint8(kBulkRequestStatus | midiCommunicationChannel());
  *wp++ = kBulkModel;
  wp = writeDeviceName(wp, deviceName);
  *wp++ = quint8(letter & 0x7F);
  wp = write14(wp, index);
  *wp++ = kEndOfExclusive;
  return int(wp - buffer);
}

// Writes the header alone and returns its length: 19, 21 for 'a' or 25 for 'N'. The caller puts
// the packed data, the checksum and F7 behind it.
int TMemAPI::buildBulkSendMsg(unsigned char* buffer, unsigned char letter, int index, int currentBlock, int lastBlock,
                              unsigned long count, const char* deviceName) const
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, buffer, "buffer"))
    return 0;
  SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, count <= static_cast<unsigned long>(NS_Bulk::kMaxCount),
                "dataCount <= ( ( 1 << 14 ) -1 )");
  quint8* wp = buffer;
  *wp++ = kSysEx;
  *wp++ = kMaker;
  *wp++ = quint8(kBulkDumpStatus | midiCommunicationChannel());
  *wp++ = kBulkModel;
  // Only the low 14 bits of the count travel. A caller that does not know the count yet can pass 0
  // and build the header again later, as its length does not depend on the count.
  wp = write14(wp, int(count & static_cast<unsigned long>(NS_Bulk::kMaxCount)));
  wp = writeDeviceName(wp, deviceName);
  *wp++ = quint8(letter & 0x7F);
  wp = write14(wp, index);
  if (letter == 'a' || letter == 'N') {
    wp = write14(wp, currentBlock);
    wp = write14(wp, lastBlock);
    // Four zero bytes bring this header from 21 to the 25 bytes that headerLength() gives for 'N'.
    if (letter == 'N')
      for (int i = 0; i < 4; ++i)
        *wp++ = 0x00;
  } else {
    *wp++ = quint8(lastBlock & 0x7F);
    *wp++ = quint8(currentBlock & 0x7F);
  }
  return int(wp - buffer);
}

// A kind without a letter is reported and answered with 'm', so the result is never 0.
unsigned char TMemAPI::getBulkCategoryID(int libKind)
{
  const unsigned char letter = NS_Bulk::categoryLetterOfKind(libKind);
  if (!SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, letter != 0, "0"))
    return 'm';
  return letter;
}

// Current data starts at 256, and the alternative set lies 8192 above it. For a channel library,
// bank 2 and channel 5 give 256 + 256 + 5 = 517, or 8709 for the alternative data.
quint16 TMemAPI::getIndexForCurrentDataBulk(int libKind, unsigned short bank, unsigned short channel, bool alternative)
{
  using NS_Bulk::kAlternativeIndex;
  using NS_Bulk::kCurrentDataIndex;
  int index = kCurrentDataIndex;
  switch (libKind) {
  case kLibScene:
  case kLibInPatch:
  case kLibOutPatch:
  case kLibSpare9:
  case kLibSpare10:
    index = alternative ? kAlternativeIndex + kCurrentDataIndex : kCurrentDataIndex;
    break;
  case kLibChannel:
  case kLibGate:
  case kLibComp:
  case kLibEQ: {
    // A bank above 4 is reported and counted as bank 0, while the channel is kept.
    int b = bank;
    if (!SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, b <= 4, "0"))
      b = 0;
    index = kCurrentDataIndex + 128 * b + channel + (alternative ? kAlternativeIndex : 0);
    break;
  }
  case kLibGEQ:
  case kLibEffect:
    index = kCurrentDataIndex + channel + (alternative ? kAlternativeIndex : 0);
    break;
  // This kind has a single current index: bank, channel and the alternative flag change nothing.
  case kLibAutomix:
    index = kCurrentDataIndex;
    break;
  default:
    SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, false, "0");
    index = kCurrentDataIndex + (alternative ? kAlternativeIndex : 0);
    break;
  }
  return quint16(index & 0xFFFF);
}

// The result is 0 whether or not a table was written, so it tells the caller nothing about
// success.
int TMemAPI::postSetLibIndexTable(int libKind)
{
  // Only the scene memory has an index table.
  if (libKind != kLibScene)
    return 0;
  QByteArray message;
  {
    // The lock is held from reading the table to writing the message, so other holders of the lock
    // cannot come between the two.
    QMutexLocker lock(&m_lock);
    TMIDIProxyInOut* out = transport();
    auto* scenes = dynamic_cast<CSceneMemory*>(libraryAt(libKind));
    if (!out || !scenes)
      return 0;
    const quint32 size = scenes->GetLibIndexTableSize();
    // The size is in bytes; rounding up leaves room for the last byte of an odd size.
    std::vector<quint16> table((size + 1) / 2, 0);
    scenes->GetLibIndexTable(table.data());
    // The entries travel high byte first.
    std::vector<quint8> data8(size, 0);
    // An entry 0x0123 becomes the bytes 01 and 23.
    for (quint32 i = 0; i < size; ++i)
      data8[i] = quint8(i % 2 == 0 ? table[i / 2] >> 8 : table[i / 2] & 0xFF);
    // The extra byte is for the closing F7.
    message.resize(qsizetype(kIndexTableHeaderLength + packedSize(int(size)) + 1));
    auto* wp = reinterpret_cast<quint8*>(message.data());
    const quint8 header[kIndexTableHeaderLength] = {
        kSysEx, kMaker, quint8(kChangeStatus | midiCommunicationChannel()), kModel, kSubModel, kLibIndexTable, 0x00};
    std::memcpy(wp, header, sizeof header);
    const int packed = convert8to7(data8.data(), int(size), wp + kIndexTableHeaderLength);
    wp[kIndexTableHeaderLength + packed] = kEndOfExclusive;
    out->write(int(message.size()), wp);
  }
  return 0;
}
