/*
 * Sizes, writes and deletes a chain of sibling records in loops; derived records supply their own
 * bytes through OwnSize and AssembleOwn.
 */
#include "memAPI2/container/CSmtRecHdr.h"

CSmtRecHdr::~CSmtRecHdr()
{
  DeleteChain(m_next);
}

void CSmtRecHdr::DeleteChain(CSmtRecHdr* first)
{
  while (first != nullptr) {
    CSmtRecHdr* after = first->m_next;
    // Unlinked first, so the destructor finds no successor and deleting a long chain does not
    // recurse.
    first->m_next = nullptr;
    delete first;
    first = after;
  }
}

quint32 CSmtRecHdr::OwnSize()
{
  return smt::kHeaderSize;
}

quint32 CSmtRecHdr::AssembleOwn(quint8*, quint32 position)
{
  return position;
}

quint32 CSmtRecHdr::GetSize()
{
  quint32 size = 0;
  for (CSmtRecHdr* r = this; r != nullptr; r = r->m_next)
    size += r->OwnSize();
  return size;
}

quint32 CSmtRecHdr::Assemble(quint8* out, quint32 position, quint32 tablePosition)
{
  for (CSmtRecHdr* r = this; r != nullptr; r = r->m_next) {
    if (tablePosition != 0) {
      // With table entries from 24 and records from 40, a 12-byte first record puts offset 40 at
      // 24 and offset 52 at 32.
      r->m_tbl.offset = position;
      smtPutSubTbl(r->m_tbl, out, tablePosition);
      tablePosition += smt::kHeaderSize;
    }
    position = r->AssembleOwn(out, position);
  }
  return position;
}

void CSmtRecHdr::AddData(quint16, const void*, quint32) {}
