// The copy of the current scene into a range of stored scenes, writing only the parameter classes
// the global-paste selection allows, with a backup of the destination scenes (and, in scene auto
// mode, their shadows) so that the paste can be undone.
#pragma once
#include "memAPI2/copy/CChCopy.h"

struct GlobalCopyUndoInfo {
  quint16 scene;  // scene number, or scene + 100 for its shadow
  quint8* block;  // the stored, compressed scene data
  quint32 size;  // 0: the record is free
};

class CGlobalCopy : public CChCopy {
public:
  static constexpr int kNumUndoInfo = 20;
  static constexpr qint16 kMemSceneNotValid = -17;

  CGlobalCopy(void* owner, quint32 libraryKind, DeliverFilterProc filter);
  ~CGlobalCopy() override;

  qint16 Copy() override;
  qint16 Paste() override;
  quint8 IsEmpty(quint16* module) override;
  quint8 SourceIsScene() override;
  quint8 DstIsScene() override;

  qint16 ExecCopyPaste();
  qint16 Paste(quint16 scene);
  qint16 BackupToUndo();
  qint16 BackupToUndoCore(quint16 scene, quint16 slot);
  qint16 Undo();
  quint8 HasValidUndo();
  qint16 ClearUndo();
  qint16 ClearShodowUndo();
  qint16 CheckDstSceneStatus();
  qint16 CheckDstSceneStatus(quint16 scene);
  void InitUndoInfo(GlobalCopyUndoInfo* info);

  const GlobalCopyUndoInfo& UndoInfo(int slot) const { return undoInfo[slot]; }

private:
  // The destination range (kGlobalPasteEnable parameters 2 and 3, channel 0).
  void DestinationRange(quint16* first, quint16* last);
  GlobalCopyUndoInfo undoInfo[kNumUndoInfo];
};
