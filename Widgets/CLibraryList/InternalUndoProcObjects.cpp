/*
 * The opening entry pushes its copy before replaceRawDataPre and the closing entry after
 * replaceRawDataPost, so the two copies also enclose anything pushed during those calls or between
 * them.
 */
#include "Widgets/CLibraryList/InternalUndoProcObjects.h"

#include "Widgets/CLibraryList/CLibOperatorBasic.h"

InternalUndoPreProcObject::InternalUndoPreProcObject(CLibOperatorBasic* op)
    : undoObject("Int_SetDataPreProcess"), m_op(op)
{
}

void InternalUndoPreProcObject::execute()
{
  if (!m_op)
    return;
  m_op->pushUndo(new InternalUndoPreProcObject(m_op));
  m_op->replaceRawDataPre();
}

InternalUndoPostProcObject::InternalUndoPostProcObject(CLibOperatorBasic* op)
    : undoObject("Int_SetDataPostProcess"), m_op(op)
{
}

void InternalUndoPostProcObject::execute()
{
  if (!m_op)
    return;
  m_op->replaceRawDataPost(true);
  m_op->pushUndo(new InternalUndoPostProcObject(m_op));
}
