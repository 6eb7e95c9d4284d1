/*
 * Keeps two values per channel in step: the switch the user operates and the effective state
 * derived from it and the channel's group master. The switch setters write the switch first and go
 * on to the state only when that write returns kMemNoError. The master setters then walk their
 * channel records and rewrite the state of the channels assigned to that master. A mute master
 * forces the state to 0, while a solo master passes its own value on.
 */
#include "memAPI2/handlers/GroupMasterSetters.h"

#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"

using namespace Handler;

namespace {

qint32 onSwitch(void** elements, const GroupMasterChannelClass* r, quint32 channel)
{
  return get(elements, r->onElement, channel, r->onParam);
}

qint32 masterAssign(void** elements, const GroupMasterChannelClass* r, quint32 channel)
{
  return get(elements, r->assignElement, channel, r->assignParam);
}

qint32 masterSwitch(void** elements, const GroupMasterMasterClass* m, quint32 number)
{
  return get(elements, m->switchElement, number, m->switchParam);
}

bool masterEnabled(void** elements, const GroupMasterMasterClass* m)
{
  return get(elements, m->enableElement, 0, m->enableParam) == 1;
}

void setState(void** elements, const GroupMasterChannelClass* r, quint32 index, qint32 value, quint32 mask)
{
  related(elements, r->stateElement, index, r->stateParam, value, mask);
}

}  // namespace

void SetChannelOn(void** elements, const GroupMasterChannelClass* r, quint32 channel, qint32 value, quint32 mask)
{
  if (!r || related(elements, r->onElement, channel, r->onParam, value, mask) != kMemNoError)
    return;
  // The assignment is tested for 0 before 1 is taken off, because 0 - 1 would become the largest
  // quint32. A value of 3 means master 2.
  const qint32 assign = masterAssign(elements, r, channel);
  // While the master mutes, only the switch changes. SetMasterMute reads that switch when the mute
  // ends, so the new setting then takes effect.
  if (assign == 0 || masterSwitch(elements, r->master, quint32(assign - 1)) == 0)
    setState(elements, r, channel, value, mask);
}

void SetMasterMute(void** elements, const GroupMasterMasterClass* m, quint32 number, qint32 value, quint32 mask)
{
  if (!m || related(elements, m->switchElement, number, m->switchParam, value, mask) != kMemNoError)
    return;
  for (quint32 k = 0; k < m->channelRecordCount; ++k) {
    const GroupMasterChannelClass* r = m->channelRecords[k];
    // A missing element counts 0 channels, so its record is passed over.
    const quint32 channels = channelsOf(elements, r->onElement);
    for (quint32 ch = 0; ch < channels; ++ch)
      if (masterAssign(elements, r, ch) == qint32(number + 1))
        setState(elements, r, ch, value != 0 ? 0 : onSwitch(elements, r, ch), mask);
  }
}

void AssignToGroupMasterMute(void** elements, const GroupMasterMasterClass* m, const GroupMasterChannelClass* r,
                             quint8 enabled, quint32 channel, quint32 group, quint32 mask)
{
  bool muted = false;
  // With the master enable off, a request to join clears the assignment, just as leaving does.
  if (enabled && masterEnabled(elements, m)) {
    related(elements, r->assignElement, channel, r->assignParam, qint32(group + 1), mask);
    muted = masterSwitch(elements, m, group) == 1;
  } else {
    related(elements, r->assignElement, channel, r->assignParam, 0, mask);
  }
  // Both paths write the state, so a channel that leaves a muted group gets its own on switch
  // back.
  setState(elements, r, channel, muted ? 0 : onSwitch(elements, r, channel), mask);
}

void AssignToGroupMasterFader(void** elements, const GroupMasterMasterClass* m, const GroupMasterChannelClass* r,
                              quint8 enabled, quint32 channel, quint32 group, quint32 mask)
{
  const quint32 index = channel + r->channelOffset;
  qint32 assign = 0;
  qint32 state = onSwitch(elements, r, index);
  if (enabled && masterEnabled(elements, m)) {
    assign = qint32(group + 1);
    // Either switch is enough: a channel with its own solo at 1 stays at 1 when it joins a group
    // whose solo is 0.
    state = (masterSwitch(elements, m, group) == 1 || state == 1) ? 1 : 0;
  }
  related(elements, r->assignElement, channel, r->assignParam, assign, mask);
  setState(elements, r, index, state, mask);
}

void SetChannelSolo(void** elements, const GroupMasterChannelClass* r, quint32 channel, qint32 value, quint32 mask)
{
  // No master is consulted here; the state takes the value directly.
  if (r && related(elements, r->onElement, channel, r->onParam, value, mask) == kMemNoError)
    setState(elements, r, channel, value, mask);
}

void SetGroupSolo(void** elements, const GroupMasterMasterClass* m, quint32 number, qint32 value, quint32 mask)
{
  if (!m || related(elements, m->switchElement, number, m->switchParam, value, mask) != kMemNoError)
    return;
  for (quint32 k = 0; k < m->channelRecordCount; ++k) {
    const GroupMasterChannelClass* r = m->channelRecords[k];
    const quint32 channels = channelsOf(elements, r->stateElement);
    for (quint32 i = 0; i < channels; ++i)
      if (masterAssign(elements, r, i) == qint32(number + 1))
        setState(elements, r, i + r->channelOffset, value, mask);
  }
}

void RemoveGroupMasterAssign(void** elements, quint32 channel, quint32 param, quint32, quint32)
{
  // No layer value of this console names a group master: the entry is read and left alone.
  (void)get(elements, ConsoleElem::kUserAssignableLayer, channel, param);
}
