/*
 * Walks groupProcTable and gives each listed element its handler, looking elements up through the
 * root of elements[0].
 */
#include "memAPI2/handlers/mem_SetGroupProc.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/handlers/GroupProcTable.h"

void mem_SetGroupProc(void** elements)
{
  CElement* first = elements ? static_cast<CElement*>(elements[0]) : nullptr;
  if (!first)
    return;
  for (quint32 i = 0; i < groupProcTable.rowCount; ++i) {
    const GroupProcEntry& row = groupProcTable.rows[i];
    // A row whose element is not found is skipped.
    if (CElement* element = first->GetRoot()->GetElement(row.element))
      element->SetGroupProcPtr(row.handler);
  }
}
