/*
 * Works out in advance where each parameter's value array lies inside the image of its memory
 * category. The constructor first walks the elements by number to size the flat per-parameter
 * tables, then walks them in creation order to hand out offsets, because an offset depends on
 * everything built earlier in the same category. The lookups find a parameter through m_firstParam
 * and answer 0 or kNoOffset unless the constructor reached its last step.
 */
#include "memAPI2/ElementDescLayout.h"

#include "memAPI2/CElementDescParser.h"
#include "memAPI2/ElementDesc.h"

CElementImageLayout::CElementImageLayout(const quint8* descData, const ParamDesc* params, quint32 numParams,
                                         const quint32* order, quint32 orderCount)
{
  if (!descData || !params || !order)
    return;
  const CElementDescParser parser(descData);
  const quint32 count = parser.GetNumElementDesc();
  if (orderCount != count)
    return;

  m_firstParam.assign(count, 0);
  m_numParams.assign(count, 0);
  m_channels.assign(count, 0);
  quint32 total = 0;
  for (quint32 n = 0; n < count; ++n) {
    const quint8* desc = parser.GetIndElementDescPtr(n);
    // Parameters of all elements share one flat table: if elements 0 and 1 have 3 and 2
    // parameters, element 2 starts at index 5.
    m_firstParam[n] = total;
    m_numParams[n] = ElementDescParams(desc);
    m_channels[n] = ElementDescChannels(desc);
    total += m_numParams[n];
  }
  m_kinds.assign(total, 0);
  m_offsets.assign(total, kNoOffset);

  std::vector<bool> seen(count, false);
  for (quint32 i = 0; i < orderCount; ++i) {
    const quint32 n = order[i];
    // With the counts already equal, rejecting repeats and numbers out of range also proves that
    // no element is left out.
    if (n >= count || seen[n])
      return;
    seen[n] = true;
    const quint8* desc = parser.GetIndElementDescPtr(n);
    const quint32 category = ElementDescCategory(desc);
    // Each category keeps its own byte count, and elements of different categories may alternate
    // in the order. The category is a top nibble, 0 to 15, so it fits the array.
    quint32 used = m_categoryBytes[category];
    for (quint32 p = 0; p < m_numParams[n]; ++p) {
      const quint32 record = ElementDescRecordOf(desc, p);
      if (record >= numParams || !IsValidParamKind(params[record].kind))
        return;
      const quint32 kind = params[record].kind;
      // With 3 bytes used, a u16 array over 5 channels starts at 4 and leaves 14 used.
      used = ElementValueArrayAlign(kind, used);
      m_kinds[m_firstParam[n] + p] = kind;
      m_offsets[m_firstParam[n] + p] = used;
      used += ElementValueArrayBytes(kind, m_channels[n]);
    }
    m_categoryBytes[category] = used;
  }
  m_valid = true;
}

CElementImageLayout CElementImageLayout::Standard()
{
  return CElementImageLayout(gElementDescData, gParamDesc, kNumParamDesc, ElemSeqTable, kNumElementDesc);
}

quint32 CElementImageLayout::CategoryBytes(quint32 category) const
{
  if (!m_valid || category >= kNumElementCategories)
    return 0;
  return m_categoryBytes[category];
}

quint32 CElementImageLayout::ParamOffset(quint32 element, quint32 param) const
{
  if (!m_valid || element >= m_numParams.size() || param >= m_numParams[element])
    return kNoOffset;
  return m_offsets[m_firstParam[element] + param];
}

quint32 CElementImageLayout::ValueOffset(quint32 element, quint32 param, quint32 channel) const
{
  const quint32 base = ParamOffset(element, param);
  // The base is tested first, so m_channels is indexed only with an element that ParamOffset
  // accepted.
  if (base == kNoOffset || channel >= m_channels[element])
    return kNoOffset;
  const quint32 width = ParamKindWidth(m_kinds[m_firstParam[element] + param]);
  // Channel 10 of a bit array is in byte base + 1; channel 10 of a u16 array starts at base + 20.
  return width == 0 ? base + channel / 8 : base + width * channel;
}
