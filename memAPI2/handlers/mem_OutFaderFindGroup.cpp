/*
 * Maps the fader element to its output module, then returns the lowest-numbered group that is both
 * assigned and enabled. Disabled groups are passed over, unlike in the input lookup: groups 1 and
 * 3 with only 3 enabled yield 3.
 */
#include "handlers/mem_OutFaderFindGroup.h"

#include "handlers/GroupAssign.h"

qint32 mem_OutFaderFindGroup(void** elements, quint32 faderElement, quint32 channel)
{
    const GroupAssign::OutputModule* module = nullptr;
    for (const GroupAssign::OutputModule& m : GroupAssign::kOutputModules)
        if (m.fader == faderElement)
            module = &m;
    if (!module)
        return -1;
    CElement* group = GroupAssign::elementOf(elements, module->group);
    CElement* enable = GroupAssign::elementOf(elements, MemElem::kSceneOutputGroup);
    if (!group || !enable || channel >= group->GetNumChannels())
        return -1;
    for (quint32 g = 0; g < GroupAssign::kOutputFaderGroups; ++g)
        if (group->GetIndParam(channel, g) != 0 && enable->GetIndParam(0, g) == 1)
            return qint32(g);
    return -1;
}
