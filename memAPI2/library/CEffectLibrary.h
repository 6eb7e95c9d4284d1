// The effect library (kind 6): effect programs of one effect unit each (the channel argument is
// the unit 0-3), 122 read-only factory programs, a validity check of the effect type before a
// recall, compare or store, its own one-level undo and redo with compare mode, the last number of
// each number group, and the conversion of records to and from the mixing console's numbering.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

class CEffectLibrary : public CLibraryBase {
public:
  explicit CEffectLibrary(void* owner);
  ~CEffectLibrary() override;

  void Initialize() override;
  qint16 ConvertMixerDataCore(quint8* record, quint32 size, ConvertDirection direction) override;
  qint16 CollectParamsCore(quint16 unit, quint8* record) override;
  qint16 DeliverParamsWithEnableCore(quint16 unit, quint32 flags, quint8 enable, quint8* record) override;
  qint16 Store(quint16 module, quint16 unit, quint16 number, quint32 flags) override;
  qint16 Recall(quint16 module, quint16 unit, quint16 number, quint32 flags) override;
  qint16 Clear(quint16 number, quint32 flags) override;
  qint16 SetTitle(quint16 number, const quint8* title, quint32 flags) override;
  void GetCurrentTitle(quint8* out) override;
  void GetCurrentTitle(quint16 module, quint16 unit, quint8* out) override;
  void SetCurrentTitle(quint16 module, quint16 unit, const quint8* title, quint32 flags) override;
  qint16 SetCurrentData(quint16 module, quint16 unit, quint32 flags, const quint8* data, quint32 size,
                        quint8 asRecall) override;
  void AutomixRecallNotify(quint16 module, quint16 unit, quint16 number) override;
  qint16 Compare(quint16 module, quint16 unit, quint16 number, quint32 flags) override;
  qint16 Undo(quint16 module, quint16 unit, quint16 number, quint32 flags) override;
  void SetLibNumberNow(quint16 unit, quint16 number) override;
  void SetLibNumberLast(quint16 unit, quint16 number) override;
  void SetLibUndoInfo(quint16 unit, quint16 kind, quint16 number) override;
  qint16 RecallFromBufferPreProc(quint16 module, quint16 unit, quint8* record, quint32 flags) override;
  qint16 RecallFromBufferPostProc(qint16 result, quint16 module, quint16 unit, quint8* record, quint32 flags) override;

  qint16 SetTovraLcdBack(quint16 number, quint8 colour, quint32 flags) override;

  virtual void SetLastLibIndex(quint16 number);
  // The display colour of the program in the unit's edit buffer. It comes with the program (a
  // recall, a compare, an undo, current data from the device or a file), goes with it into a store,
  // and follows a colour given to the entry the edit buffer was last recalled from or stored into,
  // as the title does; a swap or move of entries in the library leaves it alone, as it leaves the
  // edit buffer and its title. It travels in byte 19 of the unit's current data.
  quint8 GetCurrentTovraLcdBack(quint16 unit) const;

protected:
  bool CurrentTitleFollows(quint16 number) override;

private:
  qint32 Aux(quint32 element, quint32 param);
  void SetAux(quint32 element, quint32 param, qint32 value);
  // Notes a store, recall or clear (its kOperationLock slot) of entry n as the last operation: its
  // slot takes the number, the other two are set to 0, recall before store before clear.
  void MarkLastOperation(quint32 operation, quint16 number);
  // The library's own state values on channel 0; a flag is written back to 0 only when set.
  qint32 OwnState(quint32 param) { return StateValue(0, param); }
  void SetOwnState(quint32 param, qint32 value) { SetStateValue(0, param, value); }
  void ClearOwnFlag(quint32 param);
  void ClearBypassOfUnit0();
  void MarkTypeOfUnit0(quint32 flags);
  // Whether the effect type of a record or of an entry may run on the unit: 0, -14 or a refusal.
  qint32 TypeValidity(quint16 unit, qint32 type);
  bool Refused(qint32 validity) const { return validity == kEffNotAvailable || validity == kEffAddOnMissing; }

  static constexpr quint16 kUnits = 4;
  quint8 programColour[kUnits] = {kNoDataColour, kNoDataColour, kNoDataColour, kNoDataColour};
};

// Effect types and parameter values between this device's numbering and the console's:
// direction 0 from the console, 1 towards it.
quint8 ConvertEffectTypeValue(quint8 type, CCollectionBase::ConvertDirection direction);
qint16 ConvertEffectParamValue(quint8 type, quint16 element, quint16 param, CCollectionBase::ConvertDirection direction,
                               qint32 value, qint32* out);
