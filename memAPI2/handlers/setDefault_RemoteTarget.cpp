/*
 * Writes the value 2 to channel 0 of the remote element, found through the first element's root;
 * without either, nothing happens.
 */
#include "memAPI2/handlers/setDefault_RemoteTarget.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

void setDefault_RemoteTarget(CElement** elements)
{
  CMixerMemory* root = elements[0] ? elements[0]->GetRoot() : nullptr;
  if (CElement* remote = root ? root->GetElement(MemElem::kRemote) : nullptr)
    remote->SetIndParam(0, Param::kRemote::kRemoteTarget, 2, kDirtyAllFlags);
}
