// Constant tables of the effect library: its record layout, version table, factory programs and
// the output-level parameter of each effect type.
#pragma once
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/collections/CollectionTypes.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <array>

constexpr quint32 kEffectRecordBytes = 88;
constexpr quint32 kNumEffectPresets = 122;
constexpr quint32 kNumOutLvlTypes = FxType::kLastZolan + 1;

extern const ElementTable EffectLibElements_000;
extern const VerCtrlTable EffectVerTable[1];
// The 122 factory programs, one 88-byte record each, with correct checksums.
extern const std::array<quint8, kNumEffectPresets * kEffectRecordBytes> EffDefault;
// kEffect parameter (16-47) of each type's output level, 0 when the type has none.
extern const std::array<quint32, kNumOutLvlTypes> OutLvlParamTable;

// The elements the effect library keeps.
namespace EffLibElem {
using Elem::kAutomixEffectLib;
using Elem::kBackupEfLibraryTitle;
using Elem::kBackupLCDGeneral;
using Elem::kBackupMemoryEfLibrary;
using Elem::kBackupSurroundFast;
using Elem::kEffect;
using Elem::kEQBand;
using Elem::kOperationLock;
using Elem::kSetupMachineDaw;
}  // namespace EffLibElem
