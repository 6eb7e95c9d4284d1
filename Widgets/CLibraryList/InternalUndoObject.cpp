/*
 * Reads a library entry's bytes when built and, when executed, writes them back or clears the
 * entry.
 */
#include "Widgets/CLibraryList/InternalUndoObject.h"

#include "Widgets/CLibraryList/CLibOperatorBasic.h"
#include "Widgets/CLibraryList/LibItemData.h"

#include <QByteArray>

InternalUndoObject::InternalUndoObject(CLibOperatorBasic* op, unsigned int libNo)
    : undoObject("Int_SetDataUndo"), m_op(op), m_image(nullptr), m_libNo(libNo)
{
  // The operator takes 16-bit numbers, so higher bits are dropped: 65537 becomes 1.
  const auto n = static_cast<unsigned short>(libNo);
  if (op && op->hasValidData(n)) {
    const unsigned long size = op->getDataSize(n);
    if (size > 0) {
      QByteArray bytes(qsizetype(size), 0);
      if (op->getLibData(n, bytes.data(), size) == 0)
        m_image = new LibItemData(bytes.constData(), int(bytes.size()));
    }
  }
  // Keeps m_image non-null on every path, a null op included, so execute can call isValid without
  // a check.
  if (!m_image)
    m_image = new LibItemData(false);
}

InternalUndoObject::~InternalUndoObject()
{
  delete m_image;
}

void InternalUndoObject::execute()
{
  if (!m_op)
    return;
  const auto n = static_cast<unsigned short>(m_libNo);
  if (m_image->isValid())
    m_op->setLibData(n, m_image->data(), static_cast<unsigned long>(m_image->size()), true);
  else
    m_op->clearLibrary(n, true);
}
