/*
 * Tracks which values have changed, in several bit sets per element. Bit k of a mask names set k:
 * set 0 keeps one bit per channel and group, the others one per channel and parameter.
 * m_dirtySummary holds one bit per set, so GetElementDirty() need not scan; code that changes the
 * sets has to keep it in step.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/ElementDesc.h"

quint32 CElement::bitCount(int set) const
{
  return set == 0 ? m_channels * m_groups : m_channels * m_params;
}

quint32 CElement::setBytes(int set) const
{
  return set == 0 ? m_groupSetBytes : m_paramSetBytes;
}

bool CElement::dirtyBitOf(int set, quint32 channel, quint32 param, quint32* bit) const
{
  if (set != 0) {
    *bit = m_params * channel + param;
    return true;
  }
  // With 3 groups, channel 2 and group 1 give bit 7. The bit number is written even for kNoGroup,
  // so callers must test the return value before using it.
  const quint16 group = m_groupOfParam[param];
  *bit = m_groups * channel + group;
  return group != kNoGroup;
}

qint16 CElement::SetIndParamDirtyCore(quint32 channel, quint32 param, quint32 mask)
{
  if (badIndex(channel, param))
    return kMemOutOfRange;
  MarkDirty(channel, param, mask);
  return 0;
}

bool CElement::paramDirtyCallGoesOn(quint32 channel, quint32 param, quint32 mask, qint16* result) const
{
  *result = mask == 0 || badIndex(channel, param) ? qint16(kMemOutOfRange) : qint16(0);
  return *result == 0 && (mask & m_flagRequire);
}

bool CElement::keepsNamedSet(quint32 mask, int set) const
{
  return (mask & (1u << set)) && m_dirty[set];
}

qint16 CElement::SetIndParamDirty(quint32 channel, quint32 param, quint32 mask)
{
  qint16 result = 0;
  if (!paramDirtyCallGoesOn(channel, param, mask, &result))
    return result;
  // Outside a recall, a parameter locked by automix loses flag bit 1, so a mask of 6 goes on as 4.
  // SetIndParamDirtyAmx() leaves the mask whole.
  if (!GetRecalling() && IsLockedByAutomix(channel, param))
    mask &= ~2u;
  return SetIndParamDirtyCore(channel, param, mask);
}

qint16 CElement::SetIndParamDirtyAmx(quint32 channel, quint32 param, quint32 mask)
{
  qint16 result = 0;
  if (!paramDirtyCallGoesOn(channel, param, mask, &result))
    return result;
  return SetIndParamDirtyCore(channel, param, mask);
}

qint16 CElement::SetAllParamDirty(quint32 mask)
{
  if (mask == 0)
    return kMemOutOfRange;
  if (!(mask & m_flagRequire))
    return 0;
  SetElementDirty(mask);
  return 0;
}

void CElement::SetElementDirty(quint32 mask)
{
  if (m_channels == 0)
    return;
  for (int k = 0; k < kNumDirtySets; ++k) {
    if (!keepsNamedSet(mask, k))
      continue;
    const quint32 bytes = setBytes(k);
    const quint32 bits = bitCount(k);
    for (quint32 i = 0; i < bytes; ++i)
      m_dirty[k][i] = 0xFF;
    // Unused bits of the last byte must stay 0, since clearDirtyBit() looks for nonzero bytes: 36
    // bits fill 5 bytes, the last with 0x0F.
    if (bits % 8 && bytes)
      m_dirty[k][bytes - 1] = quint8((1u << (bits % 8)) - 1);
    m_dirtySummary |= 1u << k;
  }
}

void CElement::clearDirtyBit(int set, quint32 bit)
{
  m_dirty[set][bit / 8] &= quint8(~(1u << (bit % 8)));
  // The summary bit may go only once the whole set is empty.
  const quint32 bytes = setBytes(set);
  for (quint32 i = 0; i < bytes; ++i)
    if (m_dirty[set][i])
      return;
  m_dirtySummary &= ~(1u << set);
}

quint8 CElement::GetIndParamDirty(quint32 channel, quint32 param, quint32 mask, quint8 clear)
{
  if (mask == 0 || badIndex(channel, param) || !(mask & m_flagRequire))
    return 0;
  for (int k = 0; k < kNumDirtySets; ++k) {
    if (!keepsNamedSet(mask, k))
      continue;
    // Only the lowest named set that exists is looked at.
    quint32 bit = 0;
    if (!dirtyBitOf(k, channel, param, &bit) || !(m_dirty[k][bit / 8] & (1u << (bit % 8))))
      return 0;
    // In set 0 this clears the bit for the parameter's whole group on that channel.
    if (clear)
      clearDirtyBit(k, bit);
    return 1;
  }
  return 0;
}

qint16 CElement::ResetIndParamDirty(quint32 channel, quint32 param, quint32 mask)
{
  qint16 result = 0;
  if (!paramDirtyCallGoesOn(channel, param, mask, &result))
    return result;
  // Unlike GetIndParamDirty(), this goes through every named set, not just the lowest.
  for (int k = 0; k < kNumDirtySets; ++k) {
    if (!keepsNamedSet(mask, k))
      continue;
    quint32 bit = 0;
    if (dirtyBitOf(k, channel, param, &bit))
      clearDirtyBit(k, bit);
  }
  return 0;
}

qint16 CElement::ResetAllParamDirty(quint32 mask)
{
  if (mask == 0 || m_channels == 0)
    return kMemOutOfRange;
  if (!(mask & m_flagRequire))
    return 0;
  for (int k = 0; k < kNumDirtySets; ++k) {
    if (!keepsNamedSet(mask, k))
      continue;
    const quint32 bytes = setBytes(k);
    for (quint32 i = 0; i < bytes; ++i)
      m_dirty[k][i] = 0;
    m_dirtySummary &= ~(1u << k);
  }
  return 0;
}

quint8 CElement::GetElementDirty(quint32 mask)
{
  if (m_channels == 0)
    return 0;
  for (int k = 0; k < kNumDirtySets; ++k) {
    // The lowest named set that exists decides; higher ones in the mask are not consulted.
    if (keepsNamedSet(mask, k))
      return (m_dirtySummary & (1u << k)) ? 1 : 0;
  }
  return 0;
}
