#include "KernelLayer/values/ValueTables.h"

#include "KernelLayer/values/DisplayFormats.h"
#include "KernelLayer/values/data/ChannelNameTableData.h"
#include "KernelLayer/values/data/DirectOutNameData.h"
#include "KernelLayer/values/data/DynamicsTextData.h"
#include "KernelLayer/values/data/EqValueTextData.h"
#include "KernelLayer/values/data/FaderGroupNameData.h"
#include "KernelLayer/values/data/FaderLevelTextData.h"
#include "KernelLayer/values/data/GainTextData.h"
#include "KernelLayer/values/data/InputPatchNameData.h"
#include "KernelLayer/values/data/KeyInSourceData.h"
#include "KernelLayer/values/data/MatrixSendLevelData.h"
#include "KernelLayer/values/data/MeterTableData.h"
#include "KernelLayer/values/data/PairChannelNameData.h"
#include "KernelLayer/values/data/PanTableData.h"
#include "KernelLayer/values/data/PlainValueTextData.h"
#include "KernelLayer/values/data/SurroundChannelListData.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

// The rate code that stands for any code the device does not support.
constexpr long kDefaultRateCode = 1;
constexpr int kRateTenths[4] = {441, 480, 882, 960};

// Channels 40 to 57 (the stereo and group channels) show the levels of the +10 dB fader table in
// the form of the 0 dB one.
bool takesLevelTableFifteen(int channel)
{
  return channel >= ConsoleChannel::kFirstBus && channel <= ConsoleChannel::kLastStereo;
}

}  // namespace

TValueTables::TValueTables()
{
  for (const TMeterTableRow& row : kMeterTableRows)
    registerMeterTable(row.id, TMeterTableInformationEntry(row.entries, row.count));
  registerStringTable(kChannelNameTableId, kChannelNames);
  // Table 0, the mix balance knob's: plain values.
  registerStringTable(0, kPlainValueTexts);
  registerStringTable(kFaderGroupShortNameTableId, kFaderGroupShortNames);
  registerStringTable(kFaderGroupLongNameTableId, kFaderGroupLongNames);
  // The channel names of the channel popups and the pairing dialog, one table per pair state.
  for (int i = 0; i < kPairChannelNameTableCount; ++i)
    registerStringTable(kPairChannelNameTableId + i, kPairChannelNames[i]);
  // The gate's key-in sources by group of twelve inputs, plain and in pair mode.
  for (int g = 0; g < kKeyInSourceGroups; ++g) {
    registerStringTable(kKeyInSourceTableId + g, kKeyInSources[g]);
    registerStringTable(kKeyInSourcePairTableId + g, kKeyInSourcesPaired[g]);
  }
  // The channel pan, the dynamics times per sampling rate, the ratio, the EQ gain, width and
  // frequency, and the compressor's two output-gain tables.
  registerStringTable(4, kPanDisplayStrings);
  for (int r = 0; r < kDynamicsRates; ++r) {
    registerStringTable(kHoldTextTableId * 1000 + kDynamicsRateTenths[r], kHoldTexts[r]);
    registerStringTable(kReleaseTextTableId * 1000 + kDynamicsRateTenths[r], kReleaseTexts[r]);
  }
  registerStringTable(kRatioTextTableId, kRatioTexts);
  registerStringTable(kEqGainTextTableId, kSignedGainTexts);
  registerStringTable(kEqQTextTableId, kEqQTexts);
  registerStringTable(kEqFrequencyTextTableId, kEqFrequencyTexts);
  registerStringTable(kGainTextTableId, kGainTexts);
  registerStringTable(kSignedGainTextTableId, kSignedGainTexts);
  // The level texts of the two fader laws: the default tables of faders, sends and text sliders.
  registerStringTable(kFaderLevelTextTableId, kFaderLevelTexts10dB);
  registerStringTable(kFaderLevelZeroDbTextTableId, kFaderLevelTexts00dB);
  // The surround editor's channel lists by the pair modes of the two input blocks.
  registerStringTable(kSurroundChannelListTableId, kSurroundChannelList);
  registerStringTable(kSurroundChannelListTableId + 1, kSurroundChannelListBlock0Paired);
  registerStringTable(kSurroundChannelListTableId + 2, kSurroundChannelListBlock1Paired);
  registerStringTable(kSurroundChannelListTableId + 3, kSurroundChannelListBothPaired);
  // The console strip's source and direct-out choices.
  registerStringTable(kInputPatchNameTableId, kInputPatchNames);
  registerStringTable(kDirectOutNameTableId, kDirectOutNames);
  // The surround LFE level: its plain value.
  registerStringTable(kLfeLevelTableId, kPlainValueTexts);
  // The level of the sends into a matrix: its plain number.
  registerStringTable(kMatrixSendLevelTableId, kMatrixSendLevelTexts);
}

