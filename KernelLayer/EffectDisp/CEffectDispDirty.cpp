// Dirty state of the effect display positions, mapped to the dirty bits of their words.
#include "KernelLayer/EffectDisp/CEffectDisp.h"

#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/CElement.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

namespace {

// Asks, sets or clears the dirty bits behind one display position of a unit, limited to the bits
// in mask. Positions up to 63 go to mainDirty, which finds the words through the unit's effect
// type; higher ones go to subDirty, which looks them up in kSubDirty. The Get, Set and Reset
// methods are thin entries that pass a DirtyOp to these two workers. Get returns 1 or 0, but a
// position that cannot be resolved returns a FxStatus code in the same quint32, while Set and
// Reset return only status codes.
enum class DirtyOp { Get, Set, Reset };

// One row covers a run of positions whose words lie in one element. A get is allowed on each row;
// set and reset say whether the other two operations are accepted or answered with kNoPosition.
struct SubDirtyRow {
  int first;
  int last;
  quint32 element;
  quint32 param;  // of the first position; the others follow
  bool unitChannel;  // false: channel 0
  bool set;
  bool reset;
};

// The words of the sub positions: 69-71 can be asked and cleared but not set.
constexpr SubDirtyRow kSubDirty[] = {
    {64, 64, FxElem::kEffect, Param::kEffect::kEffectMix, true, true, true},
    {65, 65, FxElem::kEffect, Param::kEffect::kEffectBypass, true, true, true},
    {66, 66, FxElem::kEffect, Param::kEffect::kEffectBPM, true, true, true},
    {67, 67, FxElem::kBackupEffect, Param::kBackupEffect::kEffectMidiClkFlag, true, true, true},
    {69, 71, FxElem::kBackupEffect, Param::kBackupEffect::kEffectPlayFlag, true, false, true},
    {72, 72, FxElem::kKeySelect, Param::kBackupKeySelect::kKeySelectEffLink, false, true, true},
    {81, 83, FxElem::kEffect, Param::kEffect::kEffectParam30, true, true, true},
    {85, 85, FxElem::kBackupEffect, Param::kBackupEffect::kEffectGRSelect, true, true, true},
    {87, 88, FxElem::kEffect, Param::kEffect::kEffectParam27, true, true, true},
};

}  // namespace

// Position 63 is the last main one, 64 the first sub one. Negative positions also take the main
// path, where they are kept away from the table lookup.
quint32 CEffectDisp::GetParamDirty(int unit, int position, unsigned long mask, unsigned char reset)
{
  return position > 63 ? GetSubParamDirty(unit, position, mask, reset) : GetMainParamDirty(unit, position, mask, reset);
}

quint32 CEffectDisp::SetParamDirty(int unit, int position, unsigned long mask)
{
  return position > 63 ? SetSubParamDirty(unit, position, mask) : SetMainParamDirty(unit, position, mask);
}

quint32 CEffectDisp::ResetParamDirty(int unit, int position, unsigned long mask)
{
  return position > 63 ? ResetSubParamDirty(unit, position, mask) : ResetMainParamDirty(unit, position, mask);
}

namespace {

// The words of a main position and whether asking may clear them; 0 words for none.
struct MainWords {
  int count = 0;
  int words[2] = {0, 0};
  // When true, mainDirty passes reset as 0, so that a get leaves the dirty bits of both words
  // standing.
  bool neverClear = false;
};

// The record number at the offset decides how many words belong to the position. The caller must
// have checked type and offset first, as mainDirty does. The result holds 1 or 2 words.
MainWords mainWords(int type, int offset)
{
  MainWords w;
  const quint16 e = FxTables::entry(type, offset);
  w.words[0] = offset;
  // These records own their word and the one after it: offset 4 gives words 4 and 5.
  if (e >= 139 && e <= 141) {
    w.words[1] = offset + 1;
    w.count = 2;
    w.neverClear = true;
  } else if (e == kFxNoRecord || e == kFxSampleRecord) {
    // Here the partner is the word before: offset 5 gives words 5 and 4. Offset 0 has none before
    // it, so count stays 1 and the -1 in words[1] is not used.
    w.words[1] = offset - 1;
    w.count = offset > 0 ? 2 : 1;
  } else if (e < kFxNumPrmCtl && fx_prmCtl[e].max >= kFxTwoWordMax) {
    w.words[1] = offset + 1;
    w.count = 2;
  } else {
    w.count = 1;
  }
  // A partner beyond the last word is dropped, leaving only the position's own word.
  if (w.count == 2 && w.words[1] >= kFxNumWords)
    w.count = 1;
  return w;
}

}  // namespace

// Resolves the unit to its type, the position to an offset and the offset to one or two words,
// then runs op on them. Each step that fails returns its own status before a dirty bit is touched.
static quint32 mainDirty(CEffectDisp& engine, int unit, int position, unsigned long mask, unsigned char reset,
                         DirtyOp op)
{
  CElement** elements = engine.elements();
  CElement* effect = elements ? elements[FxElem::kEffect] : nullptr;
  // The unit range and the element are tested before the read; 255 stands for no type.
  const quint8 type = unit >= 0 && unit <= EffectUnit::kLast && effect
                          ? quint8(effect->GetIndParam(quint32(unit), Param::kEffect::kEffectType))
                          : 255;
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  // The position is range checked before the cast to quint8, which would otherwise fold 256 to 0
  // and hit a real position.
  const quint8 offset =
      position >= 0 && position < kFxNumWords ? fx_DispToAdrOfs(type, quint8(position)) : kFxNoPosition;
  if (offset >= fx_type[type].prmCount)
    return FxStatus::kNoPosition;
  const MainWords w = mainWords(type, offset);
  bool dirty = false, failed = false;
  for (int i = 0; i < w.count; ++i) {
    const quint32 param = Param::kEffect::kEffectParam1 + quint32(w.words[i]);
    switch (op) {
    case DirtyOp::Get:
      // The call is made for each word even if the first was already dirty, so a reset request
      // reaches both.
      dirty |= effect->GetIndParamDirty(quint32(unit), param, quint32(mask), w.neverClear ? 0 : reset) != 0;
      break;
    case DirtyOp::Set:
      failed |= effect->SetIndParamDirty(quint32(unit), param, quint32(mask)) != 0;
      break;
    case DirtyOp::Reset:
      failed |= effect->ResetIndParamDirty(quint32(unit), param, quint32(mask)) != 0;
      break;
    }
  }
  if (op == DirtyOp::Get)
    return dirty ? 1 : 0;
  // A failure on one word does not stop the other, so kWriteFailed can mean that half of a pair
  // was changed.
  return failed ? FxStatus::kWriteFailed : FxStatus::kOk;
}

