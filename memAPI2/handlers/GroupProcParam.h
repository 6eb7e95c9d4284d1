// The constant description of one group kind of one module, as every group rule works from it.
#pragma once
#include "memAPI2/handlers/GroupMasterRecords.h"

struct GroupProcParam {
  quint16 target;  // the element the group acts on
  quint16 pair;  // the module's pair switch element
  quint16 groups;  // number of groups
  quint16 sceneGroup;  // holds the enable switches (channel 0)
  quint16 firstEnable;  // enable of group g = firstEnable + g
  quint16 channelGroup;  // holds the assign switches
  quint16 firstAssign;  // assign switch of group g = firstAssign + g
  quint16 levelParam;  // reference fader level (fader groups; 0 otherwise)
  const GroupMasterChannelClass* master;  // null for EQ and dynamics groups
};

extern const GroupProcParam GroupParamInFader;
extern const GroupProcParam GroupParamInMute;
extern const GroupProcParam GroupParamInDynamics;
extern const GroupProcParam GroupParamInEQ;
extern const GroupProcParam GroupParamBusFader;
extern const GroupProcParam GroupParamBusMute;
extern const GroupProcParam GroupParamBusDynamics;
extern const GroupProcParam GroupParamBusEQ;
extern const GroupProcParam GroupParamAUXFader;
extern const GroupProcParam GroupParamAUXMute;
extern const GroupProcParam GroupParamAUXDynamics;
extern const GroupProcParam GroupParamAUXEQ;
extern const GroupProcParam GroupParamMatrixFader;
extern const GroupProcParam GroupParamMatrixMute;
extern const GroupProcParam GroupParamMatrixDynamics;
extern const GroupProcParam GroupParamMatrixEQ;
extern const GroupProcParam GroupParamStereoFader;
extern const GroupProcParam GroupParamStereoMute;
extern const GroupProcParam GroupParamStereoDynamics;
extern const GroupProcParam GroupParamStereoEQ;

// All twenty, by module (input, bus, AUX, matrix, stereo) and kind (fader, mute, dynamics, EQ).
extern const GroupProcParam* const GroupProcParamTable[];
extern const quint32 kGroupProcParamCount;  // rows of GroupProcParamTable
