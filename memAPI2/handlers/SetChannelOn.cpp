#include "handlers/SetChannelOn.h"

#include "CElement.h"

qint16 SetChannelOn(CElement** elements, const GroupMasterRecord* record, quint32 channel, qint32 value,
                    quint32 dirtyMask)
{
    CElement* first = elements[0];
    if (!first || !record)
        return kMemOutOfRange;
    // The channel-on switch and its DSP-on twin follow the automix; the mute group masters have
    // no derived state in this program.
    const qint16 r = first->SetRelatedParam(record->channelOnElement, channel, 0, value, dirtyMask);
    first->SetRelatedParam(record->dspOnElement, channel, 0, value, dirtyMask);
    return r;
}
