// One element of the parameter model: channels x parameters of typed values kept big-endian in
// the root's memory regions, with the write path, the dirty sets, the edit flags, the play buffer
// and the pair and link copies.
#pragma once
#include "memAPI2/ElementDescTables.h"
#include "memAPI2/MemTypes.h"

#include <bit>
#include <cstddef>
#include <vector>

class CMixerMemory;
struct PairTable;

class CElement {
public:
  CElement(const quint8* desc, void* owner, quint32 number);
  virtual ~CElement();
  CElement(const CElement&) = delete;
  CElement& operator=(const CElement&) = delete;

  static void* operator new(std::size_t size);
  static void operator delete(void* p);
  static qint32 sNumAllocatedForClass;  // live elements

  // Shape and descriptions.
  virtual quint32 GetNumTotalElements();
  virtual quint32 GetElementNumber();
  virtual qint16 GetElementName(quint8* text);
  virtual quint32 GetNumChannels();
  virtual quint32 GetNumGroups();
  virtual quint32 GetNumParams();
  virtual qint32 GetIndParamMin(quint32 param);
  virtual qint32 GetIndParamMin(quint32 param, quint32 channel);
  virtual qint32 GetIndParamMax(quint32 param);
  virtual qint32 GetIndParamMax(quint32 param, quint32 channel);
  virtual qint32 GetIndParamDefault(quint32 param);
  virtual quint32 GetIndParamDescIndex(quint32 param);

  // Values.
  virtual qint16 SetIndParamAndDirty(quint32 channel, quint32 param, qint32 value, quint32 mask);
  virtual qint16 SetIndParam(quint32 channel, quint32 param, qint32 value, quint32 mask);
  virtual qint16 SetIndParamAmx(quint32 channel, quint32 param, qint32 value);
  virtual qint32 GetIndParam(quint32 channel, quint32 param);
  virtual quint32 GetIndParamSize(quint32 param);
  virtual quint32 GetIndParamKind(quint32 param);
  virtual qint16 GetIndParamName(quint32 param, quint8* text);
  virtual quint32 GetIndParamGroup(quint32 param);
  virtual qint16 GetIndParamBlock(quint32 param, quint32 size, quint8* buffer);
  virtual quint32 GetIndParamBlockSize(quint32 param);
  virtual qint16 CopyIndParamBlock(quint32 srcElement, quint32 srcParam, quint32 dstElement, quint32 dstParam);

  // Dirty sets.
  virtual qint16 SetIndParamDirty(quint32 channel, quint32 param, quint32 mask);
  virtual qint16 SetIndParamDirtyAmx(quint32 channel, quint32 param, quint32 mask);
  virtual qint16 SetAllParamDirty(quint32 mask);
  virtual quint8 GetIndParamDirty(quint32 channel, quint32 param, quint32 mask, quint8 clear);
  virtual qint16 ResetIndParamDirty(quint32 channel, quint32 param, quint32 mask);
  virtual qint16 ResetAllParamDirty(quint32 mask);

  virtual quint32 GetAllocatedBytesTotal();
  virtual quint32 GetMaxParamsInGroup();
  virtual qint16 GetParamsInGroup(quint32 group, quint32 channel, quint32* first, qint32* values);
  virtual void SetGroupPairEnable(quint8 on);
  virtual quint8 GetGroupPairEnable();
  virtual qint16 PairCopy(quint32 element, quint32 source, quint32 destination, quint8 reset, quint32 mask);
  virtual qint16 LinkCopy(quint32 element, quint32 channel, quint32 group, quint32 mask);
  virtual quint32 GetFlagRequire();
  virtual qint16 SetIndEditFlag(quint32 channel, quint32 param, quint8 on);
  virtual quint8 GetIndEditFlag(quint32 channel, quint32 param);
  virtual quint8 IsLockedByAutomix(quint32 channel, quint32 param);
  virtual quint8 GetElementDirty(quint32 mask);
  virtual void SetElementDirty(quint32 mask);

