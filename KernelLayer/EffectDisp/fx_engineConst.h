// Element and parameter numbers the effect display engine reads and writes.
#pragma once
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemTypes.h"

#include <QtGlobal>

// The elements by the engine's short names.
namespace FxElem {
constexpr quint32 kEffect = Elem::kEffect;
constexpr quint32 kKeySelect = Elem::kBackupKeySelect;  // parameter 10: joystick control of the 5.1 reverb
constexpr quint32 kEfLibrary = Elem::kBackupMemoryEfLibrary;  // parameter 2: the effect library's edit flag
constexpr quint32 kCurrentFs = Elem::kBackupCurrentFs;
constexpr quint32 kBackupEffect = Elem::kBackupEffect;
constexpr quint32 kKnobLine = Elem::kBackupEffectKnobLine;
constexpr quint32 kSurroundFast = Elem::kBackupSurroundFast;  // parameter 0: nonzero while comparing
constexpr quint32 kOperationLock = Elem::kOperationLock;  // parameter 4: 3 while the device is locked
constexpr quint32 kAddOnEnable = Elem::kEffectAddOnEnable;
}  // namespace FxElem

constexpr qint32 kFxLocked = 3;
constexpr quint16 kFxSyncRecord = 39;
// The last effect unit.
constexpr int kFxLastUnit = EffectUnit::kLast;
// The longest freeze sample position at the base rates and at the high rates.
constexpr qint32 kFxFreezeLow = 131000;
constexpr qint32 kFxFreezeHigh = 262000;

// A write failed when the element answered anything but 0, -4 (same value or refused) and -10
// (locked by the automix).
constexpr bool fxWriteFailed(qint32 r)
{
  return r != 0 && r != -4 && r != -10;
}
