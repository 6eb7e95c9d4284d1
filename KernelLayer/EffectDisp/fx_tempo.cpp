/*
 * Converts delay times and modulation frequencies to note values and back, rescales them when the
 * tempo changes, and limits a tempo or note so that an effect's parameters stay in range.
 * checkTempoRange gathers the tempo-dependent words of an effect and applies the conversion
 * helpers to them; fx_InitTempoPrmBase stores the words together with the BPM they belong to. The
 * helpers work on whole numbers and keep no state. Delays shrink as the tempo rises while
 * frequencies grow, so the two limit it from opposite sides.
 */
#include "KernelLayer/EffectDisp/fx_tempo.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

namespace {

constexpr int kMaxDelays = 4;

bool validNote(int index)
{
  return index >= 0 && index < int(std::size(noteCvtTbl));
}

}  // namespace

unsigned long compareDly(unsigned long* list, int n)
{
  unsigned long largest = 0;
  for (int i = 0; list && i < n; ++i)
    if (list[i] > largest)
      largest = list[i];
  return largest;
}

int dlyToNote(int delay, int bpm)
{
  if (delay == 0)
    return 0;
  // The inverse of noteToDelay: a delay of 5000 at 120 bpm gives 48. The product is formed in 64
  // bits because a two-word delay would overflow 32.
  const qint64 t = (qint64(delay) * bpm * 48) / 600000;
  // A value equal to a limit still belongs to that note, and results start at 1 because 0 means no
  // delay.
  for (int i = 0; i < int(std::size(kDelayNoteLimits)); ++i)
    if (t <= kDelayNoteLimits[i])
      return i + 1;
  return int(std::size(kDelayNoteLimits)) + 1;
}

int modToNote(int freq, int bpm)
{
  if (freq <= 0)
    return 12;
  // A frequency of 10 at 120 bpm gives 192. Unlike in dlyToNote, a value equal to a limit goes to
  // the next note, and results start at 0.
  const int t = (bpm * 960) / (freq * 60);
  for (int i = 0; i < int(std::size(kModNoteLimits)); ++i)
    if (t < kModNoteLimits[i])
      return i;
  return int(std::size(kModNoteLimits));
}

int noteToDelay(int note, int bpm)
{
  if (!validNote(note) || bpm <= 0)
    return 0;
  return int((qint64(noteCvtTbl[note]) * 600000) / (bpm * 48));
}

int noteToMod(int note, int bpm)
{
  // Notes are shifted by two table places here, so -2 is the lowest one accepted. A zero entry is
  // refused because it would be a divisor.
  if (!validNote(note + 2) || noteCvtTbl[note + 2] == 0)
    return 0;
  const int m = (bpm * 960) / (noteCvtTbl[note + 2] * 60);
  // Frequencies are kept one below their count, as in bpmToMod: a table value of 48 at 120 bpm
  // gives 40 and returns 39.
  return m == 0 ? 0 : m - 1;
}

int bpmToDelay(int bpm, int baseBpm, int delay)
{
  if (bpm <= 0)
    return delay;
  // The factor 10 and the added 5 round to the nearest: 100 taken from 100 to 150 bpm gives 666,
  // then 671, then 67.
  return int((qint64(delay) * baseBpm * 10 / bpm + 5) / 10);
}

int bpmToMod(int bpm, int baseBpm, int freq)
{
  if (baseBpm <= 0)
    return freq;
  // Scales the count freq + 1, not freq: 39 taken from 120 to 60 bpm is 40 halved to 20, which
  // returns 19.
  const qint64 x = (qint64(freq + 1) * bpm * 10) / baseBpm + 5;
  const int r = int(x / 10);
  return r >= 1 ? r - 1 : r;
}

int dlyMaxToBpm(int delayMax, int baseBpm, int delay)
{
  if (delayMax <= 0)
    return baseBpm;
  // The tempo at which the delay reaches its maximum: 5000 at 120 bpm with a maximum of 10000
  // gives 60.
  return int((qint64(delay) * baseBpm) / delayMax);
}

