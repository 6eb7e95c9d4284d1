/*
 * Hands a row's saved image back to the disk data, and does nothing once that object is gone.
 */
#include "Widgets/CLibraryList/ExternalUndoObject.h"

#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibItemData.h"

ExternalUndoObject::ExternalUndoObject(const char* name, LibraryDiskData* data, LibItemData* image, int row)
    : undoObject(name), m_data(data), m_image(image), m_row(row)
{
}

ExternalUndoObject::~ExternalUndoObject()
{
  delete m_image;
}

void ExternalUndoObject::execute()
{
  if (!m_data)
    return;
  // An image without data still holds placeholder text, so null and 0 are passed instead.
  const bool valid = m_image && m_image->isValid();
  m_data->setItemData(unsigned(m_row), valid ? m_image->data() : nullptr, valid ? unsigned(m_image->size()) : 0u);
}
