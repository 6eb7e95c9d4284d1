// The members of one group across the modules a write reaches: the inputs for an input group;
// the buses, then the AUX sends, then the stereo outputs for an output group (the matrix outputs
// are never walked). The written channel is skipped only in its own module.
#pragma once
#include "handlers/ConsoleElements.h"
#include "handlers/GroupProcParam.h"
#include "handlers/HandlerAccess.h"

struct GroupWalkModule {
    const GroupProcParam* description; // target element, pair element, assign switches
    quint32 channels;                  // channels the walk visits
};

// The walks of the dynamics and EQ rules (data/GroupWalkData.cpp): the inputs 0-39; the buses,
// AUX sends and stereo outputs.
constexpr quint32 kOutputWalkModules = 3;
extern const GroupWalkModule DynamicsInputWalk;
extern const GroupWalkModule DynamicsOutputWalk[kOutputWalkModules];
extern const GroupWalkModule EQInputWalk;
extern const GroupWalkModule EQOutputWalk[kOutputWalkModules];

// For each channel ch of the module whose assign switch of group g equals 1, skipping the written
// channel when the module's pair element is the written module's: visit(target element, ch).
template <class Visit>
void forEachGroupMember(void** elements, const GroupWalkModule& module, quint32 group, quint32 writtenPair,
                        quint32 writtenChannel, Visit visit)
{
    const GroupProcParam* d = module.description;
    const bool ownModule = d->pair == writtenPair;
    for (quint32 ch = 0; ch < module.channels; ++ch) {
        if (ownModule && ch == writtenChannel)
            continue;
        if (Handler::get(elements, d->channelGroup, ch, d->firstAssign + group) == 1)
            visit(quint32(d->target), ch);
    }
}

template <class Visit>
void forEachGroupMember(void** elements, const GroupWalkModule* modules, quint32 count, quint32 group,
                        quint32 writtenPair, quint32 writtenChannel, Visit visit)
{
    for (quint32 i = 0; i < count; ++i)
        forEachGroupMember(elements, modules[i], group, writtenPair, writtenChannel, visit);
}