// Checks through GetSubParam that the position exists for the unit's type, then uses the matching
// kSubDirty row. The type test also proves that elements is not null, which the later index relies
// on.
static quint32 subDirty(CEffectDisp& engine, int unit, int position, unsigned long mask, unsigned char reset,
                        DirtyOp op)
{
  CElement** elements = engine.elements();
  CElement* effect = elements ? elements[FxElem::kEffect] : nullptr;
  const quint8 type = unit >= 0 && unit <= EffectUnit::kLast && effect
                          ? quint8(effect->GetIndParam(quint32(unit), Param::kEffect::kEffectType))
                          : 255;
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  // Only kValid is asked for. For a position foreign to the type GetSubParam still returns kOk
  // with valid 0, so both status and valid must be tested; position 66 on a type without tempo
  // ends here.
  FX_PRMINFO info{};
  const quint32 status = engine.GetSubParam(unit, position, &info, FxMask::kValid);
  if (!(status & FxStatus::kOk))
    return status;
  if (info.valid != 1)
    return FxStatus::kNoPosition;
  // Position 89 stands for a group of 24 words instead of one table row, and it can only be asked.
  if (position == 89)
    return op == DirtyOp::Get ? engine.GetSwtEQParamDirty(unit, position, mask, reset) : FxStatus::kNoPosition;
  // Positions without a row, such as the buttons 68 and 86, fall out of the loop and return
  // kNoPosition.
  for (const SubDirtyRow& row : kSubDirty) {
    // Within a row the parameter moves with the position: 82 is in the row 81 to 83 and uses
    // kEffectParam30 + 1.
    if (position < row.first || position > row.last)
      continue;
    if ((op == DirtyOp::Set && !row.set) || (op == DirtyOp::Reset && !row.reset))
      return FxStatus::kNoPosition;
    CElement* el = elements[row.element];
    if (!el)
      return FxStatus::kWriteFailed;
    // Both CLEAN and DRIVE are the one switch word.
    const quint32 param = row.param + (row.first == 87 ? 0 : quint32(position - row.first));
    // Position 72 keeps its word in channel 0, so its dirty bits are the same ones for all units.
    const quint32 channel = row.unitChannel ? quint32(unit) : 0;
    switch (op) {
    case DirtyOp::Get:
      return el->GetIndParamDirty(channel, param, quint32(mask), reset) ? 1 : 0;
    case DirtyOp::Set:
      return el->SetIndParamDirty(channel, param, quint32(mask)) ? FxStatus::kWriteFailed : FxStatus::kOk;
    case DirtyOp::Reset:
      return el->ResetIndParamDirty(channel, param, quint32(mask)) ? FxStatus::kWriteFailed : FxStatus::kOk;
    }
  }
  return FxStatus::kNoPosition;
}

quint32 CEffectDisp::GetMainParamDirty(int unit, int position, unsigned long mask, unsigned char reset)
{
  return mainDirty(*this, unit, position, mask, reset, DirtyOp::Get);
}

// The 0 fills the reset argument, which only the Get operation reads.
quint32 CEffectDisp::SetMainParamDirty(int unit, int position, unsigned long mask)
{
  return mainDirty(*this, unit, position, mask, 0, DirtyOp::Set);
}

quint32 CEffectDisp::ResetMainParamDirty(int unit, int position, unsigned long mask)
{
  return mainDirty(*this, unit, position, mask, 0, DirtyOp::Reset);
}

quint32 CEffectDisp::GetSubParamDirty(int unit, int position, unsigned long mask, unsigned char reset)
{
  return subDirty(*this, unit, position, mask, reset, DirtyOp::Get);
}

quint32 CEffectDisp::SetSubParamDirty(int unit, int position, unsigned long mask)
{
  return subDirty(*this, unit, position, mask, 0, DirtyOp::Set);
}

quint32 CEffectDisp::ResetSubParamDirty(int unit, int position, unsigned long mask)
{
  return subDirty(*this, unit, position, mask, 0, DirtyOp::Reset);
}

// Folds the 24 words from kEffectParam1 on into one flag. Other types and positions get kNoType.
quint32 CEffectDisp::GetSwtEQParamDirty(int unit, int position, unsigned long mask, unsigned char reset)
{
  if (unitType(unit) != FxType::kEqualizer448 || position != 89)
    return FxStatus::kNoType;
  CElement* effect = m_elements[FxElem::kEffect];
  bool dirty = false;
  // The loop does not stop at the first dirty word, so that reset is passed on for all 24.
  for (quint32 p = Param::kEffect::kEffectParam1; p < Param::kEffect::kEffectParam1 + 24; ++p)
    dirty |= effect->GetIndParamDirty(quint32(unit), p, quint32(mask), reset) != 0;
  return dirty ? 1 : 0;
}
