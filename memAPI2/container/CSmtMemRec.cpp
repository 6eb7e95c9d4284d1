/*
 * Keeps a private copy of one payload from construction until assembly, so the caller's buffer may
 * go once the record is made.
 */
#include "memAPI2/container/CSmtMemRec.h"

#include <cstring>
#include <new>

CSmtMemRec::CSmtMemRec(quint16 key, const void* data, quint32 size)
{
  // A size of 5 gives length 6 and padded 1, from which a reader recovers the 5.
  const quint32 even = size + (size & 1u);
  m_tbl.key = key;
  m_hdr.type = smt::kTypeData;
  m_hdr.padded = static_cast<quint8>(size & 1u);
  m_hdr.length = even;
  if (even != 0) {
    m_data = new (std::nothrow) quint8[even];
    if (m_data != nullptr) {
      if (size != 0)
        std::memcpy(m_data, data, size);
      if (size & 1u)
        m_data[even - 1] = 0;
    }
  }
}

CSmtMemRec::~CSmtMemRec()
{
  delete[] m_data;
}

// If the new record cannot be made, the chain stays as it was, since last->m_next was already
// null.
void CSmtMemRec::AddData(quint16 key, const void* data, quint32 size)
{
  CSmtRecHdr* last = this;
  while (last->m_next != nullptr)
    last = last->m_next;
  auto* rec = new (std::nothrow) CSmtMemRec(key, data, size);
  if (rec != nullptr && !rec->IsValid()) {
    delete rec;
    rec = nullptr;
  }
  last->m_next = rec;
}

quint32 CSmtMemRec::OwnSize()
{
  return smt::kHeaderSize + m_hdr.length;
}

quint32 CSmtMemRec::AssembleOwn(quint8* out, quint32 position)
{
  position = smtPutRecHdr(m_hdr, out, position);
  if (m_hdr.length != 0)
    std::memcpy(out + position, m_data, m_hdr.length);
  return position + m_hdr.length;
}
