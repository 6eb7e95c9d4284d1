/*
 * Sets four pan parameters on two channels to opposite ends of their range.
 */
#include "memAPI2/handlers/setDefault_StereoToMatrixPan.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"

void setDefault_StereoToMatrixPan(CElement** elements)
{
  CMixerMemory* root = elements[0] ? elements[0]->GetRoot() : nullptr;
  CElement* pan = root ? root->GetElement(MemElem::kStereoToMatrixPan) : nullptr;
  if (!pan)
    return;
  // The limits are asked for per parameter, so differing ranges still end at their own extremes.
  for (quint32 p = 0; p < 4; ++p) {
    pan->SetIndParam(0, p, pan->GetIndParamMin(p), kDirtyAllFlags);
    pan->SetIndParam(1, p, pan->GetIndParamMax(p), kDirtyAllFlags);
  }
}
