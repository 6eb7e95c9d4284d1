/*
 * Entries that write saved state back through the library operator they were made with. The
 * current-data and index-table entries copy that state in their constructors, while the recall
 * entry stores only its target and relies on the operator's undo. Each keeps the operator in a
 * QPointer, so executing an entry after the operator is destroyed does nothing. A recall or
 * current-data write that returns 0 is followed by alertTask; the index table is written without
 * it.
 */
#include "Widgets/CLibraryList/CurrentDataUndoObjects.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CLibraryList/LibItemData.h"

#include <QByteArray>

#include <cstring>
#include <vector>

namespace {

// Accepts null, so callers can pass on what memAPI() returned.
void alertTask(TMemAPIBasic* whole)
{
  TServerValues* server = whole ? serverValues(whole) : nullptr;
  if (server && server->memApiTaskObject())
    server->memApiTaskObject()->alert();
}

}  // namespace

InternalRecallUndoObject::InternalRecallUndoObject(CLibOperatorBasic* op, CLibOperatorBasic::TTargetModule target)
    : undoObject("Recall"), m_op(op), m_target(target)
{
}

void InternalRecallUndoObject::execute()
{
  if (!m_op)
    return;
  TMemAPIBasic* server = m_op->memAPI();
  if (m_op->executeMemAPIUndo(m_target, TServerValues::dirtyAllWOsmFlags()) == 0)
    alertTask(server);
}

CurrentDataUndoObject::CurrentDataUndoObject(CLibOperatorBasic* op, CLibOperatorBasic::TTargetModule target)
    : undoObject("CurrentData"), m_op(op), m_target(target)
{
  if (!op)
    return;
  const unsigned long size = op->getCurrentSize();
  if (size == 0)
    return;
  QByteArray buffer(qsizetype(size), 0);
  unsigned long dataSize = 0;
  // The buffer has the storage's full size, but only the reported bytes are kept: with size 1000
  // and dataSize 300 the image is 300 bytes. On a failed read or an impossible length m_image
  // stays null, and execute then does nothing.
  if (op->getCurrentData(target, buffer.data(), size, &dataSize) == 0 && dataSize > 0 && dataSize <= size)
    m_image = new LibItemData(buffer.constData(), int(dataSize));
}

CurrentDataUndoObject::~CurrentDataUndoObject()
{
  delete m_image;
}

void CurrentDataUndoObject::execute()
{
  if (!m_op || !m_image || !m_image->isValid())
    return;
  TMemAPIBasic* server = m_op->memAPI();
  // A scene's current data is a compressed image: it fits the storage's size rather than filling it.
  if (!server || m_image->size() <= 0 || static_cast<unsigned long>(m_image->size()) > m_op->getCurrentSize())
    return;
  if (m_op->setCurrentData(m_target, m_image->data(), static_cast<unsigned long>(m_image->size()),
                           TServerValues::dirtyAllWOsmFlags(), false) == 0)
    alertTask(server);
}

InternalLibTableUndoObject::InternalLibTableUndoObject(CLibOperatorBasic* op) : undoObject("LibIndexTable"), m_op(op)
{
  if (!op)
    return;
  const unsigned long size = op->getLibIndexTableSize();
  if (size == 0)
    return;
  // Rounds up to whole 16-bit elements: 5 bytes need 3, so copying size bytes stays inside the
  // vector.
  std::vector<unsigned short> table((size + 1) / 2, 0);
  op->getLibIndexTable(table.data());
  m_table = new LibItemData(reinterpret_cast<const char*>(table.data()), int(size));
}

InternalLibTableUndoObject::~InternalLibTableUndoObject()
{
  delete m_table;
}

void InternalLibTableUndoObject::execute()
{
  if (!m_op || !m_table || !m_table->isValid())
    return;
  // Unlike the current data, the table must match the operator's size exactly.
  if (static_cast<unsigned long>(m_table->size()) != m_op->getLibIndexTableSize())
    return;
  // The image holds plain chars; copying them gives setLibIndexTable properly aligned 16-bit
  // elements.
  std::vector<unsigned short> table((size_t(m_table->size()) + 1) / 2, 0);
  std::memcpy(table.data(), m_table->data(), size_t(m_table->size()));
  m_op->setLibIndexTable(table.data());
}
