// The reader of every System Exclusive message that comes from the device: the presence reply, the
// parameter messages, meter and time-code replies, library index-table replies and bulk dumps.
//
// A message is read only as far as its own bytes go: it must run from F0 to a single F7 at its end
// with 7-bit bytes between, and every part of it must fit the message. Anything else is refused
// before it can change anything: counted by its kind, the first of each kind logged.
//
// A bulk dump is taken only while a request waits for it (a synchronisation's, or one the editor
// sent itself); any other dump is refused as unasked.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/device/LibFunctionMapper.h"
#include "KernelLayer/device/MidiValues.h"
#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/sync/BulkMessages.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "TransportLayer/MIDITransport.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

using namespace NS_DeviceMessage;
using namespace NS_DeviceInput;

constexpr int kPresenceLength = 7;
// A meter reply names its group, index and offset (bytes 6 to 8) before its first pair.
constexpr int kMinMeterReplyLength = 10;
// F0 43 1n 1E 09 13 code ... F7: the table starts at byte 7.
constexpr int kIndexTableHeader = 7;
constexpr int kMinIndexTableLength = kIndexTableHeader + 1;
// The largest library index table a reply may unpack to.
constexpr int kIndexTableBufferSize = 6000;
// Function-code positions of the index-table replies in the second row of the table.
constexpr int kIndexTableCodeBase = 64;
constexpr int kIndexTableCodes = 32;
constexpr int kSceneMemoryKind = 0;

// F0, then 7-bit bytes, then one F7 as the last byte.
TRefusal framing(const quint8* m, int length)
{
  if (length < 2 || m[0] != kSysEx || m[length - 1] != kEndOfExclusive)
    return kNotFramed;
  for (int i = 1; i < length - 1; ++i)
    if (m[i] == kEndOfExclusive)
      return kNotFramed;
    else if (m[i] > kDataMask)
      return kEightBitByte;
  return kAccepted;
}

bool hasHeader(const quint8* m, int length, quint8 status, quint8 model)
{
  return length > 4 && m[0] == kSysEx && m[1] == kMaker && m[2] == status && m[3] == model;
}

// The count, the block fields and the data must lie inside the message, and the checksum hold. A
// block beyond the last one, or larger than a block can be, belongs to no dump.
TRefusal readDumpFields(const quint8* m, int length, NS_Bulk::TBulkDumpFields& dump)
{
  if (!NS_Bulk::parseBulkDump(m, length, dump))
    return kDumpFraming;
  if (!dump.checksumGood)
    return kBadChecksum;
  if (dump.currentBlock > dump.lastBlock || TMemAPIBasic::unpackedSize(dump.dataCount) > NS_Bulk::kDataBlockSize)
    return kDumpFraming;
  return kAccepted;
}

// The entry a dump names, as the editor numbers it: a library entry's index travels moved by its
// letter's offset.
int dumpEntryIndex(const NS_Bulk::TBulkDumpFields& dump)
{
  int index = dump.wireIndex;
  if (index < NS_Bulk::kCurrentDataIndex)
    index += bulkLibIndexTranspose(QChar(dump.letter));
  return index;
}

// A dump on its way into the model, under the server lock: the server and the dumps the editor
// asked for itself, the dump's fields, and the library entry its data goes to (current data, or
// an entry of the library).
struct TDumpIntake {
  TMemAPI& server;
  TOwnLibraryRequests& askedDumps;
  const NS_Bulk::TBulkDumpFields& dump;
  int index;
  const TLibraryInfo& info;
  bool edit;
  bool taskRunning;
};

// What a dump taken under the lock leaves for after it: a refusal of blocks already taken in, the
// task to wake, the waiting request to release and the progress to raise.
struct TDumpFollowUp {
  TRefusal refusal = kAccepted;
  bool wake = false;
  bool release = false;
  int progressTotal = 0;
  int progressValue = 0;
};

// The library descriptor of the dump's letter, when it keeps an entry of that number.
TRefusal findDumpLibrary(TMemAPI& server, const NS_Bulk::TBulkDumpFields& dump, int index, TLibraryInfo*& info)
{
  info = server.libMapper(false).value(dump.letter, nullptr);
  if (!info || info->libKind() < 0 || !info->accessor())
    return kUnknownLibrary;
  // An entry number no range of the library holds names nothing the editor keeps.
  if (!info->rangeOf(index))
    return kDumpEntry;
  return kAccepted;
}

// The dump's data, unpacked to 8-bit bytes; false when they would not fit.
bool unpackDumpData(const quint8* m, const NS_Bulk::TBulkDumpFields& dump, QByteArray& data)
{
  const int skip = NS_Bulk::headerSkipBytes(dump.letter);
  SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, skip > 0 && dump.count >= skip,
                "headerSkipBytes > 0 && nBytes >= headerSkipBytes && info");
  data = QByteArray(reinterpret_cast<const char*>(m + dump.dataOffset), dump.dataCount);
  const int n = TMemAPIBasic::convert7to8(reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()),
                                          reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
  if (n < 0)
    return false;
  data.truncate(n);
  return true;
}