int freqMaxToBpm(int freqMax, int baseBpm, int freq)
{
  if (freq + 1 <= 0)
    return baseBpm;
  return int((qint64(freqMax + 1) * baseBpm) / (freq + 1));
}

int checkTempoRange(int mode, FX_PRM* prm, int a, int b)
{
  if (!prm || prm->fxType >= kFxNumTypes || fx_type[prm->fxType].tempoIndex >= kFxNumTempoRows)
    return a;
  const int type = prm->fxType;
  const quint16* roles = fx_prmAdrTempo[fx_type[type].tempoIndex];
  unsigned long delays[kMaxDelays] = {};
  int delayCount = 0;
  // These start values mean no limit, so a type without a delay or frequency is not restricted by
  // it.
  qint32 delayMax = 0x7FFFFFFF;
  qint32 freqMax = 0x7FFFFFFF;
  qint32 freq = 0;
  bool hasFreq = false;
  for (int o = 0; o < fx_type[type].prmCount; ++o) {
    const quint16 e = FxTables::entry(type, o);
    if (e >= kFxNumPrmCtl)
      continue;
    // The high byte gives the role: 1 and 2 are delays of one and two words, 6 and 7 frequencies
    // of one and two.
    const int role = roles[o] >> 8;
    // A two-word value also reads the next word, which must still lie inside the array.
    const bool two = o + 1 < kFxNumWords;
    if (role == 1 || (role == 2 && two)) {
      if (delayCount < kMaxDelays)
        delays[delayCount++] = (unsigned long)(role == 2 ? FxTables::plainTwoWords(prm, o) : prm->values[o] & 0x3FFF);
      delayMax = fx_prmCtl[e].max;
    } else if (role == 6 || (role == 7 && two)) {
      freq = role == 7 ? FxTables::plainTwoWords(prm, o) : prm->values[o] & 0x3FFF;
      freqMax = fx_prmCtl[e].max;
      hasFreq = true;
    }
  }
  // A tempo change scales all delays by the same factor, so the longest one is enough to test.
  const int largest = int(compareDly(delays, delayCount));
  if (mode == 0) {
    // In mode 0, a is the wanted tempo and b the one the stored values belong to. A delay that is
    // too long takes precedence over a frequency that is too high.
    const int d = bpmToDelay(a, b, largest);
    if (d <= delayMax && hasFreq && bpmToMod(a, b, freq) > freqMax)
      return freqMaxToBpm(freqMax, b, freq);
    if (d > delayMax && delayCount > 0)
      return dlyMaxToBpm(delayMax, b, largest);
    return a;
  }
  if (mode == 1) {
    // In mode 1, a is a note; one too long for the current tempo gives way to the note of the
    // longest permitted delay.
    if (noteToDelay(a, prm->bpm) > delayMax)
      return dlyToNote(delayMax, prm->bpm);
    return a;
  }
  return a;
}

void fx_InitTempoPrmBase(CElement** elements, int unit)
{
  CElement* effect = elements ? elements[Elem::kEffect] : nullptr;
  CElement* backup = elements ? elements[Elem::kBackupEffect] : nullptr;
  if (!effect || !backup || unit < 0)
    return;
  const quint32 ch = quint32(unit);
  // A plain copy in the model's own store: no handler runs and no dirty bit is set.
  for (quint32 w = 0; w < quint32(kFxNumWords); ++w)
    backup->SetIndParamCore(ch, Param::kBackupEffect::kEffectTempoBasePrm1 + w,
                            effect->GetIndParam(ch, Param::kEffect::kEffectParam1 + w));
  // The BPM follows once all words are copied, and this write does set dirty flags.
  backup->SetIndParamAndDirty(ch, Param::kBackupEffect::kEffectTempoBaseBPM,
                              effect->GetIndParam(ch, Param::kEffect::kEffectBPM), kDirtyAllWOsmFlags);
}
