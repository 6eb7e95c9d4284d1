#include "handlers/mem_SetDefault.h"

#include "CElement.h"
#include "CMixerMemory.h"
#include "MemElementNumbers.h"
#include "handlers/setDefault_RemoteTarget.h"

void mem_SetDefault(CElement** elements)
{
    // The preference, port-name, user-define, encoder, remote, cursor and MIDI defaults are the
    // parameters' own defaults until their setters are written.
    setDefault_RemoteTarget(elements);
    CMixerMemory* root = elements[0] ? elements[0]->GetRoot() : nullptr;
    CElement* scene = root ? root->GetElement(MemElem::kBackupMemoryScene) : nullptr;
    if (scene && scene->GetNumChannels() > 0 && scene->GetNumParams() > MemParam::kMemSceneEditFlag)
        scene->SetIndParamCore(0, MemParam::kMemSceneEditFlag, 0);
}
