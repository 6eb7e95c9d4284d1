#include "handlers/mem_ProcessInitially.h"

#include "CElement.h"
#include "CMixerMemory.h"

namespace {

// Every element that is not kept in backed-up memory back to its defaults.
void initial_NonBackupParams(CElement** elements)
{
    CMixerMemory* root = elements[0] ? elements[0]->GetRoot() : nullptr;
    if (!root)
        return;
    for (quint32 e = 0; e < root->GetNumElements(); ++e) {
        CElement* element = root->GetElement(e);
        if (!element || !element->IsNonBackup())
            continue;
        for (quint32 p = 0; p < element->GetNumParams(); ++p) {
            const qint32 d = element->GetIndParamDefault(p);
            for (quint32 c = 0; c < element->GetNumChannels(); ++c)
                element->SetIndParam(c, p, d, kDirtyAllFlags);
        }
    }
}

} // namespace

void mem_ProcessInitially(CElement** elements)
{
    // The surround monitor, oscillator, solo, card filer, touch-sense and panel steps have nothing
    // to set up until their handlers exist.
    initial_NonBackupParams(elements);
}
