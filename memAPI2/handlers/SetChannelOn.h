// Automix channel-on changes and the group-master records that describe them.
#pragma once
#include "MemTypes.h"

struct GroupMasterRecord {
    quint32 channelOnElement; // the channel-on element of the module kind
    quint32 dspOnElement;     // its DSP-on twin
};

extern const GroupMasterRecord GroupMasterInputChannelOn;
extern const GroupMasterRecord GroupMasterBusChannelOn;
extern const GroupMasterRecord GroupMasterAUXChannelOn;
extern const GroupMasterRecord GroupMasterMatrixChannelOn;
extern const GroupMasterRecord GroupMasterStereoChannelOn;

qint16 SetChannelOn(CElement** elements, const GroupMasterRecord* record, quint32 channel, qint32 value,
                    quint32 dirtyMask);
