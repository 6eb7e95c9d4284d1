// Parameter access of the device server: reads, writes with their dirty sets and post actions,
// values that came from the device, ranges, defaults and the alternative defaults.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/EffectDisp/CEffectDisp.h"
#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/values/AltDefaultTable.h"
#include "KernelLayer/values/DeviceStateValues.h"
#include "KernelLayer/values/DynamicsPresets.h"
#include "appserver/TMarshallEvent.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long kOutOfRange = -1;
constexpr long kNoEffectPosition = -108;
using Elem::kBackupEffect;
using Elem::kEffect;
using Elem::kGEQ;
using Elem::kInputGate;
using Elem::kMorraWindow;
using Param::kBackupEffect::kEffectPlayFlag;
using Param::kBackupEffect::kEffectRecFlag;
using Param::kBackupEffect::kEffectVUAdjust;
using Param::kBackupKeySelect::kKeySelectLayer;
using Param::kBackupKeySelect::kKeySelectSelCh;
using Param::kEffect::kEffectMix;
using Param::kEffect::kEffectParam1;
using Param::kEffect::kEffectParam32;
using Param::kEffect::kEffectType;
using Param::kInputComp::kCompType;
using Param::kInputGate::kGateType;

// The GEQ band range by its range selector: minimum and maximum.
constexpr long kGEQMin[4] = {-150, -120, -60, -240};
constexpr long kGEQMax[4] = {150, 120, 60, 0};

// kBackupCurrentFs / kCurrentFs: the sampling-rate code.
bool isRateCode(unsigned long element, unsigned long param)
{
  return element == Elem::kBackupCurrentFs && param == 0;
}

bool isCompressor(unsigned long element)
{
  return element == Elem::kInputComp || element == Elem::kBusComp || element == Elem::kAUXComp ||
         element == Elem::kMatrixComp || element == Elem::kStereoComp;
}

int transpose(unsigned long, int channel)
{
  return std::abs(channel);
}

// The value the engine takes for the word the device sent of an effect parameter: the device sends
// the words of a two-word value one by one, so a word of one is joined with the stored other word.
qint32 joinedEffectValue(CElement& el, int channel, unsigned long param, long value)
{
  const quint8 type = quint8(el.GetIndParam(quint32(channel), kEffectType));
  const int offset = int(param - kEffectParam1);
  const quint16 e = FxTables::entry(type, offset);
  const quint16 before = FxTables::entry(type, offset - 1);
  const qint32 word = qint32(value) & 0x3FFF;
  auto stored = [&](int o) { return el.GetIndParam(quint32(channel), quint32(kEffectParam1 + quint32(o))) & 0x3FFF; };
  if ((e == kFxNoRecord || e == kFxSampleRecord) && before < kFxNumPrmCtl && fx_prmCtl[before].max >= kFxTwoWordMax)
    return fxTwoWordValue(fx_prmCtl[before], stored(offset - 1), word);
  if (e < kFxNumPrmCtl && fx_prmCtl[e].max >= kFxTwoWordMax && offset + 1 < kFxNumWords)
    return fxTwoWordValue(fx_prmCtl[e], word, stored(offset + 1));
  return FxTables::wordValue(type, offset, qint32(value));
}

void triggerMemAPITask_bridge(QObject* object, int element, int param, int channel)
{
  if (auto* server = qobject_cast<TMemAPI*>(object))
    server->trigerMemAPITask(element, param, channel);
}

}  // namespace

CElement* TMemAPI::element(unsigned long number) const
{
  return m_mixer && number < m_mixer->GetNumElements() ? m_mixer->GetElement(quint32(number)) : nullptr;
}

unsigned long TMemAPI::getNumElements() const
{
  return m_mixer ? m_mixer->GetNumElements() : 0;
}

unsigned long TMemAPI::getNumParams(unsigned long number) const
{
  CElement* el = element(number);
  return el ? el->GetNumParams() : 0;
}

unsigned long TMemAPI::getNumChannels(unsigned long number) const
{
  CElement* el = element(number);
  return el ? el->GetNumChannels() : 0;
}

long TMemAPI::getIndParam(unsigned long number, unsigned long param, int channel, unsigned char) const
{
  QMutexLocker lock(&m_lock);
  CElement* el = element(number);
  if (!el)
    return 0;
  channel = transpose(number, channel);
  if (number == kEffect) {
    FX_PRMINFO info{};
    if (getFxParam(info, number, param, channel, FxMask::kValue))
      return info.value;
  }
  return el->GetIndParam(quint32(channel), quint32(param));
}

