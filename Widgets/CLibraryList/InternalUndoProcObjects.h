// The entries that open and close a raw-data bracket when a command's macro is replayed: the first
// suspends the operator's device communication and opens its bulk job, the last resumes it and
// sends the restored entries. Each pushes a copy of itself, so the new macro is bracketed too.
#pragma once

#include "Widgets/CLibraryList/undoObject.h"

#include <QPointer>

class CLibOperatorBasic;

class InternalUndoPreProcObject : public undoObject {
public:
  explicit InternalUndoPreProcObject(CLibOperatorBasic* op);
  void execute() override;

private:
  QPointer<CLibOperatorBasic> m_op;
};

class InternalUndoPostProcObject : public undoObject {
public:
  explicit InternalUndoPostProcObject(CLibOperatorBasic* op);
  void execute() override;

private:
  QPointer<CLibOperatorBasic> m_op;
};
