#include "handlers/mem_SetGroupProc.h"

#include "CElement.h"
#include "CMixerMemory.h"
#include "handlers/GroupProcTable.h"

void mem_SetGroupProc(void** elements)
{
    for (quint32 i = 0; i < groupProcTable.rowCount; ++i) {
        const GroupProcRow& row = groupProcTable.rows[i];
        CElement* first = static_cast<CElement*>(elements[0]);
        CElement* element = first ? first->GetRoot()->GetElement(row.element) : nullptr;
        if (element)
            element->SetGroupProcPtr(row.handler);
    }
}