// Only a dump that a request waits for is taken: the running synchronisation's, or one the
// editor asked for itself. A dump that comes after its request gave up (a late reply of a job
// that timed out, of a job that ended) changes nothing. The editor's own request is kept until
// the last block.
bool dumpAsked(const TDumpIntake& in)
{
  if (in.server.paramChangeHandlerWaitsFor(in.dump.letter, in.dump.wireIndex, 0, TParamChangeResponeHandler::kBulkDump))
    return true;
  const TDumpKey key(in.dump.letter, in.dump.wireIndex);
  return in.dump.currentBlock == in.dump.lastBlock ? in.askedDumps.take(key.bytes, TDumpKey::kLength)
                                                   : in.askedDumps.waiting(key.bytes, TDumpKey::kLength);
}

// Stores an entry's data through the library's accessor.
void storeDumpData(const TDumpIntake& in, const QByteArray& data)
{
  in.info.accessor()->setData(in.edit, quint16(in.info.normalize(in.index)), quint16(in.info.moduleIndex(in.index)),
                              data.constData(), quint32(data.size()), true);
}

// A dump of one block: the whole entry.
TRefusal takeSingleDump(const TDumpIntake& in, const QByteArray& data, TDumpFollowUp& next)
{
  if (!dumpAsked(in))
    return kUnaskedDump;
  in.info.reset();
  if (in.server.checkSentCopy(in.dump.letter, in.dump.wireIndex, data)) {
    // The device's copy of an entry just sent: compared, not stored.
  } else if (!data.isEmpty() || !in.info.accessor()->regularCase()) {
    storeDumpData(in, data);
    next.wake = in.edit;
  } else if (in.server.hasValidData(in.info.libKind(), quint16(in.index))) {
    // An empty dump: the device's entry holds nothing. Nothing of it goes back to the device.
    in.server.clear(in.info.libKind(), quint16(in.index), TMemAPI::dirtyAllWOkarvFlags());
  }
  next.release = true;
  return kAccepted;
}

// The last block of a dump of several: the blocks together are the entry.
void takeAssembledDump(const TDumpIntake& in, TDumpFollowUp& next)
{
  const QByteArray stored = in.info.m_storage;
  in.info.reset();
  // Blocks that together hold nothing are no entry.
  if (stored.isEmpty())
    next.refusal = kDumpFraming;
  else if (!in.server.checkSentCopy(in.dump.letter, in.dump.wireIndex, stored))
    storeDumpData(in, stored);
  next.release = !stored.isEmpty();
}

// One block of a dump of several, kept until the last one comes.
TRefusal takeDumpBlock(const TDumpIntake& in, const QByteArray& data, TDumpFollowUp& next)
{
  // Blocks come in order; one out of order (or after a lost one) is dropped.
  if (in.dump.currentBlock != in.info.m_storageIndex)
    return kBlockOutOfOrder;
  if (!dumpAsked(in))
    return kUnaskedDump;
  if (in.info.m_storageIndex == 0 && in.taskRunning) {
    SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, in.dump.currentBlock == 0, "curBlockNumber == 0");
    next.progressTotal = in.dump.lastBlock + 1;
  }
  in.info.m_storage.append(data);
  ++in.info.m_storageIndex;
  SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, in.dump.lastBlock >= in.info.m_storageIndex - 1,
                "totBlockNumber >= info->m_storageIndex");
  if (in.dump.currentBlock == in.dump.lastBlock)
    takeAssembledDump(in, next);
  if (in.taskRunning)
    next.progressValue = 1;
  return kAccepted;
}

// Takes the dump's data into the library entry it names, under the server lock; a refusal
// returned has changed nothing.
TRefusal takeDump(TMemAPI& server, TOwnLibraryRequests& askedDumps, const quint8* m,
                  const NS_Bulk::TBulkDumpFields& dump, int index, TDumpFollowUp& next)
{
  TLibraryInfo* info = nullptr;
  if (const TRefusal refusal = findDumpLibrary(server, dump, index, info); refusal != kAccepted)
    return refusal;
  QByteArray data;
  if (!unpackDumpData(m, dump, data))
    return kDumpFraming;
  const TDumpIntake in{server, askedDumps, dump, index, *info, !info->setDataCase(index), server.bulkTaskRunning()};
  if (dump.currentBlock == 0 && dump.lastBlock == 0)
    return takeSingleDump(in, data, next);
  return takeDumpBlock(in, data, next);
}

