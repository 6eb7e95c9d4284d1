/*
 * Owns the entries added to it and replays them in that order between the disk data's
 * startUndoMacro and endUndoMacro.
 */
#include "Widgets/CLibraryList/UndoMacro.h"

#include "Widgets/CLibraryList/CLibraryDiskData.h"

UndoMacro::UndoMacro(const char* name, LibraryDiskData* data) : undoObject(name), m_data(data) {}

UndoMacro::~UndoMacro()
{
  for (undoObject* entry : m_children)
    delete entry;
}

undoObject* UndoMacro::child(unsigned int index) const
{
  return index < m_children.size() ? m_children[index] : nullptr;
}

void UndoMacro::addObject(undoObject* entry)
{
  // Null is dropped here, so execute can call each child unchecked.
  if (entry)
    m_children.push_back(entry);
}

void UndoMacro::execute()
{
  if (!m_data)
    return;
  LibraryDiskData* data = m_data;
  data->startUndoMacro();
  for (undoObject* entry : m_children)
    entry->execute();
  data->endUndoMacro();
}
