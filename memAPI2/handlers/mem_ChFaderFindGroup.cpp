/*
 * Picks the group by the channel's lowest-numbered assignment, then tests that group's enable
 * switch: a channel in groups 2 and 5 with only 5 enabled yields -1, not 5.
 */
#include "handlers/mem_ChFaderFindGroup.h"

#include "handlers/GroupAssign.h"

qint32 mem_ChFaderFindGroup(void** elements, quint32 channel)
{
    CElement* group = GroupAssign::elementOf(elements, MemElem::kInputGroup);
    CElement* enable = GroupAssign::elementOf(elements, MemElem::kSceneInputGroup);
    if (!group || !enable || channel >= group->GetNumChannels())
        return -1;
    for (quint32 g = 0; g < GroupAssign::kInputFaderGroups; ++g) {
        if (group->GetIndParam(channel, g) == 0)
            continue;
        // The first assigned group decides.
        return enable->GetIndParam(0, g) == 1 ? qint32(g) : -1;
    }
    return -1;
}
