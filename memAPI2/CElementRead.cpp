/*
 * Reads parameter values out of an element's byte arrays. An array holds one parameter for all
 * channels, with multi-byte values in big-endian order. readValue decodes one channel, and
 * GetIndParam adds index, range and mode checks to it. GetIndParamBlock and GetParamsInGroup go
 * through GetIndParam and so hand out checked values, apart from bit blocks, which are copied as
 * stored. CopyIndParamBlock moves stored bytes between elements without decoding them.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"

#include <QtEndian>

// Does no index check: the caller must keep channel inside the element, or the read runs past the
// array.
qint32 CElement::readValue(const quint8* array, quint32 kind, quint32 channel)
{
  switch (kind) {
  case kParamBit:
    // Eight channels share a byte, lowest bit first: channel 10 is bit 2 of byte 1.
    return (array[channel / 8] >> (channel % 8)) & 1;
  case kParamU8:
    return array[channel];
  case kParamS8:
    return qint8(array[channel]);
  case kParamU16:
    return qFromBigEndian<quint16>(array + 2 * channel);
  case kParamS16:
    return qint16(qFromBigEndian<quint16>(array + 2 * channel));
  case kParamU32:
  case kParamS32:
    // An unsigned value above 0x7FFFFFFF comes back negative here, so it can't be compared with
    // signed limits.
    return qint32(qFromBigEndian<quint32>(array + 4 * channel));
  default:  // no other kind occurs; stored like a byte
    return array[channel];
  }
}

// The gain limits follow the limit type stored for the same channel. GetIndParam checks that type
// against the descriptor's limits and not through this method, so the two don't recurse.
qint32 CElement::GetIndParamMin(quint32 param, quint32 channel)
{
  if (m_number == MemElem::kGEQ && param >= Param::kGEQ::kGEQGain1 && param <= Param::kGEQ::kGEQGain31) {
    // During a recall the window is -240 to 150, which spans the windows of all limit types, so a
    // gain isn't cut by the type that happens to be in memory.
    if (GetRecalling())
      return -240;
    switch (GetIndParam(channel, Param::kGEQ::kGEQLimitType)) {
    case 1:
      return -120;
    case 2:
      return -60;
    case 3:
      return -240;
    default:
      return -150;
    }
  }
  return GetIndParamMin(param);
}

qint32 CElement::GetIndParamMax(quint32 param, quint32 channel)
{
  if (m_number == MemElem::kGEQ && param >= Param::kGEQ::kGEQGain1 && param <= Param::kGEQ::kGEQGain31) {
    if (GetRecalling())
      return 150;
    switch (GetIndParam(channel, Param::kGEQ::kGEQLimitType)) {
    case 1:
      return 120;
    case 2:
      return 60;
    // Together with the minimum of -240, type 3 allows cuts but no boost.
    case 3:
      return 0;
    default:
      return 150;
    }
  }
  return GetIndParamMax(param);
}

// Takes channel before param, the reverse of GetIndParamMin and GetIndParamMax. A bad channel
// yields the parameter's default, a bad parameter 0; neither is reported as an error.
qint32 CElement::GetIndParam(quint32 channel, quint32 param)
{
  if (channel >= m_channels)
    return GetIndParamDefault(param);
  if (param >= m_params)
    return 0;
  // This one cell reads as 0 while the touch sense mask is 1, whatever is stored in it.
  if (m_number == MemElem::kSetupPreference && channel == 42 && param == Param::kSetupPreference::kPreference) {
    CElement* touch = elementAt(MemElem::kTouchSenseSel);
    if (touch && touch->GetIndParam(0, Param::kTouchSenseSel::kTouchSenseSelMask) == 1)
      return 0;
  }
  const ParamDesc& d = paramDesc(param);
  const qint32 v = readValue(GetCurrentParamPtr(param), d.kind, channel);
  // While initializing, the stored value is returned even if out of range. A substituted default
  // would make checkRange take the writing of that same default for no change and refuse it.
  if (d.kind == kParamU32 || m_root->GetInitializing())
    return v;
  // The default only replaces the returned value; memory keeps what it held.
  if (v < d.minimum || v > d.maximum)
    return d.defaultValue;
  return v;
}

// Fills the buffer for all channels or, if it is too small, leaves it untouched. The result has
// the same byte layout as the element's own array.
qint16 CElement::GetIndParamBlock(quint32 param, quint32 size, quint8* buffer)
{
  if (param >= m_params || m_channels == 0)
    return kMemOutOfRange;
  const quint32 needed = GetIndParamBlockSize(param);
  if (needed > size)
    return kMemBufferTooSmall;
  const quint32 kind = kindOf(param);
  if (kind == kParamBit) {
    mem_Copy(GetCurrentParamPtr(param), buffer, needed);
    return 0;
  }
  // Without the signed flag the kind is the width in bytes, so signed and unsigned values share a
  // case.
  const quint32 width = kind & ~kKindSignedFlag;
  for (quint32 c = 0; c < m_channels; ++c) {
    const qint32 v = GetIndParam(c, param);
    switch (width) {
    case 1:
      buffer[c] = quint8(v);
      break;
    case 2:
      qToBigEndian<quint16>(quint16(v), buffer + 2 * c);
      break;
    default:
      qToBigEndian<quint32>(quint32(v), buffer + 4 * c);
      break;
    }
  }
  return 0;
}

// Channel count and kind must match because the byte count is taken from the source alone. No
// limits are applied and nothing is marked dirty.
qint16 CElement::CopyIndParamBlock(quint32 srcElement, quint32 srcParam, quint32 dstElement, quint32 dstParam)
{
  CElement* src = elementAt(srcElement);
  CElement* dst = elementAt(dstElement);
  if (!src || !dst || src->m_channels == 0 || srcParam >= src->m_params || dstParam >= dst->m_params ||
      src->m_channels != dst->m_channels || src->kindOf(srcParam) != dst->kindOf(dstParam))
    return kMemNotAvailable;
  mem_Copy(src->GetCurrentParamPtr(srcParam), dst->GetCurrentParamPtr(dstParam), src->GetIndParamBlockSize(srcParam));
  return 0;
}

// values needs room for m_maxParamsInGroup + 1 entries: values[0] receives the count and the
// values follow, so a group of three fills values[0] to values[3]. *first is written only if the
// group has a parameter.
qint16 CElement::GetParamsInGroup(quint32 group, quint32 channel, quint32* first, qint32* values)
{
  if (group >= m_groups) {
    for (quint32 i = 0; i <= m_maxParamsInGroup; ++i)
      values[i] = 0;
    return kMemOutOfRange;
  }
  qint32 n = 0;
  for (quint32 p = 0; p < m_params; ++p) {
    if (GetIndParamGroup(p) != group)
      continue;
    if (n == 0)
      *first = p;
    values[++n] = GetIndParam(channel, p);
  }
  values[0] = n;
  return 0;
}