long TMemAPI::getIndParamDirectMemAPI(unsigned long number, unsigned long param, int channel, unsigned char) const
{
  QMutexLocker lock(&m_lock);
  CElement* el = element(number);
  return el && channel >= 0 ? el->GetIndParam(quint32(channel), quint32(param)) : 0;
}

long TMemAPI::setIndParam(int number, int param, int channel, long value, unsigned long mask, EPostAction action)
{
  channel = transpose(quint32(number), channel);
  mask &= ~karvFlags();
  long status = 0;
  {
    QMutexLocker lock(&m_lock);
    CElement* el = number >= 0 ? element(quint32(number)) : nullptr;
    if (!el || param < 0)
      return kOutOfRange;
    const long old = getIndParam(quint32(number), quint32(param), channel);
    if (old == value)
      return 0;
    // The device's state is no change of the document.
    if (!NS_DeviceState::isDeviceState(quint32(number), quint32(param)))
      setDocumentDirty(true);
    const bool effectFlag =
        quint32(number) == kBackupEffect && (quint32(param) == kEffectPlayFlag || quint32(param) == kEffectRecFlag);
    // Effect parameters go through the effect engine with the device set; an address that is no
    // display position of the unit's type is written as it stands.
    const bool viaEngine =
        quint32(number) == kEffect && setFxParam(quint32(number), quint32(param), channel, value, karvFlags() | mask);
    if (!effectFlag && !viaEngine)
      status = el->SetIndParamAndDirty(quint32(channel), quint32(param), qint32(value), quint32(mask));
    const long now = getIndParam(quint32(number), quint32(param), channel);
    SYS_ASSERT(status == 0, "status == noErr");
    if (isRateCode(quint32(number), quint32(param)) && now != old)
      utilityFollowsRate();
    if (action == kPostToDevice && now != old && !effectFlag) {
      const bool channelSelect = quint32(number) == Elem::kBackupKeySelect && quint32(param) == kKeySelectSelCh;
      const bool layerSelect = quint32(number) == Elem::kBackupKeySelect && quint32(param) == kKeySelectLayer;
      if (!(channelSelect && !prefs().channelSelect_pc2console()) &&
          !(layerSelect && !prefs().layerSelect_pc2console()))
        el->SetIndParamDirty(quint32(channel), quint32(param), quint32(karvFlags() | mask));
    }
    if (prohibited())
      return status;
    if (suspended()) {
      postToGuiThread(new TMarshallEvent(this, &triggerMemAPITask_bridge, number, param, channel));
      return status;
    }
  }
  trigerMemAPITask(number, param, channel);
  return status;
}

long TMemAPI::setIndParamAndDirty(unsigned long number, unsigned long param, int channel, long value,
                                  unsigned long mask)
{
  // A negative channel -c-1 marks an edit of the recalled effect-library entry.
  const bool edit = channel < 0;
  if (channel < 0)
    channel = -channel - 1;
  // Values from the device never go back to it.
  mask &= ~karvFlags();
  long status = 0;
  bool groupPair = false;
  bool editFlagAlert = false;
  unsigned long alertParam = param;
  bool alertNext = false;
  {
    QMutexLocker lock(&m_lock);
    CElement* el = element(number);
    if (!el)
      return kOutOfRange;
    // A word that carries the sign of an effect parameter comes sign-extended from the device (a
    // negative value as its 28-bit two's complement); the model keeps its 14 bits.
    const bool effectWord = number == kEffect && param >= kEffectParam1 && param <= kEffectParam32;
    if (effectWord &&
        FxTables::carriesSign(quint8(el->GetIndParam(quint32(channel), kEffectType)), int(param - kEffectParam1)))
      value &= kFxWordMask;
    // An effect word that the unit's effect type shows nowhere is not taken.
    const bool viaEngine = !edit && effectWord;
    FX_ADR2POS position{kFxNoPosition, kFxNoPosition};
    FX_MEMAPI_ADR back{};
    if (viaEngine) {
      FX_MEMAPI_ADR address{quint32(number), quint32(param)};
      const quint8 type = quint8(el->GetIndParam(quint32(channel), kEffectType));
      if (!m_effectDisp || fx_cnvAdrToDispPos(type, &address, &position) != 1 || position.pos == kFxNoPosition)
        return kNoEffectPosition;
      fx_cnvDispToAdrOfs(type, position.pos, &back);
    }
    // A value the device reports as the model holds it already (the replies of going online to a
    // device that stands where the editor does) changes nothing of the document.
    if (!NS_DeviceState::isDeviceState(number, param) && el->GetIndParam(quint32(channel), quint32(param)) != value)
      setDocumentDirty(true);
    // An edit of the recalled effect-library entry that changes a value raises its edit flag.
    if (edit && number == kEffect && param >= kEffectParam1 && param <= kEffectMix &&
        el->GetIndParam(quint32(channel), quint32(param)) != value) {
      if (CElement* lib = element(Elem::kBackupMemoryEfLibrary)) {
        lib->SetIndParamAndDirty(0, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 1, quint32(mask));
        editFlagAlert =
            lib->GetIndParamDirty(0, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, quint32(lcdFlags()), 1) != 0;
      }
    }
    if (viaEngine) {
      const bool second = position.pos2 != kFxNoPosition && back.param != quint32(param);
      const int at = second ? position.pos2 : position.pos;
      const qint32 joined = joinedEffectValue(*el, channel, param, value);
      const quint32 result = m_effectDisp->SetParam(channel, at, joined, mask);
      if (result == FxStatus::kOk) {
        m_effectDisp->SetParamDirty(channel, at, mask);
        status = 0;
      } else if (result == FxStatus::kNoPosition) {
        // The engine takes no editor-side change of this unit now (another unit, comparing,
        // locked); the device's word is still its state, so the model keeps it as it stands.
        status = el->SetIndParamAndDirty(quint32(channel), quint32(param), qint32(value), quint32(mask));
      } else {
        status = -4;
      }
      alertParam = back.param;
      alertNext = position.pos2 != kFxNoPosition;
    } else {
      const qint32 before = el->GetIndParam(quint32(channel), quint32(param));
      status = el->SetIndParamAndDirty(quint32(channel), quint32(param), qint32(value), quint32(mask));
      if (isRateCode(number, param) && el->GetIndParam(quint32(channel), quint32(param)) != before)
        utilityFollowsRate();
    }
    groupPair = el->GetGroupPairEnable() != 0;
  }
  if (status != 0 && !(status == -4 && number == kMorraWindow))
    return status;
  alertTaskOfWrite({number, alertParam, channel, groupPair, editFlagAlert, alertNext});
  return status;
}

