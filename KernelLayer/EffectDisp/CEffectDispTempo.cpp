// Tempo sync of the engine: SYNC switched on, notes and delays kept together, tempo changes
// rescaled from the recorded tempo base of the unit (element 300, parameters 11 to 43).
#include "KernelLayer/EffectDisp/CEffectDisp.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/EffectDisp/fx_tempo.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"

#include <algorithm>

namespace {

// Keeps times, note values and tempo of a unit in step, working on the caller's FX_PRM buffer. The
// type's tempo row gives each word a role in the high byte and a partner offset in the low byte; a
// type without a row gets null here and the sync methods leave early. SyncStart derives notes from
// times, and CheckTempoPrm carries an edited value to its partner. Both record a tempo base in the
// backup element. UpdateTempoData computes new times from that base instead of the current words,
// so rounding does not add up over several tempo changes.
const quint16* tempoRow(int type)
{
  if (type < 0 || type >= kFxNumTypes || fx_type[type].tempoIndex >= kFxNumTempoRows)
    return nullptr;
  return fx_prmAdrTempo[fx_type[type].tempoIndex];
}

// The first offset of a type whose record is SYNC, -1 for none.
int syncOffset(int type)
{
  // The type must be checked by the caller, because fx_type is indexed without a test.
  for (int o = 0; o < fx_type[type].prmCount; ++o)
    if (FxTables::entry(type, o) == kFxSyncRecord)
      return o;
  return -1;
}

// An offset without a control record has the maximum 0.
qint32 recordMax(int type, int offset)
{
  const quint16 e = FxTables::entry(type, offset);
  return e < kFxNumPrmCtl ? fx_prmCtl[e].max : 0;
}

}  // namespace

void CEffectDisp::InitTempoPrmBase(int unit)
{
  fx_InitTempoPrmBase(m_elements, unit);
}

// Reads the stored SYNC word of the unit, not a buffer. Any value but 0 counts as on, and a type
// without a SYNC record is never in sync.
quint32 CEffectDisp::IsTempoSyncOn(int unit)
{
  const quint8 type = unitType(unit);
  if (type >= kFxNumTypes)
    return 0;
  const int o = syncOffset(type);
  return o >= 0 && read(FxElem::kEffect, Param::kEffect::kEffectParam1 + quint32(o), quint32(unit)) != 0 ? 1 : 0;
}

// Each time word sets the note in its partner at the current tempo. Only the time words and the
// tempo go into the base; the new notes stay in prm.
void CEffectDisp::SyncStart(int unit, FX_PRM* prm)
{
  const quint16* roles = prm ? tempoRow(prm->fxType) : nullptr;
  if (!roles)
    return;
  const quint32 u = quint32(unit);
  // Copies one word to the same offset in the base, on the unit's channel.
  auto record = [&](int o) {
    writeAndDirty(FxElem::kBackupEffect, Param::kBackupEffect::kEffectTempoBasePrm1 + quint32(o), u, prm->values[o],
                  kDirtyAllWOsmFlags);
  };
  for (int o = 0; o < fx_type[prm->fxType].prmCount; ++o) {
    // An entry of 0x0205 means role 2 with its partner at offset 5.
    const int role = roles[o] >> 8;
    const int partner = roles[o] & 0xFF;
    const bool two = role == 2 || role == 7;
    // Roles 1 and 2 are delays, 6 and 7 modulation times; 2 and 7 spread over two words. The
    // bounds keep the partner and the second word inside values.
    if ((role != 1 && role != 2 && role != 6 && role != 7) || partner >= kFxNumWords || (two && o + 1 >= kFxNumWords))
      continue;
    const qint32 v = two ? FxTables::plainTwoWords(prm, o) : prm->values[o] & 0x3FFF;
    const int note = role <= 2 ? dlyToNote(v, prm->bpm) : modToNote(v, prm->bpm);
    prm->values[partner] = quint16(note & 0x3FFF);
    record(o);
    if (two)
      record(o + 1);
  }
  writeAndDirty(FxElem::kBackupEffect, Param::kBackupEffect::kEffectTempoBaseBPM, u, prm->bpm, kDirtyAllWOsmFlags);
}

