/*
 * Keeps one edit flag per channel and parameter, packed channel by channel: with 5 parameters,
 * channel 2 and parameter 3 use bit 13, which is bit 5 of byte 1.
 */
#include "memAPI2/CElement.h"

qint16 CElement::SetIndEditFlag(quint32 channel, quint32 param, quint8 on)
{
  if (badIndex(channel, param))
    return kMemOutOfRange;
  if (!m_hasEditFlags)
    return 0;
  const quint32 bit = m_params * channel + param;
  if (on)
    m_editFlags[bit / 8] |= quint8(1u << (bit % 8));
  else
    m_editFlags[bit / 8] &= quint8(~(1u << (bit % 8)));
  return 0;
}

quint8 CElement::GetIndEditFlag(quint32 channel, quint32 param)
{
  // A bad index reads as set, an element without flags as clear.
  if (badIndex(channel, param))
    return 1;
  if (!m_hasEditFlags)
    return 0;
  const quint32 bit = m_params * channel + param;
  return (m_editFlags[bit / 8] >> (bit % 8)) & 1;
}
