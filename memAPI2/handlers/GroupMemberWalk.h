// The members of one group across the modules a write reaches: the inputs for an input group;
// the buses, then the AUX sends, then the stereo outputs for an output group (the matrix outputs
// are never walked). The written channel is skipped only in its own module.
#pragma once
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/GroupProcParam.h"
#include "memAPI2/handlers/HandlerAccess.h"

struct GroupWalkModule {
  const GroupProcParam* description;  // target element, pair element, assign switches
  quint32 channels;  // channels the walk visits
};

// The walks of the dynamics and EQ rules (data/GroupWalkData.cpp): the inputs 0-39; the buses,
// AUX sends and stereo outputs.
constexpr quint32 kOutputWalkModules = 3;
extern const GroupWalkModule DynamicsInputWalk;
extern const GroupWalkModule DynamicsOutputWalk[kOutputWalkModules];
extern const GroupWalkModule EQInputWalk;
extern const GroupWalkModule EQOutputWalk[kOutputWalkModules];

// The assign switches of one group for channels 0..63 of the channel group element, one bit
// each, read in one block where the switches are stored as bits.
struct GroupSwitches {
  quint8 bits[8] = {};
  quint32 channels = 0;  // channels held in bits; the rest are read one by one
};

inline GroupSwitches readGroupSwitches(void** elements, const GroupProcParam* d, quint32 group)
{
  GroupSwitches s;
  CElement* e = Handler::at(elements, d->channelGroup);
  const quint32 param = d->firstAssign + group;
  if (e && param < e->GetNumParams() && e->GetIndParamKind(param) == kParamBit &&
      e->GetIndParamBlock(param, sizeof s.bits, s.bits) == 0)
    s.channels = e->GetNumChannels();
  return s;
}

// For each channel ch of the module whose assign switch of group g equals 1, skipping the written
// channel when the module's pair element is the written module's: visit(target element, ch).
template <class Visit>
void forEachGroupMember(void** elements, const GroupWalkModule& module, quint32 group, quint32 writtenPair,
                        quint32 writtenChannel, Visit visit)
{
  const GroupProcParam* d = module.description;
  const bool ownModule = d->pair == writtenPair;
  const GroupSwitches switches = readGroupSwitches(elements, d, group);
  for (quint32 ch = 0; ch < module.channels; ++ch) {
    if (ownModule && ch == writtenChannel)
      continue;
    const bool member = ch < switches.channels
                            ? ((switches.bits[ch / 8] >> (ch % 8)) & 1) != 0
                            : Handler::get(elements, d->channelGroup, ch, d->firstAssign + group) == 1;
    if (member)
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
