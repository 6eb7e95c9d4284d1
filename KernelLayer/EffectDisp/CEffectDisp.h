// The effect display engine: turns the words of the effect element (87) into the names, values,
// ranges, defaults, texts and control kinds of the effect editor's display positions. It keeps no
// data of its own and takes no lock; callers hold the device server's lock.
#pragma once
#include "memAPI2/effects/fx_types.h"

class CElement;

class CEffectDisp {
public:
  CEffectDisp() = default;
  virtual ~CEffectDisp();
  CEffectDisp(const CEffectDisp&) = delete;
  CEffectDisp& operator=(const CEffectDisp&) = delete;

  virtual void Initialize(CElement** elements);
  // Positions above 63 are sub-page positions; with 0x0800 the status is also kept in status.
  virtual quint32 GetParam(int unit, int position, FX_PRMINFO* info, unsigned long mask);
  // Positions above 63 are sub-page positions.
  virtual quint32 SetParam(int unit, int position, int value, unsigned long dirty);
  // 1 dirty, 0 clean, 2 or 4 on error; the set and reset answer 1, or 16 for an element error.
  virtual quint32 GetParamDirty(int unit, int position, unsigned long mask, unsigned char reset);
  virtual quint32 SetParamDirty(int unit, int position, unsigned long mask);
  virtual quint32 ResetParamDirty(int unit, int position, unsigned long mask);
  // Writes a working copy back: every word with the full mask, the caller's mask on the changed
  // ones; a failed write gives 16 and the loop goes on.
  virtual quint32 UpdateMemory(int unit, FX_PRM* prm, unsigned long dirty);
  virtual void InitTempoPrmBase(int unit);
  // 1 when the change may be made; raises the effect library's edit flag on a real change.
  virtual quint32 ParmChgValidity(unsigned long element, unsigned short param, int channel, int value,
                                  unsigned long dirty);
  virtual quint32 IsTempoSyncOn(int unit);

  virtual quint32 GetMainParam(int unit, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetSubParam(int unit, int position, FX_PRMINFO* info, int mask);
  virtual quint32 SetMainParam(int unit, int position, int value, unsigned long dirty);
  virtual quint32 SetSubParam(int unit, int position, int value, unsigned long dirty);
  virtual quint32 GetMainParamDirty(int unit, int position, unsigned long mask, unsigned char reset);
  virtual quint32 GetSubParamDirty(int unit, int position, unsigned long mask, unsigned char reset);
  virtual quint32 SetMainParamDirty(int unit, int position, unsigned long mask);
  virtual quint32 SetSubParamDirty(int unit, int position, unsigned long mask);
  virtual quint32 ResetMainParamDirty(int unit, int position, unsigned long mask);
  virtual quint32 ResetSubParamDirty(int unit, int position, unsigned long mask);
  virtual quint32 GetSwtEQParamDirty(int unit, int position, unsigned long mask, unsigned char reset);

  // Sub-page members: (unit, type, position or index within the member's group, info, mask).
  virtual quint32 GetMixBalData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetBypassData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetBPMData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetMIDIClkData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetTapData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetFreezeData(int unit, quint8 type, int index, FX_PRMINFO* info, int mask);
  virtual quint32 GetRevCtrlData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetRevPanData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetPanTrgData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetPanResetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetDynSoloData(int unit, quint8 type, int index, FX_PRMINFO* info, int mask);
  virtual quint32 GetGRMetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetStGRMetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetDualGRMetData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetGRSelData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetSwtEQFlatData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetSwtEQAlgoTypeData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);
  virtual quint32 GetSwtEQCurveData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask);

  // Nothing is written while the device is locked or comparing; the position is not used.
  virtual quint32 SetBPMData(int unit, int position, int value, unsigned long dirty);
  virtual quint32 SetDynSoloData(int unit, int index, int value, unsigned long dirty);
  virtual quint32 SetSwtEQAlgoTypeData(int unit, int position, int value, unsigned long dirty);

  // Loads the unit's 32 stored words, type, bypass, BPM, mix and utility from element 87.
  virtual quint32 SetPrmBuf(int unit, FX_PRM* prm);
  virtual void IfParamIsChanged_SetEditFlag(int unit, FX_PRM* prm, unsigned long dirty);

  // Per parameter offset of a type.
  virtual quint32 GetDispPrmName(int type, int offset, signed char* name);
  virtual quint32 GetDispPrmData(int offset, FX_PRM* prm, signed char* text);
  virtual quint32 GetDispPrmMax(int type, int offset, long* max);
  virtual quint32 GetDispPrmValue(int offset, FX_PRM* prm, long* value);
  // Applies a value at an offset to a working copy with every rule that ties words together.
  virtual quint32 UpdateDispPrmData(int unit, int offset, int value, FX_PRM* prm);

  // Tempo sync of the tempo-linked parameters.
  virtual void SyncStart(int unit, FX_PRM* prm);
  // The value to store at a written offset of a tempo type.
  virtual int CheckTempoPrm(int unit, int offset, int value, FX_PRM* prm);
  virtual quint32 UpdateTempoData(int unit, int bpm, FX_PRM* prm);

  CElement** elements() const { return m_elements; }

protected:
  // The unit's effect type, 255 when the unit or its element does not exist.
  quint8 unitType(int unit) const;
  qint32 read(quint32 element, quint32 param, quint32 channel) const;
  // The element's set-and-dirty write, its checked write, its dirty operations: the element's
  // result, -1 when the element does not exist.
  qint16 writeAndDirty(quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask) const;
  qint16 writeChecked(quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask) const;
  bool locked() const;
  bool comparing() const;

private:
  // A member's frame: fxType first, then the answer for a type the position does not belong to.
  struct SubAddress {
    quint32 element;
    quint32 param;
    quint32 channel;
  };
  quint32 notForType(FX_PRMINFO* info, int mask) const;
  // Fills value, max, min, element, channel, param, valid, kind and defValue of an address.
  void fillAddress(const SubAddress& address, FX_PRMINFO* info, int mask, quint32 kind, bool withDefault) const;
  void fillName(FX_PRMINFO* info, int mask, const char* name) const;
  void fillText(FX_PRMINFO* info, int mask, const char* text) const;
  quint32 onOffMember(int unit, quint8 type, bool belongs, const SubAddress& address, const char* name,
                      FX_PRMINFO* info, int mask);
  quint32 buttonMember(quint8 type, bool belongs, const char* name, quint32 kind, FX_PRMINFO* info, int mask);
  // The record of an offset of a type, resolving second words; null for none.
  static const FX_PRMCTL* recordOf(int type, int offset);

  CElement** m_elements = nullptr;  // not owned
};

// Makes a new engine in out, initialises it and clears unit 0's freeze play, record and timer.
void fx_displibInit(CEffectDisp** out, CElement** elements);
