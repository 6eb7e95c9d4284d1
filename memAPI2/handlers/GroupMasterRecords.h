// Group-master records: how a group master sees one module's channels (on switch or solo switch,
// effective state, master assign) and how one group-master function reaches its channels.
#pragma once
#include "memAPI2/MemTypes.h"

struct GroupMasterMasterClass {
  struct GroupMasterChannelClass;

  typedef void (*AssignFunction)(void** elements, const GroupMasterMasterClass* master,
                                 const GroupMasterChannelClass* channelRecord, quint8 enabled, quint32 channel,
                                 quint32 group, quint32 mask);
  typedef void (*MasterSetter)(void** elements, const GroupMasterMasterClass* master, quint32 number, qint32 value,
                               quint32 mask);
  typedef void (*ChannelSetter)(void** elements, const GroupMasterChannelClass* channelRecord, quint32 channel,
                                qint32 value, quint32 mask);

  struct GroupMasterChannelClass {
    quint16 onElement, onParam;  // the switch the user operates
    quint16 stateElement, stateParam;  // the effective state
    quint16 assignElement, assignParam;  // master number + 1, 0 for none
    quint32 channelOffset;  // added to the channel for the effective state (solo)
    const GroupMasterMasterClass* master;
    ChannelSetter setter;
  };

  quint16 enableElement, enableParam;  // master enable, channel 0
  quint16 switchElement, switchParam;  // master switch, channel = master number
  quint32 channelRecordCount;
  const GroupMasterChannelClass* const* channelRecords;
  AssignFunction assign;
  MasterSetter setter;
};

using GroupMasterChannelClass = GroupMasterMasterClass::GroupMasterChannelClass;

extern const GroupMasterChannelClass GroupMasterInputChannelOn;
extern const GroupMasterChannelClass GroupMasterBusChannelOn;
extern const GroupMasterChannelClass GroupMasterAUXChannelOn;
extern const GroupMasterChannelClass GroupMasterMatrixChannelOn;
extern const GroupMasterChannelClass GroupMasterStereoChannelOn;
extern const GroupMasterMasterClass GroupMasterInMasterMute;
extern const GroupMasterMasterClass GroupMasterOutMasterMute;

extern const GroupMasterChannelClass GroupMasterInputSolo;
extern const GroupMasterChannelClass GroupMasterBusSolo;
extern const GroupMasterChannelClass GroupMasterAUXSolo;
extern const GroupMasterChannelClass GroupMasterMatrixSolo;
extern const GroupMasterChannelClass GroupMasterStereoSolo;
extern const GroupMasterMasterClass GroupMasterInGrpSolo;
extern const GroupMasterMasterClass GroupMasterOutGrpSolo;
