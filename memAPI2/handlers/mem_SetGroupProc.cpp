#include "handlers/mem_SetGroupProc.h"

#include "CElement.h"
#include "CMixerMemory.h"
#include "handlers/GroupProcTable.h"

void mem_SetGroupProc(void** elements)
{
    CElement* first = elements ? static_cast<CElement*>(elements[0]) : nullptr;
    if (!first)
        return;
    for (quint32 i = 0; i < groupProcTable.rowCount; ++i) {
        const GroupProcEntry& row = groupProcTable.rows[i];
        if (CElement* element = first->GetRoot()->GetElement(row.element))
            element->SetGroupProcPtr(row.handler);
    }
}