int TValueTables::frequencyTenthsForCode(long code)
{
  if (code < 0 || code > 3)
    code = kDefaultRateCode;
  return kRateTenths[code];
}

double TValueTables::frequencyForCode(long code)
{
  return frequencyTenthsForCode(code) / 10.0;
}

long TValueTables::rateCode() const
{
  return m_rateCode ? m_rateCode() : kDefaultRateCode;
}

double TValueTables::frequency() const
{
  return frequencyForCode(rateCode());
}

void TValueTables::registerMeterTable(int id, const TMeterTableInformationEntry& entry)
{
  m_meterTables.insert(id, entry);
}

const unsigned short* TValueTables::meterTable(int id, int& maximum) const
{
  const auto it = m_meterTables.constFind(id);
  if (it != m_meterTables.constEnd()) {
    const TMeterTableInformationEntry& info = *it;
    SYS_ASSERT(info.m_entries, "info.m_entries");
    SYS_ASSERT(info.m_maximum > 0, "info.m_maximum > 0");
    if (info.m_entries && info.m_maximum > 0) {
      SYS_ASSERT(info.m_entries[info.m_maximum - 1] == 0xFFFF, "info.m_entries[info.m_maximum - 1] == 0xFFFF");
      maximum = info.m_maximum - 1;
      return info.m_entries;
    }
  }
  maximum = 0;
  return nullptr;
}

void TValueTables::registerStringTable(int key, const char* const* strings)
{
  m_stringTables.insert(key, TTableInformationEntry(strings));
}

int TValueTables::stringTableKey(int table, long rateCode)
{
  if (table == kHoldTextTableId || table == kReleaseTextTableId)
    return table * 1000 + frequencyTenthsForCode(rateCode);
  return table;
}

int TValueTables::stringTableKey(int table) const
{
  return table == kHoldTextTableId || table == kReleaseTextTableId ? stringTableKey(table, rateCode()) : table;
}

const char* const* TValueTables::stringTable(int id) const
{
  const auto it = m_stringTables.constFind(stringTableKey(id));
  if (it != m_stringTables.constEnd() && it->strings())
    return it->strings();
  return kPanDisplayStrings;
}

int TValueTables::maxStringIndex(int id) const
{
  const auto it = m_stringTables.constFind(stringTableKey(id));
  if (it == m_stringTables.constEnd())
    return 0;
  return it->count();
}

bool TValueTables::stringTable(int id, QStringList& list) const
{
  if (!stringTable(id))
    return false;
  const int n = maxStringIndex(id);
  list.clear();
  QString text;
  QPixmap picture;
  for (int i = 0; i < n; ++i) {
    getDisplayStringForValue(0, id, text, picture, i, 0);
    list.append(text);
  }
  return true;
}

QString TValueTables::stringAt(const char* const* strings, int count, int index)
{
  const int n = strings ? count : 0;
  if (n <= 0)
    return QString();
  if (index < 0 || index >= n)
    index = n - 1;
  return QString::fromLatin1(strings[index]);
}

int TValueTables::effectDisplayPosition(int table)
{
  return table < 0 ? -101 - table : (table & 0xFF);
}

bool TValueTables::handOverToEffectDisplay(int unit, int position, QString& text, QPixmap& picture, int value) const
{
  if (m_effectDisplay)
    return m_effectDisplay(unit, position, text, picture, value);
  text = stringAt(kPanDisplayStrings, kNumPanDisplayStrings, value);
  return true;
}

bool TValueTables::getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture, int value,
                                            unsigned long flags) const
{
  if (isEffectDisplayTable(table)) {
    const int unit = channel == -2 ? (m_effectUnit ? m_effectUnit() : 0) : channel;
    handOverToEffectDisplay(unit, effectDisplayPosition(table), text, picture, value);
    return true;
  }
  if (NS_ValueTables::isDisplayFormat(table)) {
    text = NS_ValueTables::formatDisplayValue(table, value, frequency(), flags);
    return true;
  }
  if (table == kFaderLevelTextTableId && takesLevelTableFifteen(channel))
    table = kFaderLevelZeroDbTextTableId;
  const auto it = m_stringTables.constFind(stringTableKey(table));
  if (it != m_stringTables.constEnd() && it->strings())
    text = stringAt(it->strings(), it->count(), value);
  else
    text = stringAt(kPanDisplayStrings, kNumPanDisplayStrings, value);
  return true;
}
