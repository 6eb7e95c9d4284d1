/*
 * Works out where a channel's value lies in memory and maintains the play buffer, a second set of
 * arrays with the same layout as the element's values. Offsets are measured from the base
 * addresses held by the root, so they mean something only once the root has set these. Play buffer
 * access uses the same readValue and storeValue as ordinary values, and the sync methods fill the
 * buffer from the current values.
 */
#include "memAPI2/CElement.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"

namespace {

// Bytes per channel, or 0 for packed bits. Callers take 0 as the sign to address byte channel / 8
// and a bit within it.
quint32 valueWidth(quint32 kind)
{
  return kind & ~kKindSignedFlag;
}

}  // namespace

quint8* CElement::GetSceneBaseAddress()
{
  return m_root->GetElmSceneBaseAddress();
}
quint8* CElement::GetPlayBufferBaseAddress()
{
  return m_root->GetElmPlayBufferBaseAddress();
}

// The outputs are cleared first, so a refused call leaves zeros. For a bit parameter size stays 0
// and bit gives the position: channel 10 yields byte 1 of the array, bit 2.
qint16 CElement::GetIndParamAddress(quint32 channel, quint32 param, quintptr* address, quint32* size, quint8* bit)
{
  *address = 0;
  *size = 0;
  *bit = 0;
  if (badIndex(channel, param))
    return kMemOutOfRange;
  const quint32 w = valueWidth(kindOf(param));
  if (w == 0) {
    *address = quintptr(m_valueTable[param] + channel / 8);
    *bit = quint8(channel % 8);
  } else {
    *address = quintptr(m_valueTable[param] + channel * w);
    *size = w;
  }
  return 0;
}

// Refused for elements outside the scene, whose arrays have no meaningful distance from the scene
// base. With 2-byte values, channel 5 lies 10 bytes after the array's own offset.
qint16 CElement::GetIndSceneParamAddessOffset(quint32 channel, quint32 param, quint32* offset, quint32* size,
                                              quint32* bit)
{
  *offset = 0;
  *size = 0;
  *bit = 0;
  if (!m_sceneElement || badIndex(channel, param))
    return kMemOutOfRange;
  const quint32 w = valueWidth(kindOf(param));
  const quint8* at = m_valueTable[param] + (w == 0 ? channel / 8 : channel * w);
  *offset = quint32(at - GetSceneBaseAddress());
  *size = w;
  *bit = w == 0 ? channel % 8 : 0;
  return 0;
}

qint16 CElement::GetIndPlayBufferAddessOffset(quint32 channel, quint32 param, quint32* offset, quint32* size,
                                              quint32* bit)
{
  *offset = 0;
  *size = 0;
  *bit = 0;
  if (!m_hasPlayBuffer || !m_sceneElement || badIndex(channel, param))
    return kMemOutOfRange;
  const quint32 w = valueWidth(kindOf(param));
  const quint8* at = m_playBufferTable[param] + (w == 0 ? channel / 8 : channel * w);
  *offset = quint32(at - GetPlayBufferBaseAddress());
  *size = w;
  *bit = w == 0 ? channel % 8 : 0;
  return 0;
}

// Applies the limits of an ordinary write but marks nothing dirty. With a maximum of 150, a value
// of 200 is stored as 150, or refused as unchanged if 150 is already there.
qint16 CElement::SetIndPlayBuffer(quint32 channel, quint32 param, qint32 value)
{
  if (!m_hasPlayBuffer || badIndex(channel, param))
    return kMemOutOfRange;
  const quint32 kind = kindOf(param);
  // Unsigned 32-bit values skip both the limits and the test for an unchanged value.
  if (kind != kParamU32) {
    const qint32 max = GetIndParamMax(param, channel);
    const qint32 min = GetIndParamMin(param, channel);
    const qint32 current = GetIndPlayBuffer(channel, param);
    if (value > max) {
      if (current == max)
        return kMemSameParam;
      value = max;
    } else if (value < min) {
      if (current == min)
        return kMemSameParam;
      value = min;
    } else if (current == value) {
      return kMemSameParam;
    }
  }
  storeValue(m_playBufferTable[param], kind, channel, value);
  return 0;
}

// Returns the stored value without GetIndParam's range check. A refused call gives 0, which looks
// the same as a stored 0.
qint32 CElement::GetIndPlayBuffer(quint32 channel, quint32 param)
{
  if (!m_hasPlayBuffer || badIndex(channel, param))
    return 0;
  return readValue(m_playBufferTable[param], kindOf(param), channel);
}

// Copies whole arrays for all channels, so values arrive exactly as stored, without clamping.
qint16 CElement::SyncPlayBufferWithScene()
{
  if (!m_hasPlayBuffer || !m_sceneElement || m_channels == 0)
    return kMemOutOfRange;
  for (quint32 p = 0; p < m_params; ++p)
    mem_Copy(m_valueTable[p], m_playBufferTable[p], GetIndParamBlockSize(p));
  return 0;
}

// A single channel is copied value by value, because a bit parameter shares its byte with other
// channels. Refusals of unchanged values are expected here and ignored.
qint16 CElement::SyncPlayBufferWithScene(quint32 channel)
{
  if (!m_hasPlayBuffer || !m_sceneElement || channel >= m_channels)
    return kMemOutOfRange;
  for (quint32 p = 0; p < m_params; ++p)
    SetIndPlayBuffer(channel, p, GetIndParam(channel, p));
  return 0;
}
