// Group-master records of the channel-on and master-mute functions and of their solo counterparts:
// on switch, effective state and master assign locations (element, parameter), channel offset of
// the effective state, master record, setter; and per master function its enable and switch
// locations, its channel records, assign function and master setter.
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/GroupMasterRecords.h"
#include "memAPI2/handlers/GroupMasterSetters.h"

using namespace Elem;

// clang-format off
const GroupMasterChannelClass GroupMasterInputChannelOn = {kInputChannelOn, 0, kInputChannelDSPOn, 0, kInputGroup, 26, 0, &GroupMasterInMasterMute, SetChannelOn};
// The four output modules differ only in their elements. Each keeps its master assign at parameter
// 18 of its own group element and points to the same output mute master.
const GroupMasterChannelClass GroupMasterBusChannelOn = {kBusChannelOn, 0, kBusChannelDSPOn, 0, kBusOutGroup, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterAUXChannelOn = {kAUXChannelOn, 0, kAUXChannelDSPOn, 0, kAUXOutGroup, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterMatrixChannelOn = {kMatrixChannelOn, 0, kMatrixChannelDSPOn, 0, kMatrixOutGroup, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
const GroupMasterChannelClass GroupMasterStereoChannelOn = {kStereoChannelOn, 0, kStereoChannelDSPOn, 0, kStereoOutGroup, 18, 0, &GroupMasterOutMasterMute, SetChannelOn};
// clang-format on

namespace {
// The records form a ring: a channel record points to its master, the master to one of these
// tables, and the table back to the channel records. Only addresses are taken, so a record may be
// named before its definition, provided it is declared.
const GroupMasterChannelClass* const ChObjTblInChannelOn[1] = {&GroupMasterInputChannelOn};
// The length must agree with the count of 4 in GroupMasterOutMasterMute, as the pointer stored
// there carries no size.
const GroupMasterChannelClass* const ChObjTblOutChannelOn[4] = {
    &GroupMasterBusChannelOn, &GroupMasterAUXChannelOn, &GroupMasterMatrixChannelOn, &GroupMasterStereoChannelOn};
const GroupMasterChannelClass* const ChObjTblInSolo[1] = {&GroupMasterInputSolo};
const GroupMasterChannelClass* const ChObjTblOutSolo[4] = {&GroupMasterBusSolo, &GroupMasterAUXSolo,
                                                           &GroupMasterMatrixSolo, &GroupMasterStereoSolo};
}  // namespace

// clang-format off
const GroupMasterMasterClass GroupMasterInMasterMute = {kSceneInputGroup, 26, kInMuteGrpMaster, 0, 1, ChObjTblInChannelOn,
                                                        AssignToGroupMasterMute, SetMasterMute};
// Enable parameter 18 equals the assign parameter in the four output channel records; the input
// side uses 26 in both places. Change them together.
const GroupMasterMasterClass GroupMasterOutMasterMute = {kSceneOutputGroup, 18, kOutMuteGrpMaster, 0, 4, ChObjTblOutChannelOn,
                                                         AssignToGroupMasterMute, SetMasterMute};

// Unlike the channel-on records, the switch and the effective state share one element here, at
// parameters 0 and 2.
const GroupMasterChannelClass GroupMasterInputSolo = {kSetupSoloChOn, 0, kSetupSoloChOn, 2, kInputGroup, 25, 0, &GroupMasterInGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterBusSolo = {kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kBusOutGroup, 17, 0, &GroupMasterOutGrpSolo, SetChannelSolo};
// Output solos share kSetupSoloMasterOn, so the offset moves AUX past the buses: the effective
// state of AUX channel 3 is at channel 3 + 8 = 11.
const GroupMasterChannelClass GroupMasterAUXSolo = {kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kAUXOutGroup, 17, 8, &GroupMasterOutGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterMatrixSolo = {kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kMatrixOutGroup, 17, 16, &GroupMasterOutGrpSolo, SetChannelSolo};
const GroupMasterChannelClass GroupMasterStereoSolo = {kSetupSoloMasterOn, 0, kSetupSoloMasterOn, 2, kStereoOutGroup, 17, 16, &GroupMasterOutGrpSolo, SetChannelSolo};

// Solo masters assign through the fader function, not the mute one, and both enable and assign sit
// at parameter 25.
const GroupMasterMasterClass GroupMasterInGrpSolo = {kSceneInputGroup, 25, kSetupGroupSoloChOn, 0, 1, ChObjTblInSolo,
                                                     AssignToGroupMasterFader, SetGroupSolo};
// Parameter 17 pairs with the assign parameter of the four output solo records, and the count of 4
// with ChObjTblOutSolo.
const GroupMasterMasterClass GroupMasterOutGrpSolo = {kSceneOutputGroup, 17, kSetupGroupSoloMasterOn, 0, 4, ChObjTblOutSolo,
                                                      AssignToGroupMasterFader, SetGroupSolo};
// clang-format on
