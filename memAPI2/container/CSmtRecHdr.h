// Base of the container writer's record tree: a record's own table entry and header, and the next
// record of the same parent (owned). GetSize and Assemble cover the record and its following siblings.
#pragma once

#include "memAPI2/container/SmtHeaders.h"

#include <QtGlobal>

class CSmtRecHdr {
public:
  CSmtRecHdr() = default;
  CSmtRecHdr(const CSmtRecHdr&) = delete;
  CSmtRecHdr& operator=(const CSmtRecHdr&) = delete;
  virtual ~CSmtRecHdr();

  // Bytes this record and its following siblings take.
  virtual quint32 GetSize();
  // Writes this record and its following siblings at position; a nonzero table position receives
  // each record's table entry (advancing by 8 from sibling to sibling). Returns the next free position.
  virtual quint32 Assemble(quint8* out, quint32 position, quint32 tablePosition);
  virtual void AddData(quint16 key, const void* data, quint32 size);

  _sub_rec_tbl m_tbl;
  _rec_hdr m_hdr;
  CSmtRecHdr* m_next = nullptr;

protected:
  // This record alone: its bytes, and writing it (header and contents) at position.
  virtual quint32 OwnSize();
  virtual quint32 AssembleOwn(quint8* out, quint32 position);

  // Deletes a chain of records one by one.
  static void DeleteChain(CSmtRecHdr* first);
};
