// The channel library: module layouts, the three header bytes of module, channel and AUX
// pairing, the recall into the module an entry was stored from, the balance flip and the fader
// group re-level around a delivery, and the reset records of each module.

#include "memAPI2/library/CChLibrary.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/handlers/mem_ChFaderFindGroup.h"
#include "memAPI2/handlers/mem_OutFaderFindGroup.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelInput.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelOutput.h"
#include "memAPI2/library/ChLibraryTables.h"
#include "memAPI2/library/mem_ChLibFilter.h"

namespace {
// Module numbers follow the order of kFaders in DeliverPostProc: input 0, bus 1, AUX 2, matrix 3,
// stereo 4. These two are the modules whose balance DeliverPreProc may mirror.
constexpr quint16 kMatrix = 3;
constexpr quint16 kStereo = 4;
// Twelve channels make six pairs, which fit in bits 0 to 5 of the one send-pair header byte.
constexpr quint32 kAUXChannels = 12;
}  // namespace

CChLibrary::CChLibrary(void* owner) : CLibraryBase(owner)
{
  ApplyKind(LibraryKindTable[kLibChannel], nullptr, ChLibChVerTable);
  binaryDeliver = 1;
}

CChLibrary::~CChLibrary() = default;

void CChLibrary::Initialize()
{
  verTable = ChLibChVerTable;
  // The size comes from the channel table alone and is shared by the preset records of all
  // modules. SwitchElementTable later changes the layout but not dataSize, so the size has to be
  // known before the buffers are allocated.
  dataSize = CalcDataSize(TableOfVersion(currentVersion));
  workSize = CalcWorkSize();
  AllocateMemory();
  ready = (dataSize >= 2 && memBlock && collectBuffer && workBuffer) ? 1 : 0;
  if (ready)
    BuildPresets();
  // Selects the input module. This has to follow BuildPresets, because presetTable is taken from
  // the vectors filled there and would be null while they are empty.
  SwitchElementTable(0);
}

// Builds two consecutive records per module, each dataSize bytes long: with 200-byte records,
// record 0 starts at byte 0 and record 1 at byte 200. The two differ in title and fader value. The
// member verTable is borrowed for the work and set back to the channel table at the end.
void CChLibrary::BuildPresets()
{
  for (quint16 m = 0; m < kNumChLibModules; ++m) {
    const ChLibPresetDesc& d = ChLibPresets[m];
    std::vector<quint8>& table = presets[m];
    table.assign(2 * dataSize, 0);
    // SetDefaultCore and the offset look-up below work on the module's own layout, so its table
    // has to be in place before the records are filled.
    verTable = ChLibVerTables[m];
    for (quint32 k = 0; k < 2; ++k) {
      quint8* record = table.data() + k * dataSize;
      if (TableOfVersion(currentVersion))
        SetDefaultCore(0, record);
      CopyTitle16(reinterpret_cast<const quint8*>(d.titles[k]), record);
      RecordWriteU16(record + 16, kRecordVersion);
      record[kAttributeByte] = 0;
      record[kModuleByte] = quint8(d.module);
      record[kChannelByte] = 0;
      record[kSendPairByte] = d.sendPairByte;
      quint32 offset = 0, bit = 0, count = 0;
      // Every module's fader element has the input fader's layout.
      using Param::kInputFader::kFader;
      // The fader is written over the default through the layout's byte and bit offset. A module
      // without a fader element, or a layout without that parameter, keeps what the defaults gave.
      if (d.faderElement && GetIndParamOffset(TableOfVersion(currentVersion), d.faderElement, kFader, 0, &offset, &bit,
                                              &count) == kMemNoError)
        RecordWriteValue(record + offset, bit, KindOf(d.faderElement, kFader), d.faders[k]);
      // The checksum comes last because title, header bytes and fader have all changed the record
      // by then.
      SetCheckSumToBuffer(record, dataSize);
    }
  }
  verTable = ChLibChVerTable;
}

qint16 CChLibrary::GetElementTable(quint16 module, const VerCtrlTable** table)
{
  if (module >= kNumChLibModules)
    return kMemOutOfRange;
  *table = ChLibVerTables[module];
  return kMemNoError;
}

// Selects the record layout and the matching presets for the calls that follow. The choice is
// shared state and stays until the next switch, so code that reads a record by parameter has to
// select that record's module first. An unknown module leaves the previous choice in place.
qint16 CChLibrary::SwitchElementTable(quint16 module)
{
  if (module >= kNumChLibModules) {
    mem_Assert(0);
    return kMemOutOfRange;
  }
  verTable = ChLibVerTables[module];
  presetTable = presets[module].empty() ? nullptr : presets[module].data();
  return kMemNoError;
}

