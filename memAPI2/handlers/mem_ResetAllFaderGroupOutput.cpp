#include "handlers/mem_ResetAllFaderGroupOutput.h"

#include "handlers/GroupAssign.h"

void mem_ResetAllFaderGroupOutput(void** elements, quint32 flags)
{
    for (const GroupAssign::OutputModule& m : GroupAssign::kOutputModules) {
        CElement* group = GroupAssign::elementOf(elements, m.group);
        if (!group)
            continue;
        for (quint32 c = 0; c < group->GetNumChannels(); ++c)
            GroupAssign::copyFaderToGroupLevel(elements, m.fader, m.group, MemParam::kOutGroupLevel, c, flags);
    }
}
