/*
 * Keeps one disk of entries per library kind, a current disk that the entry methods work on, and a
 * short undo stack. An edit through setItemData or getRawItemDataForWrite first stores a clone of
 * the entry and announces its row with dataChanged. While a macro is open the clones collect in
 * it, and endUndoMacro puts them on the stack as one step. Disks and undo entries are owned here
 * and deleted with the object.
 */
#include "Widgets/CLibraryList/CLibraryDiskData.h"

#include "Widgets/CLibraryList/ExternalUndoObject.h"
#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/LibraryDisk.h"
#include "Widgets/CLibraryList/UndoMacro.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "platform/diagnostics/SystemAssert.h"

LibraryDiskData::LibraryDiskData(int count, const int* entries, const int* kinds)
{
  for (int i = 0; i < count; ++i)
    m_disks.push_back(new LibraryDisk(kinds[i], entries[i]));
  m_current = m_disks.empty() ? nullptr : m_disks[0];
  m_currentIndex = 0;
}

LibraryDiskData::~LibraryDiskData()
{
  for (LibraryDisk* disk : m_disks)
    delete disk;
  m_disks.clear();
  m_current = nullptr;
  flushUndos();
}

void LibraryDiskData::setCurrentDisk(int kind)
{
  // Undo entries are made with a row number and no disk number, so they go before another disk
  // becomes current. An unknown kind empties the stack too, but keeps the current disk.
  flushUndos();
  for (size_t i = 0; i < m_disks.size(); ++i) {
    if (m_disks[i]->libId() == kind) {
      m_current = m_disks[i];
      m_currentIndex = int(i);
      return;
    }
  }
}

bool LibraryDiskData::setCurrentDiskByCatId(int category)
{
  const int disk = diskOfCategory(unsigned(category));
  if (disk < 0)
    return false;
  m_current = m_disks[size_t(disk)];
  m_currentIndex = disk;
  return true;
}

void LibraryDiskData::setCurrentDiskInternal(unsigned int index)
{
  if (int(index) != m_currentIndex && index < m_disks.size()) {
    m_current = m_disks[index];
    m_currentIndex = int(index);
  }
}

int LibraryDiskData::diskOfCategory(unsigned int category) const
{
  for (size_t i = 0; i < m_disks.size(); ++i)
    if (m_disks[i]->libCatId() == category)
      return int(i);
  return -1;
}

void LibraryDiskData::eraseCurrentDisk()
{
  // Emptying the disk pushes no undo entry and emits no dataChanged.
  if (!m_current)
    return;
  for (LibItemData* entry : **m_current)
    if (entry->isValid())
      entry->setData(nullptr, 0);
}

int LibraryDiskData::getCurrentNumReadOnly() const
{
  return m_current ? LibraryDiskTables::readOnlyOfKind(m_current->libId()) : 0;
}

int LibraryDiskData::getCurrentNumItems() const
{
  return m_current ? int(m_current->entries().size()) : 0;
}

void LibraryDiskData::setCurrentFilename(const QString& name)
{
  if (m_current)
    m_current->setFileName(name);
}

QString LibraryDiskData::getCurrentFilename() const
{
  return m_current ? m_current->filename() : QString();
}

QString LibraryDiskData::getCurrentDisplayName() const
{
  return m_current ? m_current->displayname() : QString();
}

LibItemData* LibraryDiskData::getItem(unsigned int index) const
{
  if (!m_current || index >= m_current->entries().size())
    return nullptr;
  return m_current->entries()[index];
}

bool LibraryDiskData::isValidItem(unsigned int index) const
{
  const LibItemData* item = getItem(index);
  return item && item->isValid();
}

char* LibraryDiskData::getItemData(unsigned int index) const
{
  const LibItemData* item = getItem(index);
  return item ? item->data() : nullptr;
}

int LibraryDiskData::getItemSize(unsigned int index) const
{
  const LibItemData* item = getItem(index);
  return item ? item->size() : 0;
}

undoObject* LibraryDiskData::makeItemUndo(unsigned int index)
{
  LibItemData* item = getItem(index);
  if (!item)
    return nullptr;
  // The clone holds the entry as it is now, so this has to run before the entry's data changes.
  return new ExternalUndoObject("Ext_setDataUndo", this, item->clone(), int(index));
}

void LibraryDiskData::setItemData(unsigned int index, const char* data, unsigned int size)
{
  LibItemData* item = getItem(index);
  if (!item)
    return;
  pushUndo(makeItemUndo(index));
  item->setData(data, int(size));
  emit dataChanged(int(index));
}

void LibraryDiskData::pushItemUndo(unsigned int index)
{
  if (getItem(index))
    pushUndo(makeItemUndo(index));
}

char* LibraryDiskData::getRawItemDataForWrite(unsigned int index)
{
  LibItemData* item = getItem(index);
  if (!item)
    return nullptr;
  // The clone is taken before the pointer is handed out, because the caller writes through it
  // after this method has returned.
  pushUndo(makeItemUndo(index));
  emit dataChanged(int(index));
  return item->data();
}

// Takes ownership of the entry. An open macro receives it; otherwise the oldest entries are
// deleted to make room, so with a limit of 2 a third push drops the first.
void LibraryDiskData::pushUndo(undoObject* entry)
{
  if (!entry)
    return;
  if (m_macroInProgress && m_macro) {
    m_macro->addObject(entry);
    return;
  }
  while (m_undoStack.size() >= maxUndoStackSize) {
    delete m_undoStack.front();
    m_undoStack.pop_front();
  }
  m_undoStack.push_back(entry);
}

// The newest entry stays on the stack, which still owns it; null when the stack is empty.
undoObject* LibraryDiskData::popUndo() const
{
  return m_undoStack.empty() ? nullptr : m_undoStack.back();
}

undoObject* LibraryDiskData::undoAt(unsigned int index) const
{
  return index < m_undoStack.size() ? m_undoStack[index] : nullptr;
}

void LibraryDiskData::UndoCurrentDisk()
{
  if (undoObject* entry = popUndo())
    entry->execute();
}

void LibraryDiskData::flushUndos()
{
  for (undoObject* entry : m_undoStack)
    delete entry;
  m_undoStack.clear();
  delete m_macro;
  m_macro = nullptr;
  m_macroInProgress = false;
}

void LibraryDiskData::startUndoMacro()
{
  if (!SYS_ASSERT(m_macroInProgress == false, "m_macroInProgress == false")) {
    // The unfinished macro is replaced; its entries go with it.
    delete m_macro;
    m_macro = nullptr;
  }
  m_macro = new UndoMacro("MacroUndo", this);
  m_macroInProgress = true;
}

void LibraryDiskData::endUndoMacro()
{
  // The flag and the member are cleared first, since pushUndo would otherwise add the macro to
  // itself.
  m_macroInProgress = false;
  UndoMacro* macro = m_macro;
  m_macro = nullptr;
  if (!macro)
    return;
  // A macro without children is dropped, so that it does not push a real step off the stack.
  if (macro->numChildren() == 0) {
    delete macro;
    return;
  }
  pushUndo(macro);
}