// Header bytes.

quint8 CChLibrary::GetModule(quint16 number)
{
  // A missing entry reads as 0, which is also the input module's number. The result alone does not
  // tell the two apart, so Recall checks HasValidData first.
  const quint8* record = EntryRecord(number);
  return record ? record[kModuleByte] : 0;
}

quint8 CChLibrary::GetChannel(quint16 number)
{
  const quint8* record = EntryRecord(number);
  return record ? record[kChannelByte] : 0;
}

quint8 CChLibrary::GetSendPair(quint16 number)
{
  const quint8* record = EntryRecord(number);
  return record ? record[kSendPairByte] : 0;
}

quint8 CChLibrary::GetModule(const quint8* record)
{
  return record[kModuleByte];
}

quint8 CChLibrary::GetChannel(const quint8* record)
{
  return record[kChannelByte];
}

qint16 CChLibrary::SetModule(quint16 module, quint8* record)
{
  record[kModuleByte] = quint8(module);
  return kMemNoError;
}

qint16 CChLibrary::SetChannel(quint16 channel, quint8* record)
{
  record[kChannelByte] = quint8(channel);
  return kMemNoError;
}

// Stores the mixer's pairing of this moment, one bit per AUX pair, read from the even channel of
// each. If channels 0 and 4 report a pair, k is 0 and 2 and the byte becomes 1 + 4 = 5. Without
// the pair element it becomes 0. The caller has to renew the checksum afterwards.
qint16 CChLibrary::SetSendPair(quint8* record)
{
  quint8 pairs = 0;
  CElement* pair = ElementAt(Elem::kAUXPair);
  for (quint32 k = 0; pair && 2 * k < kAUXChannels; ++k)
    if (pair->GetIndParam(2 * k, Param::kAUXPair::kPair) & 1)
      pairs = quint8(pairs | (1u << k));
  record[kSendPairByte] = pairs;
  return kMemNoError;
}

// Collect and deliver.

qint16 CChLibrary::CollectParamsToBuffer(quint16 module, quint16 channel, quint8* buffer, quint8 setCheckSum)
{
  if (!buffer)
    return kMemNotAvailable;
  if (module >= kNumChLibModules) {
    mem_Assert(0);
    return kMemOutOfRange;
  }
  const qint16 r = CLibraryBase::CollectParamsToBuffer(module, channel, buffer, setCheckSum);
  SetModule(module, buffer);
  SetChannel(channel, buffer);
  SetSendPair(buffer);
  // The header bytes were written after the base class had finished, so a checksum made there no
  // longer matches and is computed again.
  if (setCheckSum)
    SetCheckSumToBuffer(buffer, dataSize);
  return r;
}

qint16 CChLibrary::DeliverPreProc(quint16 module, quint16 channel, const quint8* record)
{
  // Cleared first, so that a module without mirroring, or a channel of equal parity, does not
  // inherit the flip of an earlier delivery.
  SetFlipBalanceCh(0);
  if (module == kMatrix || module == kStereo) {
    const quint8 stored = GetChannel(record);
    // Odd and even channels are the two sides of a pair. An entry stored from channel 2 and
    // delivered to channel 5 has parity 0 against 1 and is flipped; delivered to channel 4 it is
    // not.
    if ((channel & 1) != (stored & 1))
      SetFlipBalanceCh(1);
  }
  return kMemNoError;
}

qint16 CChLibrary::DeliverPreProc(quint16 module, quint16 channel, quint16 number)
{
  if (module >= kNumChLibModules) {
    mem_Assert(0);
    return kMemOutOfRange;
  }
  // The layout chosen here stays in force for the base class delivery that DeliverParams starts
  // next.
  SwitchElementTable(module);
  const quint8* record = EntryRecord(number);
  if (!record)
    return kMemOutOfRange;
  return DeliverPreProc(module, channel, record);
}

qint16 CChLibrary::DeliverPostProc(quint16 module, quint16 channel, quint32 flags)
{
  // The flip belongs to the delivery just finished and must not reach the next one.
  SetFlipBalanceCh(0);
  void** all = reinterpret_cast<void**>(elements);
  if (module == 0) {
    // Input channels have their own group search; the other modules share one that is told which
    // fader element to look in. A result of -1 means the channel is in no group and nothing is
    // re-levelled.
    const qint32 g = mem_ChFaderFindGroup(all, channel);
    if (g != -1)
      mem_ResetFaderGroupLevelInput(all, quint32(g), flags);
    return kMemNoError;
  }
  static const quint32 kFaders[kNumChLibModules] = {Elem::kInputFader, Elem::kBusFader, Elem::kAUXFader,
                                                    Elem::kMatrixFader, Elem::kStereoFader};
  const quint32 fader = module < kNumChLibModules ? kFaders[module] : Elem::kInputFader;
  const qint32 g = mem_OutFaderFindGroup(all, fader, channel);
  if (g != -1)
    mem_ResetFaderGroupLevelOutput(all, quint32(g), flags);
  return kMemNoError;
}

