// A fixed selection of element parameters that travels as one flat, versioned, checksummed
// big-endian record: the table-driven layout, the writer (collect), the reader (deliver), access
// to one field of a stored record and the acceptance of records of older data versions.
#pragma once
#include "memAPI2/collections/CollectionTypes.h"

#include <cstddef>
#include <vector>

class CMixerMemory;

class CCollectionBase {
public:
  enum ConvertDirection { kConvertForward = 0, kConvertBackward = 1 };

  // Defaults of the module counts (the parameters of kNumModules).
  static constexpr int kNumModuleCounts = 10;
  static constexpr quint32 kRecordHeaderBytes = 20;  // title, version, attribute and one more word

  explicit CCollectionBase(void* mixer);
  virtual ~CCollectionBase();
  CCollectionBase(const CCollectionBase&) = delete;
  CCollectionBase& operator=(const CCollectionBase&) = delete;

  static void* operator new(std::size_t size);
  static void operator delete(void* p);
  static qint32 sNumAllocatedForClass;  // live collections

  virtual void Initialize();
  virtual quint32 CalcDataSize(const ElementTable* table);
  virtual quint32 CalcWorkSize();
  virtual void AllocateMemory();
  virtual quint16 GetNumBanks();
  virtual quint32 GetDataSize();
  virtual qint16 GetDataInfo(quint16 r, quint8** address, quint32* size);
  virtual qint16 GetData(quint16 r, quint8* buffer, quint32 bufferSize);
  virtual qint16 SetData(quint16 r, const quint8* data, quint32 size, quint32 mask, quint8 flag);
  virtual qint16 ConvertMixerData(quint8* record, quint32 size, ConvertDirection direction);
  virtual qint16 InsertIndParamToBuf(quint16 element, quint16 param, quint16 channel, qint32 value, quint8* record);
  virtual qint16 ExtractIndParamCore(quint16 element, quint16 param, quint16 channel, qint32* value,
                                     const quint8* record);
  virtual void SetDeliverFilter(DeliverFilterProc filter);
  virtual void SetFlipBalanceCh(quint8 on);
  virtual void DeliverIndParam(quint32 element, quint32 param, quint32 mask, const quint8* record);
  virtual qint16 ConvertMixerDataCore(quint8* record, quint32 size, ConvertDirection direction);
  virtual qint16 CollectParamsToBuffer(quint16 selector, quint16 r, quint8* buffer, quint8 setCheckSum);
  virtual qint16 CollectParamsCore(quint16 r, quint8* buffer);
  virtual qint16 DeliverParamsFromBuffer(quint16 selector, quint16 r, quint32 mask, quint8* record);
  virtual qint16 DeliverParamsWithEnableCore(quint16 r, quint32 mask, quint8 enable, quint8* record);
  virtual void DeliverPreProcess(quint32 mask, quint8 enable, quint8* record);
  virtual qint16 SetDirtyForElementTable(quint16 r, quint32 mask);
  virtual void RestoreModuleNum();
  virtual qint16 GetVersionCore(const quint8* record, quint16* version);
  virtual qint16 ImportData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize,
                            quint16 r, quint8* converted);
  virtual qint16 ConvertData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize,
                             quint16 r);
  virtual qint16 GetConvertInfo(quint16 element, quint16 param, quint16 version, quint32* kind, ConvertProc* converter);
  virtual qint16 GetInitialData(quint8* buffer, quint32 size, quint16 r);
  virtual qint16 GetIndParamOffset(const ElementTable* table, quint16 element, quint16 param, quint16 channel,
                                   quint32* offset, quint32* bit, quint32* count);
  virtual void SetRecalling(quint8 on);
  virtual void ForceGroupProcAsDeliver(quint8 on);

  bool IsBinaryDeliver() const { return binaryDeliver != 0 && forceGroupProc == 0; }
  // The two steps of the layout walk: before a parameter (close an open bit byte, align for the
  // kind) and for one value of it.
  static void CountOffsetParam(quint32 kind, quint32* offset, quint32* openBits)
  {
    if (*openBits != 0) {
      *openBits = 0;
      *offset += 1;
    }
    const quint32 width = kind & 0x7FFFFFFFu;
    if (width == 2)
      *offset = (*offset + 1) & ~quint32(1);
    else if (width == 4)
      *offset = (*offset + 3) & ~quint32(3);
  }
  static void CountOffsetChannel(quint32 kind, quint32* offset, quint32* openBits)
  {
    const quint32 width = kind & 0x7FFFFFFFu;
    if (width != 0) {
      *offset += width;
    } else if (++*openBits == 8) {
      *openBits = 0;
      *offset += 1;
    }
  }

  bool IsReady() const { return ready != 0; }
  quint16 GetCurrentVersion() const { return currentVersion; }
  quint16 GetLastVersion() const { return lastVersion; }
  const VerCtrlTable* GetVerTable() const { return verTable; }
  quint32 GetWorkSize() const { return workSize; }
  quint8* GetWorkBuffer() const { return workBuffer; }
  quint16 GetModuleNum(int i) const { return i >= 0 && i < kNumModuleCounts ? moduleNum[i] : 0; }
  DeliverFilterProc GetDeliverFilter() const { return deliverFilter; }

  // The layout of a version (null for a version above lastVersion or without a table).
  const ElementTable* TableOfVersion(quint16 version) const;
  static quint16 RecordVersion(const quint8* record);

protected:
  // First element channel a row covers for record number r.
  static quint32 FirstChannelOfRow(const ElementTableEntry& row, quint16 r);
  CElement* ElementAt(quint32 number) const;
  quint32 KindOf(quint32 element, quint32 param) const;
  // Where a parameter lies in a record, by the layout of the record's own version: kMemWrongVersion
  // for a version without one, else the answer of GetIndParamOffset.
  qint16 LocateInRecord(const quint8* record, quint16 element, quint16 param, quint16 channel, quint32* offset,
                        quint32* bit);
  // Walks `table` like the layout walk but with the old kinds of the version's suite on the
  // source side; used by the conversion to check a source against its own layout.
  quint32 StoredLayoutSize(const ElementTable* table, quint16 version);

  quint16 currentVersion = 0;
  quint16 lastVersion = 0;
  const VerCtrlTable* verTable = nullptr;
  quint8* workBuffer = nullptr;
  quint32 dataSize = 0;
  quint32 workSize = 0;
  quint16 numBanks = 0;
  quint16 moduleNum[kNumModuleCounts] = {};
  CElement** elements = nullptr;
  CMixerMemory* mixer = nullptr;
  quint8 sceneLayout = 0;
  quint8 forceGroupProc = 0;
  quint8 binaryDeliver = 0;
  quint8 ready = 0;
  DeliverFilterProc deliverFilter = nullptr;

private:
  // Where each row of a table begins, noted by CalcDataSize (so in Initialize) for the tables
  // of this collection's versions; lets a field be located without walking the rows before it.
  struct RowStarts {
    const ElementTable* table;
    std::vector<quint32> starts;
  };
  const std::vector<quint32>* rowStartsOf(const ElementTable* table) const;
  std::vector<RowStarts> m_rowStarts;

  bool compareSceneBlock(const ElementTable* table, quint32 row, const quint8* record, quint32* blockEnd);
};
