// The scene memory (library kind 0): the current scene image, 101 numbered scenes kept as files of
// an in-memory sector store (LH5-compressed behind a raw 20-byte header, the undo scene 0 stored
// raw), a scene index table mapping scene numbers to files, a shadow copy of every scene used while
// scene auto mode is on, and per scene an input- and output-patch link in the attribute halfword.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

#include <functional>
#include <vector>

class CMemFile;
class CMemFileMixerAllocator;

// One fader of the front layer, as the touch-safe recall remembers it.
struct ElementInfo {
  quint32 element;
  quint32 param;
  quint32 channel;
};

typedef void (*SceneFadeProc)(unsigned long flags);

class CSceneMemory : public CLibraryBase {
public:
  static constexpr quint16 kNumScene = 101;
  static constexpr quint16 kNumFiles = 201;
  static constexpr quint16 kShadowOffset = 100;
  static constexpr quint16 kSectorSize = 512;
  static constexpr quint16 kSectorCount = 1026;
  static constexpr quint32 kStoreBytes = quint32(kSectorSize) * kSectorCount;  // 525312
  static constexpr quint32 kVersion0StoredSize = 12032;
  static constexpr quint8 kNumPatch = 34;  // entries 0-33 of the patch libraries
  static constexpr quint16 kNumFadeCallbacks = 4;
  static constexpr quint16 kNumTouchFaders = 17;
  static constexpr qint16 kMemNoRoomForScene = -15;
  static constexpr quint16 kInitialScene = 1;
  static constexpr qint32 kZeroDbFader = 823;
  static const char kInitialDataTitle[kTitleBufferSize];  // "Initial Data    "

  explicit CSceneMemory(void* owner);
  ~CSceneMemory() override;