long TMemAPI::getIndParamMin(unsigned long number, unsigned long param, int channel) const
{
  channel = transpose(number, channel);
  QMutexLocker lock(&m_lock);
  CElement* el = element(number);
  if (!el)
    return 0;
  if (number == kGEQ) {
    if (param < Param::kGEQ::kGEQGain1 || param > Param::kGEQ::kGEQGain31)
      return 0;
    const long range = getIndParam(kGEQ, Param::kGEQ::kGEQLimitType, channel);
    return range >= 0 && range < 4 ? kGEQMin[range] : 0;
  }
  if (number == kEffect) {
    FX_PRMINFO info{};
    return getFxParam(info, number, param, channel, FxMask::kMin) ? info.min : 0;
  }
  return el->GetIndParamMin(quint32(param), quint32(channel));
}

long TMemAPI::getIndParamMax(unsigned long number, unsigned long param, int channel) const
{
  channel = transpose(number, channel);
  long max = 0;
  {
    QMutexLocker lock(&m_lock);
    CElement* el = element(number);
    if (!el)
      return 0;
    max = el->GetIndParamMax(quint32(param), quint32(channel));
    FX_PRMINFO info{};
    if (number == kEffect && getFxParam(info, number, param, channel, FxMask::kMax))
      max = info.max;
  }
  if (number == kGEQ && param >= Param::kGEQ::kGEQGain1 && param <= Param::kGEQ::kGEQGain31) {
    const long range = getIndParam(kGEQ, Param::kGEQ::kGEQLimitType, channel);
    if (range >= 0 && range < 4)
      max = kGEQMax[range];
  } else if (number == kBackupEffect && param == kEffectVUAdjust) {
    max = 20;
  } else if (isCompressor(number) && param == Param::kInputComp::kCompKnee) {
    if (getIndParam(number, kCompType, channel) <= 1)
      max = 5;
  } else if (number == kEffect && param >= kEffectParam1 && param <= kEffectParam32) {
    // An effect word the unit's type shows has that parameter's range, not the word's.
    FX_PRMINFO info{};
    if (getFxParam(info, number, param, std::abs(channel), FxMask::kMax))
      max = info.max;
  }
  return max;
}

long TMemAPI::getIndParamDefault(unsigned long number, unsigned long param, int channel) const
{
  QMutexLocker lock(&m_lock);
  CElement* el = element(number);
  if (!el)
    return 0;
  long value = el->GetIndParamDefault(quint32(param));
  if (number == kEffect) {
    FX_PRMINFO info{};
    if (getFxParam(info, number, param, transpose(number, channel), FxMask::kDefValue))
      value = info.defValue;
    return value;
  }
  long preset = 0;
  if (getIndParamDefaultFromPreset(number, param, channel, &preset))
    value = preset;
  return value;
}