// Returns the value to use for the offset, which only roles 4 and 5 can change. Partners are
// updated only while SYNC is on.
int CEffectDisp::CheckTempoPrm(int unit, int offset, int value, FX_PRM* prm)
{
  const quint16* roles = prm ? tempoRow(prm->fxType) : nullptr;
  if (!roles || offset < 0 || offset >= kFxNumWords)
    return value;
  const int type = prm->fxType;
  const int so = syncOffset(type);
  const bool sync = so >= 0 && prm->values[so] != 0;
  const int role = roles[offset] >> 8;
  const int p = roles[offset] & 0xFF;
  const int t = prm->bpm;
  const bool partnerOk = p < kFxNumWords;
  const bool partnerPairOk = p + 1 < kFxNumWords;
  switch (role) {
  case 4:
  case 5: {
    // The note is limited before it is converted, so the partner delay belongs to the value that
    // is returned.
    value = checkTempoRange(1, prm, value, 0);
    const int d = noteToDelay(value, t);
    if (sync && role == 5 && partnerPairOk)
      FxTables::storeTwoWords(prm, p, d);
    else if (sync && role == 4 && partnerOk)
      prm->values[p] = quint16(d & 0x3FFF);
    break;
  }
  case 1:
  case 2:
  case 6:
  case 7: {
    // A changed time sets its note only in sync, but the time itself is stored in either case.
    if (sync && partnerOk)
      prm->values[p] = quint16((role <= 2 ? dlyToNote(value, t) : modToNote(value, t)) & 0x3FFF);
    if ((role == 2 || role == 7) && offset + 1 < kFxNumWords)
      FxTables::storeTwoWords(prm, offset, value);
    else
      prm->values[offset] = quint16(value & 0x3FFF);
    break;
  }
  // The counterpart of roles 4 and 5 for modulation times, without the range check.
  case 9:
  case 10: {
    const int m = noteToMod(value, t);
    if (sync && role == 10 && partnerPairOk)
      FxTables::storeTwoWords(prm, p, m);
    else if (sync && role == 9 && partnerOk)
      prm->values[p] = quint16(m & 0x3FFF);
    break;
  }
  // These roles change no word here but still renew the base below.
  case 3:
  case 8:
    break;
  // Words without a tempo role return at once and leave the base as it was.
  default:
    return value;
  }
  // The words as they are now become the tempo base.
  const quint32 u = quint32(unit);
  for (int w = 0; w < fx_type[type].prmCount; ++w)
    writeAndDirty(FxElem::kBackupEffect, Param::kBackupEffect::kEffectTempoBasePrm1 + quint32(w), u, prm->values[w],
                  kDirtyAllWOsmFlags);
  writeAndDirty(FxElem::kBackupEffect, Param::kBackupEffect::kEffectTempoBaseBPM, u, prm->bpm, kDirtyAllWOsmFlags);
  return value;
}

// Changes the tempo in prm and, in sync, rescales the time words. It reads the base without
// rewriting it, and the note words stay as they are.
quint32 CEffectDisp::UpdateTempoData(int unit, int bpm, FX_PRM* prm)
{
  const quint16* roles = prm ? tempoRow(prm->fxType) : nullptr;
  if (!roles)
    return FxStatus::kNoType;
  const int type = prm->fxType;
  int tempo = std::clamp(bpm, kFxTempoMin, kFxTempoMax);
  // The base: the words and tempo recorded last; a unit without a recorded tempo starts from
  // its words as they are.
  FX_PRM base{};
  base.fxType = prm->fxType;
  const quint32 u = quint32(unit);
  int baseBpm = read(FxElem::kBackupEffect, Param::kBackupEffect::kEffectTempoBaseBPM, u);
  // A stored tempo outside the allowed range counts as no base.
  if (baseBpm < kFxTempoMin || baseBpm > kFxTempoMax) {
    base = *prm;
    baseBpm = std::clamp(int(prm->bpm), kFxTempoMin, kFxTempoMax);
  } else {
    for (int w = 0; w < kFxNumWords; ++w)
      base.values[w] = quint16(read(FxElem::kBackupEffect, Param::kBackupEffect::kEffectTempoBasePrm1 + quint32(w), u));
  }
  base.bpm = quint16(baseBpm);
  // Needs base complete, with its bpm, since the words can limit the tempo further than the clamp
  // did.
  tempo = checkTempoRange(0, &base, tempo, baseBpm);
  const int so = syncOffset(type);
  // Without SYNC only the tempo is taken over and the times keep their length.
  if (so < 0 || prm->values[so] != 1) {
    prm->bpm = quint16(tempo);
    return FxStatus::kOk;
  }
  for (int o = 0; o < fx_type[type].prmCount; ++o) {
    const int role = roles[o] >> 8;
    const bool two = role == 2 || role == 7;
    if (two && o + 1 >= kFxNumWords)
      continue;
    const qint32 max = recordMax(type, o);
    if (role == 1 || role == 2) {
      // Source is the base and target is prm. The record's maximum caps the result.
      const qint32 d = std::min<qint32>(
          bpmToDelay(tempo, baseBpm, two ? FxTables::plainTwoWords(&base, o) : base.values[o] & 0x3FFF), max);
      if (two)
        FxTables::storeTwoWords(prm, o, d);
      else
        prm->values[o] = quint16(d & 0x3FFF);
    } else if (role == 6 || role == 7) {
      const qint32 m = std::min<qint32>(
          bpmToMod(tempo, baseBpm, two ? FxTables::plainTwoWords(&base, o) : base.values[o] & 0x3FFF), max);
      if (two)
        FxTables::storeTwoWords(prm, o, m);
      else
        prm->values[o] = quint16(m & 0x3FFF);
    }
  }
  prm->bpm = quint16(tempo);
  return FxStatus::kOk;
}
