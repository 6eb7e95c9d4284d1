/*
 * Four entries that follow one course: the constructor reads an attribute through the operator,
 * and execute passes it to the matching setter. Given a null operator, the constructor leaves the
 * member at its default. The QPointer turns execute into a no-op once the operator is destroyed.
 */
#include "Widgets/CLibraryList/LibAttributeUndoObjects.h"

#include "Widgets/CLibraryList/CLibOperatorBasic.h"

namespace {
// Narrows to the operator's 16-bit numbering; 65537 becomes 1.
unsigned short number16(unsigned int n)
{
  return static_cast<unsigned short>(n);
}
}  // namespace

LibProtectUndoObject::LibProtectUndoObject(CLibOperatorBasic* op, unsigned int libNo)
    : undoObject("Protect"), m_op(op), m_libNo(libNo)
{
  if (op)
    m_protect = op->getProtect(number16(libNo));
}

void LibProtectUndoObject::execute()
{
  if (m_op)
    m_op->setProtect(number16(m_libNo), m_protect);
}

LibTitleUndoObject::LibTitleUndoObject(CLibOperatorBasic* op, unsigned int libNo)
    : undoObject("Title"), m_op(op), m_libNo(libNo)
{
  if (op)
    m_title = op->getTitle(number16(libNo));
}

void LibTitleUndoObject::execute()
{
  if (m_op)
    m_op->setTitle(number16(m_libNo), m_title);
}

LibLinkUndoObject::LibLinkUndoObject(CLibOperatorBasic* op, unsigned int libNo, int which)
    : undoObject("PatchLink"), m_op(op), m_libNo(libNo), m_which(which)
{
  if (!op)
    return;
  // This choice must stay in step with the one in execute, because m_link does not record which of
  // the two links it came from.
  if (which == 0)
    m_link = op->getPatchLinkIn(number16(libNo));
  else if (which == 1)
    m_link = op->getPatchLinkOut(number16(libNo));
}

void LibLinkUndoObject::execute()
{
  if (!m_op)
    return;
  if (m_which == 0)
    m_op->setPatchLinkIn(number16(m_libNo), m_link);
  else if (m_which == 1)
    m_op->setPatchLinkOut(number16(m_libNo), m_link);
}

LibColorUndoObject::LibColorUndoObject(CLibOperatorBasic* op, unsigned int libNo)
    : undoObject("LCDColor"), m_op(op), m_libNo(libNo)
{
  if (op)
    m_colour = op->getLCDBackColor(number16(libNo));
}

void LibColorUndoObject::execute()
{
  if (m_op)
    m_op->setLCDBackColor(number16(m_libNo), m_colour);
}
