/*
 * Most of these functions are constants or empty bodies; the last two compute their answer, one
 * from the bit table and one from the solo setup element.
 */
#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"

// This program has no console surface: the hooks answer with fixed values.

qint32 mem_LcdPopupCancel()
{
  return 0;
}
void mem_ComSetRemoteTerminal() {}
void mem_ComSetModeToHost() {}
void mem_ComSetPortStatus() {}
quint8 mem_AmxIsOnRec(CElement**)
{
  return 0;
}
quint8 mem_AmxIsRunning(CElement**)
{
  return 0;
}

qint16 mem_GetTouchParam(quint8, quint32*, quint32*, quint32*)
{
  // The three pointed-to numbers are left unwritten, so a caller must not read them after this
  // result.
  return kMemNotAvailable;
}

quint32 mem_GetNumLCDCursor(quint32)
{
  return 32000;
}
quint32 mem_GetLCDInitCursor(quint32)
{
  return 0;
}
quint8 mem_LimitHighFsFormat(quint32, quint32, qint32)
{
  return 1;
}

quint32 mem_GetBitPattern(quint32 n)
{
  // The bound keeps the index inside the 32 patterns; 32 and above give 0.
  return n <= 31 ? mem_BitPattern[n] : 0;
}

quint8 mem_FaderSoloReleaseEnable(CElement** elements)
{
  CElement* solo = elements[MemElem::kSetupSolo];
  // The table pointer itself must not be null; only the entry is checked.
  if (!solo)
    return 0;
  // Needs the release setting on while the solo status is 0; either one alone gives 0.
  return (solo->GetIndParam(0, Param::kSetupSolo::kSoloFaderRelease) == 1 &&
          solo->GetIndParam(0, Param::kSetupSolo::kSoloStatus) == 0)
             ? 1
             : 0;
}