qint16 CChLibrary::DeliverParams(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  qint16 r = DeliverPreProc(module, channel, number);
  if (r == kMemNoError) {
    r = CLibraryBase::DeliverParams(module, channel, number, flags);
    // Runs whatever the delivery returned, so the balance flip set beforehand is cleared after a
    // failure too.
    DeliverPostProc(module, channel, flags);
  }
  return r;
}

qint16 CChLibrary::DeliverParamsFromBuffer(quint16 module, quint16 channel, quint32 flags, quint8* record)
{
  if (!record)
    return kMemNotAvailable;
  if (module >= kNumChLibModules) {
    mem_Assert(0);
    return kMemOutOfRange;
  }
  qint16 r = DeliverPreProc(module, channel, record);
  if (r == kMemNoError) {
    r = CLibraryBase::DeliverParamsFromBuffer(module, channel, flags, record);
    DeliverPostProc(module, channel, flags);
  }
  return r;
}

qint16 CChLibrary::Recall(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (!HasValidData(number))
    return number == 0 ? kMemNotAvailable : kMemInvalidCheckSum;
  // Presets are exempt from the module check: each module has its own set, and DeliverPreProc
  // selects the one of the target module. A user entry is laid out for the module it was stored
  // from and would be misread in another layout.
  if (!IsPreset(number) && GetModule(number) != module)
    return kMemDifferentKind;
  // The filter applies to this recall alone and is taken off again whether or not it succeeded.
  SetDeliverFilter(mem_ChLibFilter);
  const qint16 r = CLibraryBase::Recall(module, channel, number, flags);
  SetDeliverFilter(nullptr);
  return r;
}

qint16 CChLibrary::RecallFromBufferPreProc(quint16 module, quint16 channel, quint8* record, quint32 flags)
{
  // A bare record has no entry number, so there is no exemption for presets here: the module byte
  // has to match.
  if (GetModule(record) != module)
    return kMemDifferentKind;
  return CLibraryBase::RecallFromBufferPreProc(module, channel, record, flags);
}

qint16 CChLibrary::ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value)
{
  return ExtractIndParam(number, element, param, 0, value);
}

qint16 CChLibrary::ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value)
{
  if (number >= numLibrary)
    return kMemOutOfRange;
  // The entry's own module byte decides the layout its parameters are looked up in. That layout
  // remains selected after the call.
  const quint8 module = GetModule(number);
  if (module >= kNumChLibModules)
    return kMemOutOfRange;
  SwitchElementTable(module);
  return CLibraryBase::ExtractIndParam(number, element, param, channel, value);
}

qint16 CChLibrary::ImportData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize,
                              quint16, quint8* converted)
{
  *converted = 0;
  // The length is checked before the module byte is read from the source, and that byte then
  // selects the layout for the import.
  if (!source || sourceSize < kRecordHeaderBytes)
    return kMemWrongDataSize;
  if (source[kModuleByte] >= kNumChLibModules)
    return kMemOutOfRange;
  SwitchElementTable(source[kModuleByte]);
  return CCollectionBase::ImportData(source, sourceSize, destination, destinationSize, 0, converted);
}

qint16 CChLibrary::SetDefault(quint16 number)
{
  const qint16 r = CLibraryBase::SetDefault(number);
  quint8* record = EntryRecord(number);
  if (r != kMemNoError || !record)
    return r;
  // The base class default is followed by this library's header: input module, channel 0 and the
  // present AUX pairing. These writes change the record, hence the new checksum at the end.
  RecordWriteU16(record + 16, kRecordVersion);
  SetModule(0, record);
  SetChannel(0, record);
  SetSendPair(record);
  return SetCheckSum(number, dataSize);
}

void CChLibrary::AutomixRecallNotify(quint16 module, quint16 channel, quint16 number)
{
  // An unknown module falls back to the table's entry at index kNumChLibModules, so the table must
  // have one entry more than there are modules.
  CElement* e = ElementAt(LibKindTable[module < kNumChLibModules ? module : kNumChLibModules]);
  if (!e)
    return;
  // Every module's automix element has the input module's layout.
  using Param::kAutomixInputLib::kAutomixChLibLast;
  e->SetIndParam(channel, kAutomixChLibLast, number, kDirtyAllFlags);
  e->SetIndParamDirty(channel, kAutomixChLibLast, 2);
}