// After the lock: the task woken for current data, the waiting request released, the progress
// raised.
void followUpDump(TMemAPI& server, const NS_Bulk::TBulkDumpFields& dump, const TDumpFollowUp& next)
{
  if (next.wake)
    server.notifyTaskObject(-1, false);
  if (next.release)
    server.releaseParamChangeHandler(dump.letter, dump.wireIndex, 0, TParamChangeResponeHandler::kBulkDump);
  if (next.progressTotal > 0)
    server.raiseBulkProgressTotal(next.progressTotal);
  if (next.progressValue > 0)
    server.raiseBulkProgressValue(next.progressValue);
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
  const bool paramHeader = hasHeader(m, length, quint8(kChangeStatus | device), kModel);
  // A presence reply of a device with another number: the editor is told which (it is refused
  // below as not addressed to this device).
  if (!paramHeader && length == kPresenceLength && m[0] == kSysEx && m[1] == kMaker && (m[2] & 0xF0) == kChangeStatus &&
      m[3] == kModel && m[4] == kSubModel && m[5] == kPresence && m[6] == kEndOfExclusive)
    noteOtherDevicePresence(m[2] & 0x0F);
  if (paramHeader && length == kPresenceLength && m[4] == kSubModel && m[5] == kPresence && m[6] == kEndOfExclusive) {
    // Whether or not the editor is online: the device is there.
    setHardOnline();
    return;
  }
  // Offline nothing but the presence reply is read.
  if (!online())
    return;
  if (const TRefusal refusal = framing(m, length); refusal != kAccepted) {
    TMIDITransport::DumpMidiMsg(m, length, "<?? ", false);
    refuseInput(refusal);
    return;
  }
  if (paramHeader) {
    if (m[4] == kSubModel) {
      SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, length > 5, "len > 5");
      switch (m[5]) {
      case kMeterMessage:
        if (length >= kMinMeterReplyLength)
          deliverToRelay(kMeterKey, m_meterRelay, m, length);
        else
          refuseInput(kWrongLength);
        break;
      case kTimeCodeMessage:
        // A time-code reply has exactly its 12 bytes.
        if (length == kTimeCodeMessageLength)
          deliverToRelay(kTimeCodeKey, m_timeCodeRelay, m, length);
        else
          refuseInput(kWrongLength);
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
    } else {
      refuseInput(kUnknownKind);
    }
    return;
  }
  if (hasHeader(m, length, quint8(kBulkDumpStatus | device), kBulkModel)) {
    readBulkDump(m, length);
    return;
  }
  TMIDITransport::DumpMidiMsg(m, length, "<?? ", false);
  refuseInput(kNotForThisDevice);
}

void TMemAPI::deliverToRelay(quint32 key, TObserverProxy*& cached, const quint8* message, int length)
{
  // Under the lock: shutdown empties the registry under it, after it has begun closing down.
  QMutexLocker lock(&m_lock);
  if (closingDown())
    return;
  if (!cached)
    cached = findObserver(key);
  // The relay reads the message no further than its length.
  if (cached)
    cached->activateMessage(message, length);
}

void TMemAPI::readLibIndexTable(const quint8* m, int length)
{
  if (length < kMinIndexTableLength) {
    refuseInput(kWrongLength);
    return;
  }
  const int code = m[6];
  const int packed = length - kMinIndexTableLength;
  // The table of a reply must fit the table buffer; a larger one is no table of this device.
  if (unpackedSize(packed) > kIndexTableBufferSize) {
    refuseInput(kIndexTableSize);
    return;
  }
  // The code selects a library of the second row of the function codes; only the scene memory
  // keeps an index table, and no code of this device selects it, so no table is taken over.
  const qint32 kind = code < kIndexTableCodes ? libFunctionKind(1, kIndexTableCodeBase + code) : -1;
  SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, kind != kSceneMemoryKind, "libKind != kSceneMemory");
  releaseParamChangeHandler(kLibIndexTable, code, 0, TParamChangeResponeHandler::kIndexTable);
  ForceRecursiveUpdate(*this, nullptr);
}

void TMemAPI::readBulkDump(const quint8* m, int length)
{
  NS_Bulk::TBulkDumpFields dump;
  if (const TRefusal refusal = readDumpFields(m, length, dump); refusal != kAccepted) {
    refuseInput(refusal);
    return;
  }
  const int index = dumpEntryIndex(dump);
  TDumpFollowUp next;
  {
    QMutexLocker lock(&m_lock);
    if (const TRefusal refusal = takeDump(*this, m_askedDumps, m, dump, index, next); refusal != kAccepted) {
      refuseInput(refusal);
      return;
    }
  }
  if (next.refusal != kAccepted)
    refuseInput(next.refusal);
  followUpDump(*this, dump, next);
}
