// The undo entry of one file-list row: the row's former image, put back through the disk data's
// setItemData (which saves the image it replaces in turn).
#pragma once

#include "Widgets/CLibraryList/undoObject.h"

#include <QPointer>

class LibItemData;
class LibraryDiskData;

class ExternalUndoObject : public undoObject {
public:
  // Takes the image over.
  ExternalUndoObject(const char* name, LibraryDiskData* data, LibItemData* image, int row);
  ~ExternalUndoObject() override;

  void execute() override;
  int channel() const { return m_row; }
  const LibItemData* image() const { return m_image; }

private:
  QPointer<LibraryDiskData> m_data;
  LibItemData* m_image;
  int m_row;
};