  // Play buffer.
  virtual qint16 SetIndPlayBuffer(quint32 channel, quint32 param, qint32 value);
  virtual qint32 GetIndPlayBuffer(quint32 channel, quint32 param);
  virtual qint16 SyncPlayBufferWithScene();
  virtual qint16 SyncPlayBufferWithScene(quint32 channel);

  // Where values lie.
  virtual quint8* GetIndParamAddress(quint32 param);
  virtual qint16 GetIndParamAddress(quint32 channel, quint32 param, quintptr* address, quint32* size, quint8* bit);
  virtual quint8 IsReadOnly();
  virtual qint16 SetIndParamDirtyCore(quint32 channel, quint32 param, quint32 mask);
  virtual qint16 GetIndSceneParamAddessOffset(quint32 channel, quint32 param, quint32* offset, quint32* size,
                                              quint32* bit);
  virtual quint8* GetSceneBaseAddress();
  virtual qint16 GetIndPlayBufferAddessOffset(quint32 channel, quint32 param, quint32* offset, quint32* size,
                                              quint32* bit);
  virtual quint8* GetPlayBufferBaseAddress();

  // The root's switches.
  virtual quint8 GetRecalling();
  virtual quint8 GetSceneRecalling();
  virtual quint8 GetPairCopying();
  virtual void SetEditFlagMask(quint8 on);
  virtual quint8 GetEditFlagMask();
  virtual quint8 IsNonBackup();
  virtual void SetCallbackEnable(quint8 on);
  virtual void SetChPairCallbackProc(PairCallbackProc proc);
  virtual void SetBusPairCallbackProc(PairCallbackProc proc);
  virtual void SetAUXPairCallbackProc(PairCallbackProc proc);
  virtual void ChPairCallback(quint16 n);
  virtual void BusPairCallback(quint16 n);
  virtual void AUXPairCallback(quint16 n);
  virtual CLibraryBase** GetLibrary();

  // Linked writes and handlers.
  virtual qint16 SetRelatedParam(quint32 element, quint32 channel, quint32 param, qint32 value, quint32 mask);
  virtual void SetGroupProcPtr(GroupProc handler);
  virtual quint8 ExecGroupProc(quint32 channel, quint32 param, qint32 value, quint32 mask);
  virtual quint32 GetRelatedDIrtyFlag();
  virtual void PairCopyCore(const PairTable* table, quint32 source, quint32 destination, quint8 reset, quint32 mask);
  virtual void PairCopyChAUX(quint32 source, quint32 destination, quint8 reset, quint32 mask);
  virtual qint16 SetIndParamCoreComp(quint32 channel, quint32 param, qint32 value, quint8 compare);

  qint16 SetIndParamCore(quint32 channel, quint32 param, qint32 value)
  {
    return SetIndParamCoreComp(channel, param, value, 0);
  }
  quint8* GetCurrentParamPtr(quint32 param);
  static bool IgnoreEditFlag(quint32 element, quint32 param);

  GroupProc GetGroupProcPtr() const { return m_groupProc; }
  CMixerMemory* GetRoot() const { return m_root; }
  const quint8* GetElementDesc() const { return m_desc; }
  bool HasPlayBuffer() const { return m_hasPlayBuffer != 0; }
  bool HasEditFlags() const { return m_hasEditFlags != 0; }
  bool IsSceneElement() const { return m_sceneElement != 0; }
  // Dirty set k as stored (null when the element keeps no such set).
  const quint8* GetDirtySet(int k) const { return k >= 0 && k < kNumDirtySets ? m_dirty[k] : nullptr; }
  quint32 GetDirtySummary() const { return m_dirtySummary; }

