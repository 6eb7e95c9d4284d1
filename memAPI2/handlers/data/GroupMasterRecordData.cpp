// Group-master records of the channel-on and master-mute functions and of their solo counterparts:
// on switch, effective state and master assign locations (element, parameter), channel offset of
// the effective state, master record, setter; and per master function its enable and switch
// locations, its channel records, assign function and master setter.
#include "memAPI2/handlers/GroupMasterRecords.h"
#include "memAPI2/handlers/GroupMasterSetters.h"

const GroupMasterChannelClass GroupMasterInputChannelOn = {25, 0, 345, 0, 37, 26, 0, &GroupMasterInMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterBusChannelOn = {40, 0, 346, 0, 50, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterAUXChannelOn = {53, 0, 347, 0, 63, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterMatrixChannelOn = {66, 0, 348, 0, 73, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterStereoChannelOn = {76, 0, 349, 0, 85, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};

namespace {
const GroupMasterChannelClass* const ChObjTblInChannelOn[1] = {&GroupMasterInputChannelOn};
const GroupMasterChannelClass* const ChObjTblOutChannelOn[4] = {
    &GroupMasterBusChannelOn, &GroupMasterAUXChannelOn, &GroupMasterMatrixChannelOn, &GroupMasterStereoChannelOn};
const GroupMasterChannelClass* const ChObjTblInSolo[1] = {&GroupMasterInputSolo};
const GroupMasterChannelClass* const ChObjTblOutSolo[4] = {&GroupMasterBusSolo, &GroupMasterAUXSolo,
                                                            &GroupMasterMatrixSolo, &GroupMasterStereoSolo};
} // namespace

const GroupMasterMasterClass GroupMasterInMasterMute = {20, 26, 92, 0, 1, ChObjTblInChannelOn,
                                                        AssignToGroupMasterMute, SetMasterMute};
const GroupMasterMasterClass GroupMasterOutMasterMute = {21, 18, 94, 0, 4, ChObjTblOutChannelOn,
                                                         AssignToGroupMasterMute, SetMasterMute};

const GroupMasterChannelClass GroupMasterInputSolo = {173, 0, 173, 2, 37, 25, 0, &GroupMasterInGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterBusSolo = {174, 0, 174, 2, 50, 17, 0, &GroupMasterOutGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterAUXSolo = {174, 0, 174, 2, 63, 17, 8, &GroupMasterOutGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterMatrixSolo = {174, 0, 174, 2, 73, 17, 16, &GroupMasterOutGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterStereoSolo = {174, 0, 174, 2, 85, 17, 16, &GroupMasterOutGrpSolo, SetChannelSolo};

const GroupMasterMasterClass GroupMasterInGrpSolo = {20, 25, 246, 0, 1, ChObjTblInSolo,
                                                     AssignToGroupMasterFader, SetGroupSolo};
const GroupMasterMasterClass GroupMasterOutGrpSolo = {21, 17, 247, 0, 4, ChObjTblOutSolo,
                                                      AssignToGroupMasterFader, SetGroupSolo};
