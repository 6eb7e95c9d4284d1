// A numbered store of parameter records of one kind: the undo entry (0), read-only factory
// presets (1 .. P) from a constant table, and user entries (P+1 .. N-1) kept in the mixer
// memory's library region. Adds to the collection record the library header (title, version,
// attribute with protect, display colour), validity by checksum, the state and title elements,
// store, recall, clear, undo, compare, titles, protect, colour, whole-record transfer and the
// registered callbacks.
#pragma once
#include "memAPI2/collections/CCollectionBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "memAPI2/library/LibraryTypes.h"

#include <cstddef>

class CLibraryBase : public CCollectionBase {
public:
  static constexpr quint32 kTitleLength = 16;
  static constexpr quint32 kTitleBufferSize = 17;
  static constexpr quint32 kNumberStringSize = 5;
  static constexpr quint32 kAttributeByte = 18;
  static constexpr quint32 kColourByte = 19;
  static constexpr quint8 kNoDataColour = 4;
  static const char kNoDataTitle[kTitleBufferSize];  // "[   No Data!   ]"

  explicit CLibraryBase(void* owner);
  ~CLibraryBase() override;

  static void* operator new(std::size_t size);
  static void operator delete(void* p);
  static qint32 sNumAllocatedForClass;  // live library objects

  // Overrides of the collection.
  void Initialize() override;
  void AllocateMemory() override;
  qint16 GetDataInfo(quint16 number, quint8** address, quint32* size) override;
  qint16 GetData(quint16 number, quint8* buffer, quint32 bufferSize) override;
  qint16 SetData(quint16 number, const quint8* data, quint32 size, quint32 flags, quint8 force) override;
  qint16 CollectParamsToBuffer(quint16 module, quint16 channel, quint8* buffer, quint8 setCheckSum) override;
  qint16 DeliverParamsFromBuffer(quint16 module, quint16 channel, quint32 flags, quint8* record) override;
  qint16 GetInitialData(quint8* buffer, quint32 size, quint16 r) override;

