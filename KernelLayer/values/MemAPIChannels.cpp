// Channel maps, the console's channel and layer selection, device addresses of elements and the
// channel and index conversions of library messages.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/LibraryBases.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/LibraryKinds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

using Param::kBackupKeySelect::kKeySelectSelCh;
using Param::kBackupKeySelect::kKeySelectSelRmt1;
using Param::kBackupKeySelect::kKeySelectSelRmt4;
using Param::kBackupKeySelect::kKeySelectSelStereo;
constexpr int kFirstRemoteLayer = 3;  // layers 3 to 6 select kKeySelectSelRmt1 to kKeySelectSelRmt4
// Works out to 6, one layer for each remote selection parameter.
constexpr int kLastRemoteLayer = kFirstRemoteLayer + int(kKeySelectSelRmt4 - kKeySelectSelRmt1);
constexpr int kSerialChannels = ConsoleChannel::kLastRemote + 1;

}  // namespace

int TMemAPI::translateChannel(int channel) const
{
  // A channel outside the map is taken at its nearest end, so the range lookup stays within the
  // map.
  const int c = NS_Utilities::clip(channel, 0, ConsoleChannel::kServerChannelMapSize - 1);
  const ConsoleChannel::ChannelMapRange& range = ConsoleChannel::serverChannelMapRange(c);
  // Keeps the distance from the start of the range: if a range began at 32 and mapped to 100,
  // channel 35 would give 103.
  return c - range.first + range.mapped;
}

int TMemAPI::normalizeCh(int channel) const
{
  const int c = NS_Utilities::clip(channel, 0, ConsoleChannel::kServerChannelMapSize - 1);
  // The same range as in translateChannel, but only the distance within it: 35 would give 3.
  return c - ConsoleChannel::serverChannelMapRange(c).first;
}

int TMemAPI::currentChannel() const
{
  return int(getIndParam(Elem::kBackupKeySelect, kKeySelectSelCh, 0, 0));
}

int TMemAPI::internalLayer() const
{
  QMutexLocker lock(&m_lock);
  return m_internalLayer;
}

void TMemAPI::setInternalLayer(int layer)
{
  QMutexLocker lock(&m_lock);
  m_internalLayer = layer;
}

void TMemAPI::setCurrentChannel(int channel) const
{
  // The method is const for its callers, yet it writes parameters and emits a signal, which need a
  // non-const server.
  auto* self = const_cast<TMemAPI*>(this);
  // Stands before the early return, so the side is written even when the channel is already
  // current. The lowest bit picks it: even gives 0, odd gives 1.
  if (ConsoleChannel::isStereo(channel))
    self->setIndParam(int(Elem::kBackupKeySelect), int(kKeySelectSelStereo), 0, long(channel & 1), dirtyAllFlags(),
                      kPostToDevice);
  // Selecting the current channel again changes no layer and emits no signal.
  if (currentChannel() == channel)
    return;
  if (channel > ConsoleChannel::kLastSelectable) {
    // Counted from the first remote channel in blocks of 16: 20 gives layer 4 and position 4,
    // written to the parameter after kKeySelectSelRmt1.
    const int c = channel - ConsoleChannel::kFirstRemote;
    // Only the four remote layers have a selection parameter: a channel past them selects on the
    // last one rather than writing into an unrelated parameter.
    int layer = c / 16 + kFirstRemoteLayer;
    if (layer > kLastRemoteLayer)
      layer = kLastRemoteLayer;
    {
      // The lock covers the member only. setIndParam runs its task after letting go of its own
      // lock, and a lock still held here would keep that task under it.
      QMutexLocker lock(&m_lock);
      m_internalLayer = layer;
    }
    self->setIndParam(int(Elem::kBackupKeySelect), int(kKeySelectSelRmt1) + layer - kFirstRemoteLayer, 0, long(c % 16),
                      dirtyAllFlags(), kPostToDevice);
    return;
  }
  {
    QMutexLocker lock(&m_lock);
    // Channels 0 to 15 give layer 0 and 16 to 31 layer 1; higher ones stop at 2, and negative ones
    // give 0.
    m_internalLayer = channel < 0 ? 0 : qMin(channel / 16, 2);
  }
  self->setIndParam(int(Elem::kBackupKeySelect), int(kKeySelectSelCh), 0, long(channel), dirtyAllFlags(),
                    kPostToDevice);
  // The signal carries the channel read back from the model, not the one asked for.
  emit self->channelChanged(currentChannel());
}

