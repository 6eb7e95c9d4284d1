#include "handlers/mem_ResetAllFaderGroupInput.h"

#include "handlers/GroupAssign.h"

void mem_ResetAllFaderGroupInput(void** elements, quint32 flags)
{
    CElement* group = GroupAssign::elementOf(elements, MemElem::kInputGroup);
    if (!group)
        return;
    for (quint32 c = 0; c < group->GetNumChannels(); ++c)
        GroupAssign::copyFaderToGroupLevel(elements, MemElem::kInputFader, MemElem::kInputGroup,
                                           MemParam::kInGroupLevel, c, flags);
}
