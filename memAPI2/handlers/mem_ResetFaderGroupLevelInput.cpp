#include "handlers/mem_ResetFaderGroupLevelInput.h"

#include "handlers/GroupAssign.h"

void mem_ResetFaderGroupLevelInput(void** elements, quint32 group, quint32 flags)
{
    CElement* groupElement = GroupAssign::elementOf(elements, MemElem::kInputGroup);
    if (!groupElement || group >= GroupAssign::kInputFaderGroups)
        return;
    for (quint32 c = 0; c < groupElement->GetNumChannels(); ++c)
        if (groupElement->GetIndParam(c, group) != 0)
            GroupAssign::copyFaderToGroupLevel(elements, MemElem::kInputFader, MemElem::kInputGroup,
                                               MemParam::kInGroupLevel, c, flags);
}