  // Marks one value in every set of `mask` the element keeps; the caller has checked that the
  // channel and the parameter lie inside the element. The group set takes the parameter's group
  // bit, every other set the value's own bit, at the places worked out when the element was made.
  void MarkDirty(quint32 channel, quint32 param, quint32 mask)
  {
    quint32 sets = mask & m_dirtySets;
    if (sets & 1u) {
      const quint16 group = m_groupOfParam[param];
      if (group == kNoGroup) {
        sets &= ~1u;
      } else {
        const quint32 bit = m_groups * channel + group;
        m_dirty[0][bit >> 3] |= quint8(1u << (bit & 7));
      }
    }
    m_dirtySummary |= sets;
    sets &= ~1u;
    if (!sets)
      return;
    const quint32 bit = m_params * channel + param;
    const quint32 byte = bit >> 3;
    const quint8 value = quint8(1u << (bit & 7));
    do {
      m_dirty[std::countr_zero(sets)][byte] |= value;
      sets &= sets - 1;
    } while (sets);
  }

private:
  bool badIndex(quint32 channel, quint32 param) const { return channel >= m_channels || param >= m_params; }
  const ParamDesc& paramDesc(quint32 param) const;
  quint32 kindOf(quint32 param) const { return paramDesc(param).kind; }
  quint32 bitCount(int set) const;
  quint32 setBytes(int set) const;
  // The bit of a value in dirty set `set`; false when the value has none there.
  bool dirtyBitOf(int set, quint32 channel, quint32 param, quint32* bit) const;
  void clearDirtyBit(int set, quint32 bit);
  // Whether a dirty-flag call on one parameter goes on to the sets: no set named or a wrong index
  // is refused (*result kMemOutOfRange); a mask naming none of the element's flags does nothing
  // (*result 0).
  bool paramDirtyCallGoesOn(quint32 channel, quint32 param, quint32 mask, qint16* result) const;
  // Whether the mask names dirty set `set` and the element keeps it.
  bool keepsNamedSet(quint32 mask, int set) const;
  quint32 pairMaskOf(quint32 mask) const;
  static qint32 readValue(const quint8* array, quint32 kind, quint32 channel);
  static void storeValue(quint8* array, quint32 kind, quint32 channel, qint32 value);
  qint16 checkRange(quint32 channel, quint32 param, qint32* value, bool nameCopyRule);
  qint16 storeAndMark(quint32 channel, quint32 param, qint32 value, quint32 mask);
  void markSceneEdited(quint32 param);
  CElement* elementAt(quint32 number) const;
  qint16 pairBalance(quint32 balanceElement, quint32 source, quint32 mask);
  qint16 linkCopyFrom(CElement* member, quint32 memberChannel, quint32 channel, quint32 params, quint32 mask);
  qint16 linkCopyOutput(quint32 channel, quint32 group, bool eq, quint32 mask);

  quint8** m_valueTable = nullptr;
  quint32 m_number = 0;
  quint32 m_flagRequire = 0;
  const quint8* m_desc = nullptr;
  quint32 m_allocatedBytes = 0;
  quint32 m_maxParamsInGroup = 0;
  quint32 m_groupSetBytes = 0;
  quint32 m_paramSetBytes = 0;
  quint32 m_dirtySummary = 0;
  CElement** m_elements = nullptr;
  CLibraryBase** m_libraries = nullptr;
  CMixerMemory* m_root = nullptr;
  quint8* m_dirty[kNumDirtySets] = {};
  // The dirty places, worked out once: bit k for each set k the element keeps, and the group of
  // each parameter in the group set (kNoGroup for a group number past the group count, which
  // forms no bit).
  static constexpr quint16 kNoGroup = 0xFFFF;
  quint32 m_dirtySets = 0;
  std::vector<quint16> m_groupOfParam;
  quint8* m_editFlags = nullptr;
  quint8** m_playBufferTable = nullptr;
  quint8 m_hasPlayBuffer = 0;
  quint8 m_sceneElement = 0;
  quint8 m_hasEditFlags = 0;
  GroupProc m_groupProc = nullptr;

  // Read once from the description.
  quint32 m_channels = 0;
  quint32 m_params = 0;
  quint32 m_groups = 0;
  quint32 m_category = 0;
  const ParamDesc* m_paramTable = nullptr;
};
