// The undo entries of the current data and of the scene index table: a recall (undone by the
// library's own undo, which toggles), a current-data write with the image it replaced, and the
// scene index table before a renumbering.
#pragma once

#include "Widgets/CLibraryList/CLibOperatorBasic.h"
#include "Widgets/CLibraryList/undoObject.h"

#include <QPointer>

class LibItemData;

class InternalRecallUndoObject : public undoObject {
public:
  InternalRecallUndoObject(CLibOperatorBasic* op, CLibOperatorBasic::TTargetModule target);
  void execute() override;
  CLibOperatorBasic::TTargetModule target() const { return m_target; }

private:
  QPointer<CLibOperatorBasic> m_op;
  CLibOperatorBasic::TTargetModule m_target;
};

class CurrentDataUndoObject : public undoObject {
public:
  CurrentDataUndoObject(CLibOperatorBasic* op, CLibOperatorBasic::TTargetModule target);
  ~CurrentDataUndoObject() override;
  void execute() override;
  const LibItemData* image() const { return m_image; }

private:
  QPointer<CLibOperatorBasic> m_op;
  LibItemData* m_image = nullptr;
  CLibOperatorBasic::TTargetModule m_target;
};

class InternalLibTableUndoObject : public undoObject {
public:
  explicit InternalLibTableUndoObject(CLibOperatorBasic* op);
  ~InternalLibTableUndoObject() override;
  void execute() override;
  const LibItemData* table() const { return m_table; }

private:
  QPointer<CLibOperatorBasic> m_op;
  LibItemData* m_table = nullptr;
};
