#include "handlers/setDefault_RemoteTarget.h"

#include "CElement.h"
#include "CMixerMemory.h"
#include "MemElementNumbers.h"

void setDefault_RemoteTarget(CElement** elements)
{
    CMixerMemory* root = elements[0] ? elements[0]->GetRoot() : nullptr;
    if (CElement* remote = root ? root->GetElement(MemElem::kRemote) : nullptr)
        remote->SetIndParam(0, 72, 2, kDirtyAllFlags);
}