bool TMemAPI::getIndParamDefaultFromPreset(unsigned long number, unsigned long param, int channel, long* value) const
{
  if (value)
    *value = 0;
  // The gate's type is its parameter 5, a compressor's its parameter 3; the preset of that type
  // holds the defaults.
  int kind = 0;
  int entry = 0;
  if (number == kInputGate) {
    kind = kLibGate;
    entry = getGatePresetLibFromType(getIndParam(number, kGateType, channel, 0));
  } else if (isCompressor(number)) {
    kind = kLibComp;
    entry = getCompPresetLibFromType(getIndParam(number, kCompType, channel, 0));
  } else {
    return false;
  }
  QMutexLocker lock(&m_lock);
  CLibraryBase* presets = libraryAt(kind);
  if (!presets)
    return false;
  qint32 stored = 0;
  if (presets->ExtractIndParam(quint16(entry), quint16(number), quint16(param), 0, &stored) != 0)
    return false;
  if (value)
    *value = stored;
  return true;
}

bool TMemAPI::getIndParamAltDefault(unsigned long number, unsigned long param, int, long* value) const
{
  for (int i = 0; i < altDefaultForMemAPICount; ++i) {
    if (altDefaultForMemAPI[i].element == number && altDefaultForMemAPI[i].param == param) {
      if (value)
        *value = altDefaultForMemAPI[i].value;
      return true;
    }
  }
  if (value)
    *value = 0;
  return false;
}

quint8 TMemAPI::getIndParamDirty(unsigned long number, unsigned long param, int channel, unsigned long mask,
                                 unsigned char clear)
{
  QMutexLocker lock(&m_lock);
  CElement* el = element(number);
  return el ? quint8(el->GetIndParamDirty(quint32(transpose(number, channel)), quint32(param), quint32(mask), clear) &
                     0xFF)
            : 0;
}

quint8 TMemAPI::getElementDirty(unsigned long number, unsigned long mask)
{
  QMutexLocker lock(&m_lock);
  CElement* el = element(number);
  return el ? quint8(el->GetElementDirty(quint32(mask)) & 0xFF) : 0;
}

long TMemAPI::pairCopy(unsigned long number, unsigned long a, unsigned long b, unsigned char flag)
{
  long result = kOutOfRange;
  {
    QMutexLocker lock(&m_lock);
    CElement* el = element(number);
    if (!el)
      return kOutOfRange;
    result = el->PairCopy(quint32(number), quint32(a), quint32(b), flag, quint32(dirtyAllFlags()));
    alertTask();
  }
  return result;
}

void TMemAPI::takeDirtyEntries(int number, QList<TDirtyEntry>& found)
{
  QMutexLocker lock(&m_lock);
  CElement* el = number >= 0 ? element(quint32(number)) : nullptr;
  if (!el || !el->GetElementDirty(quint32(lcdFlags() | karvFlags())))
    return;
  // Display set 3 (mask 8) and device set 5 (mask 32): only the bytes that hold a set bit are
  // looked at, each bit read and cleared under the lock.
  const quint8* display = el->GetDirtySet(3);
  const quint8* device = el->GetDirtySet(5);
  const quint32 params = el->GetNumParams();
  const quint32 bits = params * el->GetNumChannels();
  for (quint32 byte = 0; byte * 8 < bits; ++byte) {
    if (!(display && display[byte]) && !(device && device[byte]))
      continue;
    for (quint32 bit = byte * 8; bit < bits && bit < byte * 8 + 8; ++bit) {
      const quint32 c = bit / params;
      const quint32 p = bit % params;
      const bool toDevice = el->GetIndParamDirty(c, p, quint32(karvFlags()), 1) != 0;
      const bool toDisplay = el->GetIndParamDirty(c, p, quint32(lcdFlags()), 1) != 0;
      if (!toDevice && !toDisplay)
        continue;
      long value = toDevice ? long(el->GetIndParam(c, p)) : 0;
      // The device takes a word that carries a sign as the value it stands for.
      if (toDevice && quint32(number) == kEffect && p >= kEffectParam1 && p <= kEffectParam32)
        value = FxTables::wordValue(quint8(el->GetIndParam(c, kEffectType)), int(p - kEffectParam1), qint32(value));
      found.append({int(p), int(c), toDevice, value});
    }
  }
}

int TMemAPI::findDirtyElements(int first, int end, int* dirty)
{
  const quint32 sets = quint32(lcdFlags() | karvFlags());
  QMutexLocker lock(&m_lock);
  const int n = int(getNumElements());
  int count = 0;
  for (int e = std::max(first, 0); e < end && e < n; ++e) {
    CElement* el = m_mixer->GetElement(quint32(e));
    if (el && el->GetElementDirty(sets))
      dirty[count++] = e;
  }
  return count;
}
