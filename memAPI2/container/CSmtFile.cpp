/*
 * Builds the tree that becomes a container stream: a root owns categories, and a category owns
 * data records. AddRecord fills the tree, then OwnSize gives the space needed and AssembleOwn
 * writes headers, table and children in that order.
 */
#include "memAPI2/container/CSmtFile.h"

#include "memAPI2/container/CSmtMemRec.h"
#include "memAPI2/container/SmtKinds.h"

#include <new>

CSmtFile::CSmtFile(quint8 kind, quint16 streamId)
{
  m_tbl.key = kind;
  m_hdr.type = smt::kTypeCategory;
  m_hdr.length = smt::kHeaderSize;
  m_cat.version = smt::kVersion;
  m_cat.kind = kind;
  m_cat.flags = kind == 0 ? smt::kFlagRoot : 0;
  m_cat.entries = 0;
  m_cat.stream = streamId;
  m_lastKind = kind;
}

CSmtFile::~CSmtFile()
{
  DeleteChain(m_first);
}

// Takes ownership of child even on failure, when it deletes it. The limit of 0xFFFF keeps the
// 16-bit entry count from wrapping.
bool CSmtFile::Append(CSmtRecHdr* child)
{
  if (child == nullptr || m_cat.entries == 0xFFFF) {
    delete child;
    return false;
  }
  if (m_last != nullptr)
    m_last->m_next = child;
  else
    m_first = child;
  m_last = child;
  ++m_cat.entries;
  return true;
}

void CSmtFile::AddData(quint16 key, const void* data, quint32 size)
{
  auto* rec = new (std::nothrow) CSmtMemRec(key, data, size);
  if (rec != nullptr && !rec->IsValid()) {
    delete rec;
    rec = nullptr;
  }
  Append(rec);
}

quint32 CSmtFile::AddRecord(quint8 kind, quint16 index, const void* data, quint32 size)
{
  quint16 key = 0;
  if (!smt::indexToKey(kind, index, &key))
    return 0;
  if (size != 0 && data == nullptr)
    return 0;

  CSmtFile* category = this;
  if (IsRoot()) {
    // Only the last category is compared, so kinds 4, 5, 4 give three categories.
    if (kind != m_lastKind || m_last == nullptr) {
      if (!Append(new (std::nothrow) CSmtFile(kind, m_cat.stream)))
        return 0;
      m_lastKind = kind;
    }
    category = static_cast<CSmtFile*>(m_last);
  } else if (kind != m_cat.kind) {
    return 0;
  }
  // AddData returns nothing, so a changed entry count is the sign of success.
  const quint16 before = category->m_cat.entries;
  category->AddData(key, data, size);
  return category->m_cat.entries != before ? size : 0;
}

quint32 CSmtFile::OwnSize()
{
  const quint32 children = m_first != nullptr ? m_first->GetSize() : 0;
  // Two 5-byte records in a category take 24 + 16 + 2 * (8 + 6) = 68 bytes.
  return 3 * smt::kHeaderSize + smt::kHeaderSize * m_cat.entries + children;
}

quint32 CSmtFile::AssembleOwn(quint8* out, quint32 position)
{
  position = smtPutRecHdr(m_hdr, out, position);
  position = smtPutCatHdr(m_cat, out, position);
  _rec_hdr table;
  table.type = smt::kTypeTable;
  table.length = smt::kHeaderSize * m_cat.entries;
  position = smtPutRecHdr(table, out, position);
  // The table's space is skipped first; the children receive its start along with their own
  // position.
  const quint32 tableStart = position;
  position += table.length;
  if (m_first != nullptr)
    position = m_first->Assemble(out, position, tableStart);
  return position;
}
