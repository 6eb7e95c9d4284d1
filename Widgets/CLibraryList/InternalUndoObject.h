// The undo entry of one library entry written through an operator: the entry's former image (an
// invalid image when it held no data), put back with setLibData, or by clearing the entry.
#pragma once

#include "Widgets/CLibraryList/undoObject.h"

#include <QPointer>

class CLibOperatorBasic;
class LibItemData;

class InternalUndoObject : public undoObject {
public:
  InternalUndoObject(CLibOperatorBasic* op, unsigned int libNo);
  ~InternalUndoObject() override;

  void execute() override;
  const LibItemData* image() const { return m_image; }
  unsigned int libNo() const { return m_libNo; }

private:
  QPointer<CLibOperatorBasic> m_op;
  LibItemData* m_image;
  unsigned int m_libNo;
};
