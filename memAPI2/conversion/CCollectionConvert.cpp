// Rebuilding a stored record of an older data version in the current layout, field by field:
// fields whose storage changed pass through the converters of the version's conversion suite.

#include "memAPI2/collections/CCollectionBase.h"

#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

// Searches the version's suite for the old kind and converter of one parameter. Without a match
// both outputs stay 0 and null, and ConvertData then reads the field in its current kind.
qint16 CCollectionBase::GetConvertInfo(quint16 element, quint16 param, quint16 version, quint32* kind,
                                       ConvertProc* converter)
{
  *kind = 0;
  *converter = nullptr;
  if (!verTable || version > lastVersion)
    return kMemNotAvailable;
  const ConvSuit* suit = verTable[version].conversion;
  if (!suit || suit->numEntries == 0)
    return kMemNotAvailable;
  for (quint32 i = 0; i < suit->numEntries; ++i) {
    const ConvParam& entry = suit->entries[i];
    if (entry.element == element && entry.param == param) {
      *kind = entry.kind;
      *converter = entry.converter;
      return kMemNoError;
    }
  }
  return kMemNotAvailable;
}

// Walks the old layout row by row and parameter by parameter, with src and srcBits tracking the
// source position and GetIndParamOffset giving each destination position. An old field moves src
// on even when it isn't kept, since later fields are found only by that running count.
qint16 CCollectionBase::ConvertData(const quint8* source, quint32 sourceSize, quint8* destination,
                                    quint32 destinationSize, quint16 r)
{
  if (!source || sourceSize < kRecordHeaderBytes)
    return kMemWrongDataSize;
  const quint16 v = RecordVersion(source);
  const ElementTable* oldTable = TableOfVersion(v);
  if (!oldTable)
    return kMemWrongVersion;
  // The source is read by its own layout: it must hold all of it.
  if (sourceSize < StoredLayoutSize(oldTable, v) || destinationSize < dataSize || dataSize < 2)
    return kMemWrongDataSize;
  // Fills the record with initial values first, so fields the old layout lacks, and values a
  // converter refuses, keep them.
  const qint16 initial = GetInitialData(destination, dataSize, r);
  if (initial != kMemNoError)
    return initial;
  const ElementTable* curTable = TableOfVersion(currentVersion);

  quint32 src = 0;
  quint32 srcBits = 0;
  for (quint32 i = 0; i < oldTable->numEntries; ++i) {
    const ElementTableEntry& row = oldTable->entries[i];
    const quint32 m = row.channels;
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 cur = KindOf(row.element, p);
      quint32 old = cur;
      ConvertProc converter = nullptr;
      quint32 suitKind = 0;
      ConvertProc suitConverter = nullptr;
      if (GetConvertInfo(row.element, quint16(p), v, &suitKind, &suitConverter) == kMemNoError) {
        old = suitKind;
        converter = suitConverter;
      }
      CountOffsetParam(old, &src, &srcBits);
      quint32 dst = 0, dstBit = 0, n = 0;
      if (GetIndParamOffset(curTable, row.element, quint16(p), 0, &dst, &dstBit, &n) != kMemNoError) {
        // The current layout has no place for this field, so its old bytes are only stepped over.
        src += RecordFieldBytes(old, m);
        srcBits = 0;
        continue;
      }
      if (!converter) {
        // The smaller of the two channel runs is copied: 96 old channels going into 40 current
        // ones keep the first 40.
        quint32 bytes = RecordFieldBytes(old, m);
        const quint32 curBytes = RecordFieldBytes(cur, n);
        if (curBytes < bytes)
          bytes = curBytes;
        if (dst + bytes > dataSize)
          bytes = dst < dataSize ? dataSize - dst : 0;
        mem_Copy(source + src, destination + dst, bytes);
        src += RecordFieldBytes(old, m);
        srcBits = 0;
        continue;
      }
      // Runs over all m old channels so src passes the whole field, but writes only the first n
      // that the current layout has.
      for (quint32 k = 0; k < m; ++k) {
        if (k < n) {
          const qint32 oldValue = RecordReadValue(source + src, srcBits, old);
          qint32 newValue = 0;
          if (converter(oldValue, &newValue) == 0 && dst + RecordFieldBytes(cur, 1) <= dataSize)
            RecordWriteValue(destination + dst, dstBit, cur, newValue);
          CountOffsetChannel(cur, &dst, &dstBit);
        }
        CountOffsetChannel(old, &src, &srcBits);
      }
    }
    // A row that ends inside a byte uses up that byte.
    if (srcBits != 0) {
      srcBits = 0;
      src += 1;
    }
  }
  // The version goes in before the checksum, which is computed over the finished record.
  RecordWriteU16(destination + 16, currentVersion);
  RecordWriteU16(destination + dataSize - 2, mem_CalcCheckSum(destination, dataSize));
  return kMemNoError;
}
