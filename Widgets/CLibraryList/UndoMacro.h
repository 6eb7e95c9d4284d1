// Several undo entries made by one command, executed as one step: the children run oldest first
// inside a new macro of the disk data, which collects their inverses.
#pragma once

#include "Widgets/CLibraryList/undoObject.h"

#include <QPointer>

#include <vector>

class LibraryDiskData;

class UndoMacro : public undoObject {
public:
  UndoMacro(const char* name, LibraryDiskData* data);
  ~UndoMacro() override;

  void execute() override;
  unsigned int numChildren() const { return unsigned(m_children.size()); }
  // Null for an index at or past the count.
  undoObject* child(unsigned int index) const;
  // Appends the entry; the macro takes it over.
  void addObject(undoObject* entry);

private:
  std::vector<undoObject*> m_children;
  QPointer<LibraryDiskData> m_data;
};
