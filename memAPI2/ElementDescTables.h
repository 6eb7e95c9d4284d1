#pragma once
// The constant tables that describe the device's parameter memory: one description record per
// element, one record per parameter value type and range, and the order in which the elements are
// built. All three are read-only; the multi-byte fields of the element descriptions are big-endian.

#include "memAPI2/MemElementNumbers.h"

#include <QtGlobal>

// Value kinds of a parameter: the low bits give the width in bytes (0 for a single bit), bit 31
// marks a signed value.
enum : quint32 {
  kParamKindBit = 0x00000000,
  kParamKindU8 = 0x00000001,
  kParamKindU16 = 0x00000002,
  kParamKindU32 = 0x00000004,
  kParamKindS8 = 0x80000001,
  kParamKindS16 = 0x80000002,
  kParamKindS32 = 0x80000004,
  kParamKindSignedFlag = 0x80000000,
};

// Sizes of the tables.
enum : quint32 {
  kNumElementDesc = Elem::kElementCount,
  kNumParamDesc = 1000,
  kElementDescDataBytes = 17656,
};

// One parameter description: value type, range and default (signed 32-bit whatever the kind).
struct ParamDesc {
  quint32 kind;
  qint32 minimum;
  qint32 maximum;
  qint32 defaultValue;
  quint16 reserved;
  quint16 nameId;
};

// Element description table: a u32 record count, then one record per element number, each
// u32 flags, u16 name id, u16 channel count, u16 group count, u16 parameter count and, per
// parameter, u16 group number and u16 index into gParamDesc. Big-endian, no padding.
extern const quint8 gElementDescData[];
extern const quint32 gElementDescDataSize;

// Parameter description table, indexed by the record index of an element's parameter.
extern const ParamDesc gParamDesc[kNumParamDesc];

// Creation order of the elements: a permutation of 0..412.
extern const quint32 (&ElemSeqTable)[kNumElementDesc];

// True for the seven kind codes the tables use.
constexpr bool IsValidParamKind(quint32 kind)
{
  switch (kind) {
  case kParamKindBit:
  case kParamKindU8:
  case kParamKindU16:
  case kParamKindU32:
  case kParamKindS8:
  case kParamKindS16:
  case kParamKindS32:
    return true;
  default:
    return false;
  }
}

// Bytes per value of a kind (0 for a bit).
constexpr quint32 ParamKindWidth(quint32 kind)
{
  return kind & ~quint32(kParamKindSignedFlag);
}
constexpr bool ParamKindIsSigned(quint32 kind)
{
  return (kind & kParamKindSignedFlag) != 0;
}
