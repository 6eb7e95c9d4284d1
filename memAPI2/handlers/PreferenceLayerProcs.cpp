#include "memAPI2/handlers/PreferenceLayerProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/GroupMasterSetters.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/SetupRuleTables.h"
#include "memAPI2/library/LibraryKinds.h"
#include "memAPI2/scene/CSceneMemory.h"

using namespace Handler;

namespace {

using Elem::kGlobalPasteEnable;
using Elem::kMirt816;
using Elem::kSetupPreference;
using Elem::kSetupRemoteFunc;
using Elem::kUserAssignableLayer;

using Param::kSetupPreference::kPreference;

using Param::kGlobalPasteEnable::kGlobalPasteDstMax;
using Param::kGlobalPasteEnable::kGlobalPasteDstMin;
using Param::kGlobalPasteEnable::kGlobalPasteIndMode;
using Param::kGlobalPasteEnable::kGlobalPasteMode;
using Param::kMirt816::kMirt816Port;
using Param::kSetupMachineControl::kMachineInTimeHour;
using Param::kSetupMachineControl::kMachineOutTimeFrame;
using Param::kSetupMirt816::kSetupMirt816Port;

// Preferences with a rule.
enum : quint32 {
  kPrefSceneShadow = 17,
  kPrefPasteAsLibrary = 23,
  kPrefPasteFirstClass = 24,
  kPrefPasteLastClass = 30,
};

constexpr quint32 kLayerPositions = 16;
constexpr qint32 kShadowFreePercent = 50;  // the free share of the scene store a shadow copy needs
constexpr qint32 kGlobalPasteMaxSpan = 9;  // the last destination scene lies at most 9 after the first

bool pasteClassOn(void** elements, quint32 except)
{
  for (quint32 n = kPrefPasteFirstClass; n <= kPrefPasteLastClass; ++n) {
    if (n != except && get(elements, kSetupPreference, n, kPreference) == 1)
      return true;
  }
  return false;
}

void setPreference(void** elements, quint32 n, qint32 v, quint32 mask)
{
  related(elements, kSetupPreference, n, kPreference, v, mask);
}

CSceneMemory* sceneMemory(void** elements)
{
  CLibraryBase** libraries = first(elements)->GetLibrary();
  return libraries ? dynamic_cast<CSceneMemory*>(libraries[kLibScene]) : nullptr;
}

// Switching the shadow copy on copies every stored scene to its shadow; without room for it, or
// when a copy fails, the preference stays off and no half-made shadow is kept.
void sceneShadowOn(void** elements, ElementParams* params)
{
  CSceneMemory* scenes = sceneMemory(elements);
  if (!scenes || scenes->FreeMemRatio() < kShadowFreePercent) {
    *params->value = 0;
    return;
  }
  if (scenes->CopySceneShadow(0) != kMemNoError) {
    scenes->FreeShadow();
    *params->value = 0;
  }
}

bool layerValueRefused(qint32 v)
{
  for (const ValueRange& r : UserLayerRefusedTable) {
    if (v >= r.low && v <= r.high)
      return true;
  }
  return false;
}

}  // namespace

quint8 PreferenceProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 n = *params->channel;
  if (*params->value == 0) {
    if (n == kPrefPasteAsLibrary)
      return 0;  // switched off only by switching on one of the parameter classes
    if (!pasteClassOn(elements, n))
      setPreference(elements, kPrefPasteAsLibrary, 1, mask);
    if (n == kPrefSceneShadow) {
      if (CSceneMemory* scenes = sceneMemory(elements))
        scenes->FreeShadow();
    }
    return 1;
  }
  if (n == kPrefPasteAsLibrary) {
    for (quint32 c = kPrefPasteFirstClass; c <= kPrefPasteLastClass; ++c)
      setPreference(elements, c, 0, mask);
  } else if (n >= kPrefPasteFirstClass && n <= kPrefPasteLastClass) {
    setPreference(elements, kPrefPasteAsLibrary, 0, mask);
  } else if (n == kPrefSceneShadow) {
    sceneShadowOn(elements, params);
  }
  return 1;
}

quint8 UserAssignableLayerProc(void** elements, ElementParams* params, quint32 mask)
{
  const qint32 v = *params->value;
  if (layerValueRefused(v))
    return 0;
  const quint32 layer = *params->channel;
  const quint32 position = *params->param;
  if (v != 0) {
    for (quint32 i = 0; i < kLayerPositions; ++i) {
      if (i != position && get(elements, kUserAssignableLayer, layer, i) == v) {
        related(elements, kUserAssignableLayer, layer, i, 0, mask);  // one position per channel
        break;
      }
    }
  }
  RemoveGroupMasterAssign(elements, layer, position, mask, 1);  // looks at the value held before
  return 1;
}

// The in and out times change only through the machine-control time routines.
quint8 SetupMachineControlProc(void**, ElementParams* params, quint32)
{
  return (*params->param >= kMachineInTimeHour && *params->param <= kMachineOutTimeFrame) ? 0 : 1;
}

quint8 SetRemoteTerminalProc(void** elements, ElementParams* params, quint32 mask)
{
  related(elements, kSetupRemoteFunc, *params->channel, *params->param, *params->value, mask);
  mem_ComSetRemoteTerminal();
  return 1;
}

quint8 SetupMirt816Proc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param == kSetupMirt816Port)
    related(elements, kMirt816, *params->channel, kMirt816Port, *params->value, mask);
  return 1;
}

// The destination range of the global paste stays ordered and at most ten scenes wide; the paste
// mode and the choice of parameter classes exclude each other.
quint8 GlobalPasteProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  const qint32 v = *params->value;
  switch (*params->param) {
  case kGlobalPasteIndMode:
    related(elements, kGlobalPasteEnable, channel, kGlobalPasteMode, v == 0 ? 1 : 0, mask);
    return 1;
  case kGlobalPasteMode:
    if (v == 0)
      return get(elements, kGlobalPasteEnable, channel, kGlobalPasteIndMode) == 0 ? 0 : 1;
    related(elements, kGlobalPasteEnable, channel, kGlobalPasteIndMode, 0, mask);
    return 1;
  case kGlobalPasteDstMin: {
    const qint32 max = get(elements, kGlobalPasteEnable, channel, kGlobalPasteDstMax);
    if (max < v)
      related(elements, kGlobalPasteEnable, channel, kGlobalPasteDstMax, v, mask);
    else if (max - v > kGlobalPasteMaxSpan)
      related(elements, kGlobalPasteEnable, channel, kGlobalPasteDstMax, v + kGlobalPasteMaxSpan, mask);
    return 1;
  }
  case kGlobalPasteDstMax: {
    const qint32 min = get(elements, kGlobalPasteEnable, channel, kGlobalPasteDstMin);
    if (v < min)
      related(elements, kGlobalPasteEnable, channel, kGlobalPasteDstMin, v, mask);
    else if (v - min > kGlobalPasteMaxSpan)
      related(elements, kGlobalPasteEnable, channel, kGlobalPasteDstMin, v - kGlobalPasteMaxSpan, mask);
    return 1;
  }
  default:
    return 1;
  }
}