  // Operations of the library, in slot order.
  virtual void SetCallbackEnable(quint8 on);
  virtual quint8 GetCallbackEnable();
  virtual void InitUndo();
  virtual void ForceWriteEnable(quint8 on);
  virtual qint16 SetLibParamDirty(quint16 number, quint32 mask);
  virtual quint32 GetNumLibrary();
  virtual qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value);
  virtual qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value);
  virtual qint16 StoreWithNum(quint16 module, quint16 channel, quint16 displayed);
  virtual qint16 StoreWithTitle(quint16 module, quint16 channel, quint16 number, const quint8* title, quint32 flags);
  virtual qint16 Store(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual qint16 RecallWithNum(quint16 module, quint16 channel, quint16 displayed, quint32 flags);
  virtual qint16 Recall(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual qint16 RecallToBuffer(quint16 module, quint16 channel, quint16 number, quint8* image);
  virtual qint16 Clear(quint16 number, quint32 flags);
  virtual qint16 SetTitleWithNum(quint16 displayed, const quint8* title);
  virtual qint16 SetTitle(quint16 number, const quint8* title, quint32 flags);
  virtual qint16 SetTitleToBuffer(quint8* record, const quint8* title);
  virtual qint16 GetTitle(quint16 number, quint8* out);
  virtual qint16 GetTitleFromBuffer(const quint8* record, quint8* out);
  virtual void GetCurrentTitle(quint8* out);
  virtual void GetCurrentTitle(quint16 module, quint16 channel, quint8* out);
  virtual void SetCurrentTitle(quint16 module, quint16 channel, const quint8* title, quint32 flags);
  virtual qint16 SetProtect(quint16 number, quint8 on, quint32 flags);
  virtual quint8 GetProtect(quint16 number);
  virtual quint8 GetProtectFromBuffer(const quint8* record);
  virtual qint16 SetProtectToBuffer(quint8* record, quint32 size, quint8 on);
  virtual bool IsReadOnly(quint16 number);
  virtual bool HasValidData(quint16 number);
  virtual qint16 GetNumberString(quint16 number, quint8* out);
  virtual qint16 GetCurrentData(quint16 module, quint16 channel, quint8* buffer, quint32 size);
  virtual qint16 SetCurrentData(quint16 module, quint16 channel, quint32 flags, const quint8* data, quint32 size,
                                quint8 asRecall);
  virtual void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number);
  virtual quint16 CalcCheckSumForTable(quint16 number, quint32 size);
  virtual quint8 SetLibraryCallbackProc(quint32 mask, LibraryCallbackProc proc);
  virtual qint16 SetTovraLcdBack(quint16 number, quint8 colour, quint32 flags);
  virtual qint16 SetTovraLcdBackToBuffer(quint8* record, quint32 size, quint8 colour);
  virtual quint8 GetTovraLcdBack(quint16 number);
  virtual quint8 GetTovraLcdBackFromBuffer(const quint8* record);
  virtual qint16 Compare(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual qint16 ComparePreProc(quint16 module, quint16 channel);
  virtual qint16 Undo(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual qint16 FillZero(quint16 number);
  virtual qint16 CopyLibrary(quint16 source, quint16 destination);
  virtual quint16 CalcCheckSum(quint16 number, quint32 size);
  virtual qint16 SetCheckSum(quint16 number, quint32 size);
  virtual qint16 SetCheckSum(quint16 number, quint16 value, quint32 size);
  virtual quint16 GetCheckSum(quint16 number, quint32 size);
  virtual bool CheckCheckSum(quint16 number, quint32 size);
  virtual bool IsPreset(quint16 number);
  virtual quint16 PresetIndex(quint16 number);
  virtual quint16 MemblockIndex(quint16 number);
  virtual qint16 SetUndoTitle(const quint8* title, quint32 flags);
  virtual qint16 SetUndoIndexTovraLcdBack(quint8 colour, quint8 keepValid);
  virtual quint8 GetUndoIndexTovraLcdBack();
  virtual qint16 GetUndoIndexTitle(quint8* out);
  virtual qint16 GetIndLibAddress(quint16 number, quint8** address);
  virtual qint16 GetVersion(quint16 number, quint16* version);
  virtual qint16 SetLibAttribute(quint16 number, quint8 attribute);
  virtual qint16 SetLibAttributeCore(quint16 number, quint8 attribute, quint8* record);
  virtual qint16 SetLibAttributeCore(quint8 attribute, quint8* record, quint32 size);
  virtual qint16 GetLibAttribute(quint16 number, quint8* attribute);
  virtual qint16 GetLibAttributeCore(const quint8* record, quint8* attribute);
  virtual quint16 CalcCheckSumCore(const quint8* record, quint32 start, quint32 end);
  virtual qint16 SetCheckSumCore(quint16 value, quint8* record, quint32 size);
  virtual quint16 GetCheckSumCore(const quint8* record, quint32 size);
  virtual bool CheckCheckSumCore(const quint8* record, quint32 start, quint32 end);
  virtual qint16 CollectParamsToLib(quint16 module, quint16 channel, quint16 number);
  virtual qint16 DeliverParams(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual qint16 DeliverParamsWithEnable(quint16 channel, quint16 number, quint32 flags, quint8 enable);
  virtual qint16 SetCheckSumToBuffer(quint8* record, quint32 size);
  virtual qint16 SetDefault(quint16 number);
  virtual qint16 SetDefaultCore(quint16 number, quint8* record);
  virtual qint16 SwitchElementTable(quint16 module);
  virtual void ExecLibraryCallbackProc(quint16 code, CallbackParams params, quint32 flags);
  virtual void SetLibNumberNow(quint16 channel, quint16 number);
  virtual void SetLibNumberLast(quint16 channel, quint16 number);
  virtual void SetLibUndoInfo(quint16 channel, quint16 kind, quint16 number);
  virtual void CallRecallCallback(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual void CallEffectRecallCallback(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual void CallStoreCallback(quint16 module, quint16 channel, quint16 number, quint32 flags);
  virtual qint16 StoreToUndoAsRecall(quint16 channel, quint32 flags, quint8 fromUndoEntry);
  virtual qint16 CopyToUndoMemory(const quint8* record);
  virtual qint16 RecallFromBufferPreProc(quint16 module, quint16 channel, quint8* record, quint32 flags);
  virtual qint16 RecallFromBufferPostProc(qint16 result, quint16 module, quint16 channel, quint8* record,
                                          quint32 flags);

  // Read access for the library's users and tests.
  quint32 GetNumPreset() const { return numPreset; }
  quint16 GetNumberOrigin() const { return numberOrigin; }
  quint32 GetStateElement() const { return stateElement; }
  quint32 GetTitleElement() const { return titleElement; }
  quint16 GetLibElement() const { return libElement; }
  const quint8* GetPresetTable() const { return presetTable; }

protected:
  // Takes the counts, numbering, elements and versions of a kind's row.
  void ApplyKind(const LibraryKindInfo& info, const quint8* presets, const VerCtrlTable* versions);
  // Record size, work size, buffers and readiness of a kind with entries.
  void InitializeLibrary();
  // Whether a title change of entry n also becomes the current title.
  virtual bool CurrentTitleFollows(quint16 number);
  // The record of an entry (presets read only); null for a number at or beyond N.
  quint8* EntryRecord(quint16 number);
  // Delivers a record to the model, between the recall's steps before and after when asRecall is
  // set; a record converted from an older version is delivered as its groups' own process.
  qint16 DeliverRecord(quint16 module, quint16 channel, quint32 flags, quint8* record, quint8 converted,
                       quint8 asRecall);
  // Refuses a change of entry n when the library is not ready, n is past the last entry or read
  // only; kMemNoError otherwise.
  qint16 CheckWritableEntry(quint16 number);
  // Dispatch when the library callback switch is on.
  void Dispatch(quint16 code, quint16 number, quint16 module, quint16 channel, quint32 flags);
  qint32 StateValue(quint16 channel, quint32 param);
  void SetStateValue(quint16 channel, quint32 param, qint32 value);
  bool CompareFlag();
  // Up to 16 characters of a title (ending early at a 0 byte), padded with blanks.
  static void CopyTitle16(const quint8* title, quint8* out);

  quint32 numLibrary = 0;
  quint32 numPreset = 0;
  const quint8* presetTable = nullptr;
  quint8* collectBuffer = nullptr;
  quint8* memBlock = nullptr;
  quint16 libElement = 22;
  quint16 readOnlyFirst = 0;
  quint16 readOnlyLast = 0;
  quint16 numberOrigin = 0;
  quint8 forceWrite = 0;
  CLibraryBase** libraries = nullptr;
  quint32 stateElement = 0;
  quint32 lastNumberParam = 0;
  quint32 titleElement = 0;
  LibraryCallbackProc callbacks[kNumLibraryCallbacks] = {};
};
