#pragma once
// Byte layout of the elements' value images. Every element takes one value array per parameter
// from the region of its memory category, one after another in the order the elements are built:
// u16/s16 arrays start at an even offset, u32/s32 arrays at a multiple of 4, byte and bit arrays
// where the last one ended; a bit array takes ceil(channels / 8) bytes, an empty array none.
// The walk is the same one the mixer memory's allocator performs, so it tells in advance where
// each value lands and how large each category's image is.

#include "memAPI2/ElementDescTables.h"

#include <QtGlobal>

#include <vector>

// Number of memory categories (the flags word's top nibble).
inline constexpr quint32 kNumElementCategories = 16;

// Bytes of one parameter's value array over the given channels.
constexpr quint32 ElementValueArrayBytes(quint32 kind, quint32 channels)
{
  const quint32 width = ParamKindWidth(kind);
  return width == 0 ? (channels + 7) / 8 : width * channels;
}

// The offset an array of the given kind starts at when the region has used `used` bytes.
constexpr quint32 ElementValueArrayAlign(quint32 kind, quint32 used)
{
  switch (ParamKindWidth(kind)) {
  case 2:
    return (used + 1) & ~quint32(1);
  case 4:
    return (used + 3) & ~quint32(3);
  default:
    return used;
  }
}

class CElementImageLayout {
public:
  enum : quint32 { kNoOffset = 0xFFFFFFFF };

  // Lays out the elements of the description table `descData` (with parameter records
  // `params`) in the given order. An order that names an element twice or not at all, a record
  // index outside the parameter table or an unknown kind leaves the layout invalid.
  CElementImageLayout(const quint8* descData, const ParamDesc* params, quint32 numParams, const quint32* order,
                      quint32 orderCount);

  // The layout of the system's own tables in its creation order.
  static CElementImageLayout Standard();

  bool IsValid() const { return m_valid; }

  // Bytes the category's image takes (0 for a category without elements).
  quint32 CategoryBytes(quint32 category) const;

  // Offset of parameter `param`'s value array of `element` inside its category's image,
  // kNoOffset for a bad element or parameter.
  quint32 ParamOffset(quint32 element, quint32 param) const;

  // Offset of channel `channel`'s value (for a bit parameter: of the byte holding it).
  quint32 ValueOffset(quint32 element, quint32 param, quint32 channel) const;

private:
  bool m_valid = false;
  quint32 m_categoryBytes[kNumElementCategories] = {};
  std::vector<quint32> m_firstParam;  // per element: index of its parameter 0 in m_offsets
  std::vector<quint32> m_numParams;  // per element
  std::vector<quint32> m_channels;  // per element
  std::vector<quint32> m_kinds;  // per parameter of every element
  std::vector<quint32> m_offsets;  // per parameter of every element
};
