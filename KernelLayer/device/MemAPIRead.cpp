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
  // The count, the block fields and the data must lie inside the message.
  NS_Bulk::TBulkDumpFields dump;
  if (!NS_Bulk::parseBulkDump(m, length, dump)) {
    refuseInput(kDumpFraming);
    return;
  }
  if (!dump.checksumGood) {
    refuseInput(kBadChecksum);
    return;
  }
  const QChar letter(dump.letter);
  int index = dump.wireIndex;
  if (index < NS_Bulk::kCurrentDataIndex)
    index += bulkLibIndexTranspose(letter);
  // A block beyond the last one, or larger than a block can be, belongs to no dump.
  if (dump.currentBlock > dump.lastBlock || unpackedSize(dump.dataCount) > NS_Bulk::kDataBlockSize) {
    refuseInput(kDumpFraming);
    return;
  }

  bool taskRunning = false;
  int progressTotal = 0;
  int progressValue = 0;
  bool release = false;
  bool wake = false;
  TRefusal refusal = kAccepted;
  {
    QMutexLocker lock(&m_lock);
    TLibraryInfo* info = libMapper(false).value(dump.letter, nullptr);
    if (!info || info->libKind() < 0 || !info->accessor()) {
      refuseInput(kUnknownLibrary);
      return;
    }
    // An entry number no range of the library holds names nothing the editor keeps.
    if (!info->rangeOf(index)) {
      refuseInput(kDumpEntry);
      return;
    }
    const int skip = NS_Bulk::headerSkipBytes(dump.letter);
    SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, skip > 0 && dump.count >= skip,
                  "headerSkipBytes > 0 && nBytes >= headerSkipBytes && info");
    QByteArray data(reinterpret_cast<const char*>(m + dump.dataOffset), dump.dataCount);
    const int n = convert7to8(reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()),
                              reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
    if (n < 0) {
      refuseInput(kDumpFraming);
      return;
    }
    data.truncate(n);
    const int module = info->moduleIndex(index);
    const int libNo = info->normalize(index);
    const bool edit = !info->setDataCase(index);
    TGetSetDataInterface* accessor = info->accessor();
    taskRunning = bulkTaskRunning();

    // Only a dump that a request waits for is taken: the running synchronisation's, or one the
    // editor asked for itself. A dump that comes after its request gave up (a late reply of a job
    // that timed out, of a job that ended) changes nothing.
    const bool whole = dump.currentBlock == dump.lastBlock;
    const TDumpKey key(dump.letter, dump.wireIndex);
    auto asked = [&] {
      if (paramChangeHandlerWaitsFor(dump.letter, dump.wireIndex, 0, TParamChangeResponeHandler::kBulkDump))
        return true;
      return whole ? m_askedDumps.take(key.bytes, TDumpKey::kLength)
                   : m_askedDumps.waiting(key.bytes, TDumpKey::kLength);
    };

    if (dump.currentBlock == 0 && dump.lastBlock == 0) {
      if (!asked()) {
        refuseInput(kUnaskedDump);
        return;
      }
      info->reset();
      if (checkSentCopy(dump.letter, dump.wireIndex, data)) {
        // The device's copy of an entry just sent: compared, not stored.
      } else if (n > 0 || !accessor->regularCase()) {
        accessor->setData(edit, quint16(libNo), quint16(module), data.constData(), quint32(n), true);
        wake = edit;
      } else if (hasValidData(info->libKind(), quint16(index))) {
        // An empty dump: the device's entry holds nothing. Nothing of it goes back to the device.
        clear(info->libKind(), quint16(index), dirtyAllWOkarvFlags());
      }
      release = true;
    } else {
      // Blocks come in order; one out of order (or after a lost one) is dropped.
      if (dump.currentBlock != info->m_storageIndex) {
        refuseInput(kBlockOutOfOrder);
        return;
      }
      if (!asked()) {
        refuseInput(kUnaskedDump);
        return;
      }
      if (info->m_storageIndex == 0 && taskRunning) {
        SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, dump.currentBlock == 0, "curBlockNumber == 0");
        progressTotal = dump.lastBlock + 1;
      }
      info->m_storage.append(data);
      ++info->m_storageIndex;
      SYS_ASSERT_IN(NS_AssertSources::kWrapMemAPI, dump.lastBlock >= info->m_storageIndex - 1,
                    "totBlockNumber >= info->m_storageIndex");
      if (whole) {
        const QByteArray stored = info->m_storage;
        info->reset();
        // Blocks that together hold nothing are no entry.
        if (stored.isEmpty())
          refusal = kDumpFraming;
        else if (!checkSentCopy(dump.letter, dump.wireIndex, stored))
          accessor->setData(edit, quint16(libNo), quint16(module), stored.constData(), quint32(stored.size()), true);
        release = !stored.isEmpty();
      }
      if (taskRunning)
        progressValue = 1;
    }
  }
  if (refusal != kAccepted)
    refuseInput(refusal);
  if (wake)
    notifyTaskObject(-1, false);
  if (release)
    releaseParamChangeHandler(dump.letter, dump.wireIndex, 0, TParamChangeResponeHandler::kBulkDump);
  if (progressTotal > 0)
    raiseBulkProgressTotal(progressTotal);
  if (progressValue > 0)
    raiseBulkProgressValue(progressValue);
}
