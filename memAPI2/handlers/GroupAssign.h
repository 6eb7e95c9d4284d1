// Where fader-group assignments and enables live, shared by the group helpers.
// Input channels: kInputGroup parameters 0-7 assign fader groups 0-7, parameter 24 is the group
// level; kSceneInputGroup parameters 0-7 enable them. Output channels: the kind's group element
// parameters 0-3 assign fader groups 0-3, parameter 16 is the group level; kSceneOutputGroup
// parameters 0-3 enable them.
#pragma once
#include "CElement.h"
#include "CMixerMemory.h"
#include "MemElementNumbers.h"

namespace GroupAssign {

constexpr quint32 kInputFaderGroups = 8;
constexpr quint32 kOutputFaderGroups = 4;

struct OutputModule {
    quint32 fader;
    quint32 group;
};

// In reset order: buses, AUX, matrix, stereo.
constexpr OutputModule kOutputModules[4] = {
    {MemElem::kBusFader, MemElem::kBusOutGroup},
    {MemElem::kAUXFader, MemElem::kAUXOutGroup},
    {MemElem::kMatrixFader, MemElem::kMatrixOutGroup},
    {MemElem::kStereoFader, MemElem::kStereoOutGroup},
};

inline CElement* elementOf(void** elements, quint32 number)
{
    CElement* first = static_cast<CElement*>(elements[0]);
    return first ? first->GetRoot()->GetElement(number) : nullptr;
}

// Group level := fader parameter 0 for one channel, as a linked write.
inline void copyFaderToGroupLevel(void** elements, quint32 fader, quint32 group, quint32 level, quint32 channel,
                                  quint32 flags)
{
    CElement* first = static_cast<CElement*>(elements[0]);
    CElement* faderElement = elementOf(elements, fader);
    if (!first || !faderElement)
        return;
    first->SetRelatedParam(group, channel, level, faderElement->GetIndParam(channel, 0), flags);
}

} // namespace GroupAssign
