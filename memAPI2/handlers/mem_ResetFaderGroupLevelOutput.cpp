#include "handlers/mem_ResetFaderGroupLevelOutput.h"

#include "handlers/GroupAssign.h"

void mem_ResetFaderGroupLevelOutput(void** elements, quint32 group, quint32 flags)
{
    if (group >= GroupAssign::kOutputFaderGroups)
        return;
    for (const GroupAssign::OutputModule& m : GroupAssign::kOutputModules) {
        CElement* groupElement = GroupAssign::elementOf(elements, m.group);
        if (!groupElement)
            continue;
        for (quint32 c = 0; c < groupElement->GetNumChannels(); ++c)
            if (groupElement->GetIndParam(c, group) != 0)
                GroupAssign::copyFaderToGroupLevel(elements, m.fader, m.group, MemParam::kOutGroupLevel, c, flags);
    }
}
