#include "memAPI2/collections/CSetupCollection.h"

#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/CollectionTables.h"
#include "memAPI2/collections/RecordField.h"

CSetupCollection::CSetupCollection(void* mixer) : CTableCollection(mixer, SetUpVerTable, 3, 5, 1) {}

void CSetupCollection::InstallFilter()
{
  SetDeliverFilter(setup_DeliverFilter);
}

qint16 CSetupCollection::ImportData(const quint8* source, quint32 sourceSize, quint8* destination,
                                    quint32 destinationSize, quint16, quint8* converted)
{
  if (source && sourceSize == kOldSetupRecordBytes && RecordVersion(source) == 0) {
    // The old 4700-byte record is relabelled as version 1 with a renewed checksum before the
    // import looks at it; this works on a copy so that the caller's record stays as it is.
    quint8 copy[kOldSetupRecordBytes];
    mem_Copy(source, copy, kOldSetupRecordBytes);
    RecordWriteU16(copy + 16, 1);
    RecordWriteU16(copy + kOldSetupRecordBytes - 2, mem_CalcCheckSum(copy, kOldSetupRecordBytes));
    return CCollectionBase::ImportData(copy, kOldSetupRecordBytes, destination, destinationSize, 0, converted);
  }
  return CCollectionBase::ImportData(source, sourceSize, destination, destinationSize, 0, converted);
}

quint8 setup_DeliverFilter(CElement**, quint32 element, quint32 param, quint32, qint32, quint32)
{
  for (quint32 i = 0; i < SetupDeliverFilterCount; ++i) {
    const SetupFilterRange& range = SetupDeliverFilterTable[i];
    if (range.element == element && param >= range.firstParam && param <= range.lastParam)
      return 0;
  }
  return 1;
}