  // Replaced operations of the collection and the library.
  void Initialize() override;
  qint16 GetDataInfo(quint16 number, quint8** address, quint32* size) override;
  qint16 GetData(quint16 number, quint8* buffer, quint32 bufferSize) override;
  qint16 SetData(quint16 number, const quint8* data, quint32 size, quint32 flags, quint8 force) override;
  qint16 ExtractIndParamCore(quint16 element, quint16 param, quint16 channel, qint32* value,
                             const quint8* record) override;
  qint16 CollectParamsToBuffer(quint16 module, quint16 channel, quint8* buffer, quint8 setCheckSum) override;
  qint16 DeliverParamsWithEnableCore(quint16 channel, quint32 flags, quint8 enable, quint8* record) override;
  qint16 ConvertData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize,
                     quint16 r) override;
  qint16 GetInitialData(quint8* buffer, quint32 size, quint16 r) override;
  qint16 GetIndParamOffset(const ElementTable* table, quint16 element, quint16 param, quint16 channel, quint32* offset,
                           quint32* bit, quint32* count) override;
  void SetRecalling(quint8 on) override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value) override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value) override;
  qint16 Store(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  qint16 Recall(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  qint16 RecallToBuffer(quint16 module, quint16 channel, quint16 number, quint8* image) override;
  qint16 Clear(quint16 number, quint32 flags) override;
  qint16 SetTitle(quint16 number, const quint8* title, quint32 flags) override;
  qint16 GetTitle(quint16 number, quint8* out) override;
  void GetCurrentTitle(quint8* out) override;
  void GetCurrentTitle(quint16 module, quint16 channel, quint8* out) override;
  void SetCurrentTitle(quint16 module, quint16 channel, const quint8* title, quint32 flags) override;
  bool HasValidData(quint16 number) override;
  void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number) override;
  qint16 Undo(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  qint16 FillZero(quint16 raw) override;
  qint16 CopyLibrary(quint16 source, quint16 destination) override;
  quint16 GetCheckSum(quint16 number, quint32 size) override;
  bool CheckCheckSum(quint16 number, quint32 size) override;
  qint16 GetVersion(quint16 number, quint16* version) override;
  qint16 SetLibAttribute(quint16 number, quint8 attribute) override;
  qint16 GetLibAttribute(quint16 number, quint8* attribute) override;
  qint16 DeliverParams(quint16 module, quint16 channel, quint16 raw, quint32 flags) override;
  qint16 DeliverParamsWithEnable(quint16 channel, quint16 raw, quint32 flags, quint8 enable) override;
  qint16 SetDefault(quint16 number) override;
  qint16 CopyToUndoMemory(const quint8* record) override;
  qint16 RecallFromBufferPreProc(quint16 module, quint16 channel, quint8* record, quint32 flags) override;
  qint16 RecallFromBufferPostProc(qint16 result, quint16 module, quint16 channel, quint8* record,
                                  quint32 flags) override;

  // Added operations, in virtual order.
  virtual void FileInitialize();
  virtual void LibIndexTableInitialize();
  virtual void SetMemoryBaseAddr(void* base);
  virtual quint16 GetNumScene();
  virtual qint16 SetSceneParamDirty(quint32 mask);
  virtual qint16 ExtractIndParamCont(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value);
  virtual qint16 SetTitleToCompressedBuffer(quint8* image, quint32 size, const quint8* title);
  virtual qint16 GetTitleFromCompressedBuffer(const quint8* image, quint8* out);
  virtual qint16 SortScene(quint16 from, quint16 to, quint32 flags);
  virtual qint16 InsertLibrary(quint16 source, quint16 destination, quint16 count, quint32 flags);
  virtual qint16 SwapLibrary(quint16 first, quint16 second, quint16 count, quint32 flags);
  virtual qint16 GetDataWithExpand(quint16 number, quint8* record, quint8* converted);
  virtual qint16 SetDataWithCompress(quint16 number, const quint8* record);
  virtual qint16 CollectParamsCompressToBuffer(quint16 module, quint16 channel, quint8* image, quint32* length);
  virtual qint16 CopySceneShadow(quint8 direction);
  virtual qint16 DeliverParamsExpandFromBuffer(quint16 module, quint16 channel, quint16 c, quint32 flags,
                                               const quint8* image, quint32 length, quint8 prePost);
  virtual quint32 FreeMem();
  virtual quint32 FreeMemExceptUndo();
  virtual qint32 FreeMemRatio();
  virtual void FreeShadow();
  virtual qint16 SetFadeTimeCallbackProc(quint16 index, SceneFadeProc proc);
  virtual qint16 SetInPatch(quint16 number, quint8 patch, quint32 flags);
  virtual qint16 SetInPatchToBuffer(quint8* image, quint8 patch);
  virtual qint16 GetInPatch(quint16 number, quint8* patch);
  virtual qint16 GetInPatchFromBuffer(const quint8* image, quint8* patch);
  virtual qint16 SetOutPatch(quint16 number, quint8 patch, quint32 flags);
  virtual qint16 SetOutPatchToBuffer(quint8* image, quint8 patch);
  virtual qint16 GetOutPatch(quint16 number, quint8* patch);
  virtual qint16 GetOutPatchFromBuffer(const quint8* image, quint8* patch);
  virtual qint16 SetCurrentInPatch(quint8 patch);
  virtual qint16 GetCurrentInPatch(quint8* patch);
  virtual qint16 SetCurrentOutPatch(quint8 patch);
  virtual qint16 GetCurrentOutPatch(quint8* patch);
  virtual quint32 GetLibIndexTableSize();
  virtual void GetLibIndexTable(quint16* out);
  virtual void SetLibIndexTable(const quint16* table);
  virtual quint8 IsSceneAutoMode();
  virtual qint16 ReadFileWithExpand(quint16 file, quint8* record);
  virtual qint16 ReadFileWithExpand(quint16 file, quint8* record, quint8* converted);
  virtual qint16 WriteFileWithCompress(quint16 file, quint8* record);
  virtual quint32 CompressToBuffer(const quint8* record, quint8* image);
  virtual quint16 GetFileIDFromRawLib(quint16 raw);
  virtual qint16 CopyScene(quint16 source, quint16 destination);
  virtual quint16 GetCheckSumBuf(quint16 number, quint32 size, const quint8* buffer);
  virtual bool CheckCheckSumBuf(quint16 number, quint32 size, const quint8* buffer);
  virtual quint8 IsAutomixRec();
  virtual quint8 IsSceneDirty();
  virtual qint16 ReadFile(quint16 file, quint32* length, quint8* buffer);
  virtual qint16 WriteIfSpaceAvailable(quint16 file, quint32* length, const quint8* data);
  virtual qint16 CheckMemoryAvailable(quint16 number, quint32 length);
  virtual qint16 SetSceneDataCore(quint16 number, const quint8* image, quint32 length, quint32 flags, quint8 force);
  virtual void ClearGlobalPasteUndo();
  virtual qint16 BackupToShadow();
  virtual quint8 RecallFromShadow(quint16 number);
  virtual qint16 RecallLinkedPatchLibrary(quint16 number, quint32 flags);
  virtual qint16 RecallLinkedPatchLibrary(const quint8* record, quint32 flags);
  virtual qint16 ResetEditMark(quint16 number, quint32 flags, quint8 fromShadow);
  virtual void StartSceneFade(quint32 flags);
  virtual void PrepareTouchSafe();
  virtual void GetFrontLayerFaders(ElementInfo* out);
  virtual void WrapupTouchSafe();
  virtual qint16 CheckInsSwapCondition(quint16 source, quint16 destination, quint16 count, quint8 isSwap);
  virtual qint16 ExpandConvertSceneToBuffer(const quint8* image, quint32 length, quint8* record, quint8* converted);

  // Read access for the scene memory's users and tests.
  CMemFile* GetMemFile() const { return memFile; }
  quint8* GetImageBase() const { return imageBase; }
  quint16 RawOf(quint16 number) const { return number < kNumScene && indexTable ? indexTable[number] : 0; }
  quint8* GetDeliveryBuffer() const { return workBuffer; }
  quint8* GetCompressedBuffer() const { return compressedBuffer; }
  quint8* GetConversionBuffer() const { return conversionBuffer; }

protected:
  // The stored file of a scene number: 0-100 the scene, 101-200 the shadow of scene n - 100.
  quint16 FileOfNumber(quint16 number);
  // Length (or size on file) of a file; 0 on any error.
  quint32 FileLength(quint16 file);
  quint32 FileSizeOnFile(quint16 file);
  qint16 FileLengthChecked(quint16 file, quint32* length);
  // Reads a whole stored file into the work buffer (compressedBuffer), its length into *length. An
  // empty file is not read: *empty is set and the result is kMemNoError.
  qint16 ReadIntoWorkBuffer(quint16 file, quint32* length, bool* empty);
  // Refuses a change of stored scene n when the memory is not ready, n names no scene, the scene is
  // read only or holds protected data; kMemNoError otherwise.
  qint16 CheckChangeableScene(quint16 number);
  // Reads a whole stored file into the work buffer, lets edit change it (the image and its length;
  // the edit sets the checksum) and writes it back. An empty file is left alone: *empty is set and
  // the result is kMemNoError.
  qint16 EditStoredFile(quint16 file, const std::function<void(quint8* image, quint32 length)>& edit, bool* empty);
  // The first length bytes of a stored scene's file. A read-only scene is not read: *answer is set
  // to 0 and the result is kMemReadOnly.
  template <typename Answer>
  qint16 ReadStoredHeader(quint16 number, quint8* header, quint32 length, Answer* answer);
  // Recalls the patch libraries of the two links of a scene; link 0 clears the current link.
  void RecallPatchLinks(quint8 in, quint8 out, quint32 flags);
  // The two links of an attribute halfword.
  static quint8 InLinkOf(const quint8* header);
  static quint8 OutLinkOf(const quint8* header);
  static void WriteInLink(quint8* header, quint8 patch);
  static void WriteOutLink(quint8* header, quint8 patch);
  qint16 SetPatchLink(quint16 number, quint8 patch, quint32 flags, bool input);
  qint16 GetPatchLink(quint16 number, quint8* patch, bool input);
  // Writes the edit flag directly and marks it dirty.
  void WriteEditFlag(qint32 on);
  qint32 SetupPreference(quint32 channel);
  CLibraryBase* LibraryOfKind(quint16 kind);
  void RecallPatch(quint16 kind, quint8 patch, quint32 flags);
  bool IsDifferenceOutsideEditMarkRanges(quint32 byteOffset);

  quint8* compressedBuffer = nullptr;
  struct TouchSafe {
    quint32 count;
    ElementInfo faders[kNumTouchFaders];
    quint32 saved[kNumTouchFaders];
    quint8 touched[kNumTouchFaders];
  } touchSafe = {};
  quint16* indexTable = nullptr;
  quint8* conversionBuffer = nullptr;
  CMemFile* memFile = nullptr;
  quint16 fileCount = 0;
  quint8 shadowRead = 0;
  quint8* imageBase = nullptr;
  SceneFadeProc fadeCallbacks[kNumFadeCallbacks] = {};

private:
  CMemFileMixerAllocator* fileAllocator = nullptr;
  // Working space of this program beyond the device's four buffers (kept out of the work
  // region, whose size is the device's): the initial-data scene read during a conversion, and an
  // older stored scene expanded before its conversion.
  std::vector<quint8> initialSpace;
  std::vector<quint8> expandSpace;
  quint8* initialScratch = nullptr;
  quint8* expandBuffer = nullptr;
  quint8 converting = 0;
};
