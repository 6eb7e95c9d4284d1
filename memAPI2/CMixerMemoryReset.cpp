/*
 * Brings the whole parameter memory to its power-on state: the value regions are zeroed, each
 * element's parameter defaults are written over them, and then the settings that depart from those
 * defaults are applied. The order matters, because the later steps overwrite values that the sweep
 * over all elements has just written. Three member flags are switched before the element writes
 * begin and get their running values back only once the last step is done.
 */
#include "memAPI2/CMixerMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/MixerObjectHooks.h"
#include "memAPI2/handlers/mem_SetDefault.h"
#include "memAPI2/handlers/setDefault_RemoteTarget.h"
#include "memAPI2/handlers/setDefault_StereoToMatrixPan.h"

namespace {

// Regions whose values the power-on reset clears: the value images, the scene index table and
// the libraries' user entries.
constexpr int kClearedRegions[] = {0, 1, 2, 3, 4, 5, 7};

}  // namespace

void CMixerMemory::PowerOnReset()
{
  // With no element table the reset does nothing at all: regions and flags stay as they are.
  if (!m_elements)
    return;
  // Lowered before the first region is cleared and raised last, so it is 0 during every step in
  // between.
  m_libCallbackEnable = 0;
  for (int r : kClearedRegions)
    mem_Clear(m_regionData[r], m_regionSize[r]);
  mem_ResetStoredScenes(this);

  m_groupPairEnable = 0;
  m_initializing = 1;
  writeAllDefaults();
  // Has to come after writeAllDefaults, which would put pair and pan back to their defaults.
  pairLastInputChannels();
  setDefault_StereoToMatrixPan(m_elements);
  setDefault_RemoteTarget(m_elements);
  mem_ClearAllLibraries(this);
  resetLibraryStateElements();
  mem_RecallInitialEffect(this);
  mem_SetDefault(m_elements);

  m_initializing = 0;
  m_groupPairEnable = 1;
  m_libCallbackEnable = 1;
}

void CMixerMemory::writeAllDefaults()
{
  for (quint32 e = 0; e < m_elementSlots; ++e) {
    CElement* element = m_elements[e];
    // Slots may be empty, so the sweep skips null entries instead of stopping at them.
    if (!element)
      continue;
    const quint32 channels = element->GetNumChannels();
    const quint32 params = element->GetNumParams();
    for (quint32 p = 0; p < params; ++p) {
      // The default belongs to the parameter, not to a channel, so one read serves all its
      // channels.
      const qint32 d = element->GetIndParamDefault(p);
      for (quint32 c = 0; c < channels; ++c)
        element->SetIndParam(c, p, d, kDirtyAllFlags);
    }
  }
}

void CMixerMemory::pairLastInputChannels()
{
  CElement* pair = GetElement(MemElem::kInputPair);
  CElement* pan = GetElement(MemElem::kInputChannelPan);
  // Runs over channels 32 to 39, the inputs past CH32.
  for (quint32 c = ConsoleChannel::kLastNumberedInput + 1; c <= ConsoleChannel::kLastInput; ++c) {
    using Param::kInputChannelPan::kChannelPan;
    if (pair)
      pair->SetIndParam(c, Param::kInputPair::kPair, 1, kDirtyAllFlags);
    // Neighbours get opposite ends of the pan range: channel 32 is even and takes the minimum,
    // channel 33 is odd and takes the maximum.
    if (pan)
      pan->SetIndParam(c, kChannelPan, (c & 1) ? pan->GetIndParamMax(kChannelPan) : pan->GetIndParamMin(kChannelPan),
                       kDirtyAllFlags);
  }
}

void CMixerMemory::resetLibraryStateElements()
{
  // Every library state element has the scene memory state's layout: now, last, ...
  using Param::kBackupMemoryScene::kMemSceneLast;
  using Param::kBackupMemoryScene::kMemSceneNow;
  // Relies on these elements having consecutive numbers, 265 to 275.
  for (quint32 e = MemElem::kBackupMemoryScene; e <= MemElem::kBackupMemoryMonLibrary; ++e) {
    CElement* element = GetElement(e);
    if (!element)
      continue;
    for (quint32 c = 0; c < element->GetNumChannels(); ++c) {
      element->SetIndParam(c, kMemSceneNow, element->GetIndParamDefault(kMemSceneNow), kDirtyAllFlags);
      element->SetIndParam(c, kMemSceneLast, element->GetIndParamDefault(kMemSceneLast), kDirtyAllFlags);
    }
  }
}
