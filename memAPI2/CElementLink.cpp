/*
 * Brings a channel's EQ or compressor settings in line with its link group. LinkCopy() checks the
 * request and picks the search: input channels are searched directly, output channels by
 * linkCopyOutput() across all four output kinds. The first other member found is the source for
 * linkCopyFrom(); if there is none, nothing is changed and the result is 0.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelStripElements.h"

namespace {

// Element numbers belonging to one kind of output; the group element holds the membership
// parameters.
struct OutputKind {
  quint32 eq;
  quint32 comp;
  quint32 group;
};

// Output channels are numbered buses first, then AUX, matrix and stereo outputs.
constexpr OutputKind kOutputKinds[4] = {
    {MemElem::kBusEQ, MemElem::kBusComp, MemElem::kBusOutGroup},
    {MemElem::kAUXEQ, MemElem::kAUXComp, MemElem::kAUXOutGroup},
    {MemElem::kMatrixEQ, MemElem::kMatrixComp, MemElem::kMatrixOutGroup},
    {MemElem::kStereoEQ, MemElem::kStereoComp, MemElem::kStereoOutGroup},
};

}  // namespace

qint16 CElement::linkCopyFrom(CElement* member, quint32 memberChannel, quint32 channel, quint32 params, quint32 mask)
{
  for (quint32 p = 0; p < params; ++p) {
    // This element receives the values and member supplies them. The extra mask is marked only for
    // a value that SetIndParam() accepted, and one refused value does not stop the rest.
    const qint32 v = member->GetIndParam(memberChannel, p);
    const qint16 r = SetIndParam(channel, p, v, kDirtyAllFlags);
    if (r == 0 && mask != 0)
      SetIndParamDirty(channel, p, mask);
  }
  return 0;
}

qint16 CElement::linkCopyOutput(quint32 channel, quint32 group, bool eq, quint32 mask)
{
  int ownKind = -1;
  for (int k = 0; k < 4; ++k)
    if (m_number == (eq ? kOutputKinds[k].eq : kOutputKinds[k].comp))
      ownKind = k;
  quint32 counts[4];
  for (int k = 0; k < 4; ++k) {
    CElement* e = elementAt(kOutputKinds[k].eq);
    counts[k] = e ? e->GetNumChannels() : 0;
  }
  // Turns the channel into its position in the common numbering, so that it can be skipped as its
  // own source: with 8 buses, AUX channel 2 is position 10.
  quint32 s = channel;
  for (int k = 0; k < ownKind; ++k)
    s += counts[k];
  const quint32 total = counts[0] + counts[1] + counts[2] + counts[3];
  // Each link group has its own membership parameter: group 2 is parameter 14 for EQ and 10 for
  // the compressor.
  const quint32 membership = (eq ? 12 : 8) + group;
  for (quint32 i = 0; i < total; ++i) {
    if (i == s)
      continue;
    // Converts the position back to a kind and channel. With counts 8, 8, 8 and 2, position 17
    // becomes kind 2, channel 1. As i stays below the total, the loop ends within the four kinds.
    int kind = 0;
    quint32 c = i;
    while (c >= counts[kind]) {
      c -= counts[kind];
      ++kind;
    }
    CElement* groupElement = elementAt(kOutputKinds[kind].group);
    if (!groupElement || groupElement->GetIndParam(c, membership) == 0)
      continue;
    CElement* member = elementAt(eq ? kOutputKinds[kind].eq : kOutputKinds[kind].comp);
    if (!member)
      continue;
    return linkCopyFrom(member, c, channel, eq ? Param::kInputEQ::kCount : Param::kInputComp::kCount, mask);
  }
  return 0;
}

qint16 CElement::LinkCopy(quint32 element, quint32 channel, quint32 group, quint32 mask)
{
  using namespace MemElem;
  if (group > 3)
    return kMemOutOfRange;
  CElement* target = elementAt(element);
  if (!target)
    return kMemOutOfRange;
  CElement* inputGroup = elementAt(kInputGroup);
  switch (element) {
  case kInputComp:
  case kInputEQ: {
    if (!inputGroup)
      return 0;
    const bool eq = element == kInputEQ;
    const quint32 count = eq ? inputGroup->GetNumChannels() : target->GetNumChannels();
    // Input membership parameters start at 20 for EQ and 16 for the compressor.
    const quint32 membership = (eq ? 20 : 16) + group;
    for (quint32 c = 0; c < count; ++c) {
      if (c == channel || inputGroup->GetIndParam(c, membership) == 0)
        continue;
      return target->linkCopyFrom(target, c, channel, eq ? Param::kInputEQ::kCount : Param::kInputComp::kCount, mask);
    }
    return 0;
  }
  case kBusComp:
  case kAUXComp:
  case kMatrixComp:
  case kStereoComp:
    return target->linkCopyOutput(channel, group, false, mask);
  case kBusEQ:
  case kAUXEQ:
  case kMatrixEQ:
  case kStereoEQ:
    return target->linkCopyOutput(channel, group, true, mask);
  default:
    return kMemOutOfRange;
  }
}