void TMemAPI::nextChannel() const
{
  const int current = currentChannel();
  // The special value -3 needs its own case, as the remainder of a negative sum stays negative: -3
  // would give -2. The remainder takes the last serial channel back to 0.
  setCurrentChannel(current == -3 ? 0 : (current + 1) % kSerialChannels);
}

void TMemAPI::prevChannel() const
{
  const int current = currentChannel();
  if (current == -3)
    setCurrentChannel(0);
  else
    setCurrentChannel(current > 0 ? current - 1 : kSerialChannels - 1);
}

void TMemAPI::resolveSerialChannelNumber(int serial, unsigned short& kind, unsigned short& index) const
{
  // Both outputs are set first, so an unknown serial number leaves them at 0 after the failed
  // check.
  kind = 0;
  index = 0;
  const ConsoleChannel::ModuleChannel found = ConsoleChannel::selectedModuleChannel(serial);
  if (found.module == ChannelModule::kNone) {
    SYS_ASSERT(false, "0");
    return;
  }
  kind = quint16(found.module);
  index = quint16(found.channel);
}

bool TMemAPI::getLibBaseInfo(unsigned long number, unsigned long index, NS_LookupUtility::element_s& address) const
{
  // The model's own element count is an extra bound; the table lookup knows only the first
  // elements of the bases.
  if (number >= getNumElements())
    return false;
  return NS_ValueTables::getLibBaseInfo(number, index, address);
}

int TMemAPI::translateElementIndex(unsigned char library, int elementIndex) const
{
  return NS_ValueTables::translateElementIndex(library, elementIndex);
}

quint16 TMemAPI::convertChToParamChng(int kind, unsigned short bank, unsigned short channel) const
{
  // These kinds carry the fixed value 256 in place of a channel; the bank and channel passed in
  // are ignored.
  if (kind == kLibScene || (kind >= kLibInPatch && kind <= kLibAutomix))
    return 256;
  // The bank sits above the low seven bits: bank 2, channel 5 gives 261. A bank of 5 or more is
  // left out and the channel goes alone.
  if (kind >= kLibChannel && kind <= kLibEQ)
    return bank < 5 ? quint16(channel + bank * 128) : channel;
  return channel;
}

bool TMemAPI::convertChFromParamChng(int kind, unsigned short* bank, unsigned short* channel) const
{
  // Both pointers are required, since the channel is input and output at once.
  if (!bank || !channel)
    return false;
  *bank = 0;
  if (kind == kLibScene || (kind >= kLibInPatch && kind <= kLibAutomix)) {
    *channel = 256;
    return true;
  }
  // Undoes the packing of convertChToParamChng: 261 gives bank 2 and channel 5.
  if (kind >= kLibChannel && kind <= kLibEQ) {
    *bank = quint16(*channel >> 7);
    *channel = quint16(*channel & 0x7F);
    return true;
  }
  // These two kinds use the channel as it came, with bank 0. For other kinds the result is false,
  // with the bank already zeroed.
  return kind == kLibGEQ || kind == kLibEffect;
}

quint16 TMemAPI::convertIndexToParamChng(int kind, unsigned short index) const
{
  if (kind == kLibAutomix)
    return index;
  // Index 0 travels as 8192, because for the shifted kinds 0 already stands for index 1.
  if (index == 0)
    return 8192;
  // This list must match the one in convertIndexFromParamChng, or an index would come back one
  // off.
  const bool kept = kind == kLibGate || kind == kLibComp || kind == kLibEQ || kind == kLibEffect;
  return kept ? index : quint16(index - 1);
}

quint16 TMemAPI::convertIndexFromParamChng(int kind, unsigned short value) const
{
  if (kind == kLibAutomix)
    return value;
  // Checked before the shift, which would otherwise turn 8192 into 8193.
  if (value == 8192)
    return 0;
  const bool kept = kind == kLibGate || kind == kLibComp || kind == kLibEQ || kind == kLibEffect;
  return kept ? value : quint16(value + 1);
}
