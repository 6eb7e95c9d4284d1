#pragma once
// Field readers for one element description record (see ElementDescTables.h for the layout).
// Every multi-byte field is big-endian; a record pointer comes from CElementDescParser.

#include <QtGlobal>

// Flags word: bit 0 dirty set 0 per (channel, group); bits 1-11 dirty sets 1-11 per
// (channel, parameter); bit 26 edit flags; bit 27 play buffer; bits 28-31 memory category.
enum : quint32 {
  kElementDescDirtySetMask = 0x00000FFF,
  kElementDescRequireMask = 0x03FFFFFF,
  kElementDescEditFlag = 0x04000000,
  kElementDescPlayBuffer = 0x08000000,
  kElementDescCategoryMask = 0xF0000000,
  kElementDescCategoryShift = 28,
};

// Memory categories (the flags word's top nibble).
enum : quint32 {
  kElementCategoryScene = 0,
  kElementCategoryInputPatch = 1,
  kElementCategoryOutputPatch = 2,
  kElementCategorySetup = 3,
  kElementCategoryBackup = 4,
  kElementCategoryNonBackup = 10,
};

// Offsets inside a record.
enum : quint32 {
  kElementDescHeaderBytes = 12,
  kElementDescParamBytes = 4,
};

inline quint32 ElementDescReadU32(const quint8* p)
{
  return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

inline quint16 ElementDescReadU16(const quint8* p)
{
  return quint16((quint32(p[0]) << 8) | quint32(p[1]));
}

inline quint32 ElementDescFlags(const quint8* desc)
{
  return ElementDescReadU32(desc);
}
inline quint16 ElementDescNameId(const quint8* desc)
{
  return ElementDescReadU16(desc + 4);
}
inline quint16 ElementDescChannels(const quint8* desc)
{
  return ElementDescReadU16(desc + 6);
}
inline quint16 ElementDescGroups(const quint8* desc)
{
  return ElementDescReadU16(desc + 8);
}
inline quint16 ElementDescParams(const quint8* desc)
{
  return ElementDescReadU16(desc + 10);
}

// Group number and gParamDesc index of parameter i (i below ElementDescParams, not checked).
inline quint16 ElementDescGroupOf(const quint8* desc, quint32 i)
{
  return ElementDescReadU16(desc + kElementDescHeaderBytes + kElementDescParamBytes * i);
}
inline quint16 ElementDescRecordOf(const quint8* desc, quint32 i)
{
  return ElementDescReadU16(desc + kElementDescHeaderBytes + kElementDescParamBytes * i + 2);
}

// Derived views of the flags word.
inline quint32 ElementDescCategory(const quint8* desc)
{
  return ElementDescFlags(desc) >> kElementDescCategoryShift;
}
inline quint32 ElementDescRequire(const quint8* desc)
{
  return ElementDescFlags(desc) & kElementDescRequireMask;
}
inline bool ElementDescHasEditFlags(const quint8* desc)
{
  return (ElementDescFlags(desc) & kElementDescEditFlag) != 0;
}
inline bool ElementDescHasPlayBuffer(const quint8* desc)
{
  return (ElementDescFlags(desc) & kElementDescPlayBuffer) != 0;
}

// Bytes one record takes in the table: header plus one (group, index) pair per parameter.
inline quint32 ElementDescRecordBytes(const quint8* desc)
{
  return kElementDescHeaderBytes + kElementDescParamBytes * ElementDescParams(desc);
}
