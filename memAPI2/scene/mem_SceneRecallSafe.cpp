/*
 * Decides which parameter values a scene recall or a global paste may deliver, by looking them up
 * in a selection described by a TargetSelectParam. Recall asks whether a value is protected and
 * inverts the answer; paste asks whether it is selected and passes the answer on.
 */
#include "memAPI2/scene/mem_SceneRecallSafe.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/scene/SceneParamClasses.h"

namespace {
using Elem::kSetupPreference;
constexpr quint32 kPreferenceGlobalRecallSafe = 43;
}  // namespace

quint8 mem_SceneRecallSafe(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32, quint32 flags)
{
  if (!elements)
    return 1;
  CElement* preference = elements[kSetupPreference];
  // Channel 43 is read only when the element has at least 44 channels; otherwise the scene's own
  // selection applies.
  const bool global = preference && kPreferenceGlobalRecallSafe < preference->GetNumChannels() &&
                      preference->GetIndParam(kPreferenceGlobalRecallSafe, Param::kSetupPreference::kPreference) != 0;
  const TargetSelectParam* d = global ? &globalRecallSafeTargetSelectPrm : &sceneRecallSafeTargetSelectPrm;
  CElement* mode = elements[d->modeElement];
  // The scene and the global recall-safe switches have the same layout.
  if (!mode || mode->GetIndParam(0, Param::kSceneRecallSafeEnable::kRecallSafeEnable) == 0)
    return 1;  // recall safe off
  return IndParamIsSefed(elements, d, element, param, channel, flags) ? 0 : 1;
}

quint8 mem_GlobalPasteFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32, quint32)
{
  // Without elements nothing is pasted, whereas a recall without elements lets the value through.
  return elements ? IndParamIsSelected(elements, &globalCopyPasteTargetSelectParam, element, param, channel) : 0;
}

quint8 mem_CheckPasteSettingValidity(CElement** elements)
{
  return elements ? SomeSceneParamIsSelected(elements, &globalCopyPasteTargetSelectParam) : 0;
}
