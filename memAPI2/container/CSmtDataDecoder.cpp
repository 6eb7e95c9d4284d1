/*
 * Walks a container stream through its tables without copying any payload. Start stores the buffer
 * and calls Open, which checks the headers and sets a cursor on the table; each GetData then takes
 * one entry from there. For a root, the entries are categories, and a single child decoder is
 * reopened on each in turn over the same buffer. The first null closes the decoder, and
 * m_malformed tells a broken stream from its end.
 */
#include "memAPI2/container/CSmtDataDecoder.h"

#include "memAPI2/container/SmtKinds.h"

#include <new>

CSmtDataDecoder::~CSmtDataDecoder()
{
  delete m_child;
}

// A null buffer counts as length 0, so the first bounds check in Open refuses it. A child left
// from an earlier stream is kept and reused.
int CSmtDataDecoder::Start(quint16 streamId, const void* buffer, quint32 length, quint32 offset)
{
  m_streamId = streamId;
  m_malformed = false;
  m_buffer = static_cast<const quint8*>(buffer);
  m_length = buffer != nullptr ? length : 0;
  return Open(offset, true);
}

int CSmtDataDecoder::Open(quint32 offset, bool allowRoot)
{
  m_open = false;
  m_malformed = false;
  m_position = offset;
  m_tableCursor = 0;
  m_tableEnd = 0;
  m_cat = _cat_rec_hdr();

  // Category header record, category header, table record: 24 bytes that must all be there.
  if (!Fits(m_position, 3 * smt::kHeaderSize))
    return 0;
  _rec_hdr hdr;
  m_position = smtGetRecHdr(&hdr, m_buffer, m_position);
  if (hdr.type != smt::kTypeCategory || hdr.length != smt::kHeaderSize)
    return 0;
  m_position = smtGetCatHdr(&m_cat, m_buffer, m_position);
  if (m_cat.version > smt::kVersion)
    return 0;
  m_position = smtGetRecHdr(&hdr, m_buffer, m_position);
  if (hdr.type != smt::kTypeTable)
    return 0;
  // The table must lie inside the stream and hold exactly the entries the header counts.
  if (!Fits(m_position, hdr.length) || hdr.length % smt::kHeaderSize != 0 ||
      hdr.length / smt::kHeaderSize != m_cat.entries)
    return 0;
  m_tableCursor = m_position;
  m_tableEnd = m_position + hdr.length;

  if (m_cat.kind != 0) {
    if (m_cat.flags != 0)
      return 0;
    m_open = true;
    return 1;
  }

  // A root of categories: never inside another root; open its first category.
  if (!allowRoot || m_cat.flags != smt::kFlagRoot || m_tableCursor == m_tableEnd)
    return 0;
  _sub_rec_tbl entry;
  m_tableCursor = smtGetSubTbl(&entry, m_buffer, m_tableCursor);
  if (!OpenChild(entry))
    return 0;
  m_open = true;
  return 1;
}

// Entry offsets count from the start of the whole buffer, so the child gets the same buffer and
// length. Passing false for allowRoot limits the nesting to one level.
bool CSmtDataDecoder::OpenChild(const _sub_rec_tbl& entry)
{
  if (entry.key == 0)
    return false;
  if (m_child == nullptr) {
    m_child = new (std::nothrow) CSmtDataDecoder;
    if (m_child == nullptr)
      return false;
  }
  m_child->m_streamId = m_streamId;
  m_child->m_buffer = m_buffer;
  m_child->m_length = m_length;
  if (m_child->Open(entry.offset, false) != 1)
    return false;
  // The root's key names the category's kind.
  return m_child->m_cat.kind == entry.key;
}

const quint8* CSmtDataDecoder::GetData(quint8* kind, quint16* index, quint32* size)
{
  if (!m_open)
    return nullptr;
  const quint8* data = m_cat.kind == 0 ? NextFromRoot(kind, index, size) : NextRecord(kind, index, size);
  // Closing here makes every later call return null until the next Start.
  if (data == nullptr)
    m_open = false;
  return data;
}

const quint8* CSmtDataDecoder::NextFromRoot(quint8* kind, quint16* index, quint32* size)
{
  if (const quint8* data = m_child->GetData(kind, index, size))
    return data;
  // The child's null has two meanings: a broken record ends the whole stream, while a plain end
  // moves on to the next category.
  if (m_child->m_malformed) {
    m_malformed = true;
    return nullptr;
  }
  if (m_tableCursor >= m_tableEnd)
    return nullptr;
  _sub_rec_tbl entry;
  m_tableCursor = smtGetSubTbl(&entry, m_buffer, m_tableCursor);
  if (!OpenChild(entry)) {
    m_malformed = true;
    return nullptr;
  }
  // An empty category met here ends the stream; one with categories after it is malformed.
  const quint8* data = m_child->GetData(kind, index, size);
  if (data == nullptr && (m_child->m_malformed || m_tableCursor < m_tableEnd))
    m_malformed = true;
  return data;
}

const quint8* CSmtDataDecoder::NextRecord(quint8* kind, quint16* index, quint32* size)
{
  if (m_tableCursor >= m_tableEnd)
    return nullptr;
  _sub_rec_tbl entry;
  m_tableCursor = smtGetSubTbl(&entry, m_buffer, m_tableCursor);
  if (!Fits(entry.offset, smt::kHeaderSize)) {
    m_malformed = true;
    return nullptr;
  }
  _rec_hdr hdr;
  const quint32 payload = smtGetRecHdr(&hdr, m_buffer, entry.offset);
  // Requiring padded <= hdr.length keeps the size below from wrapping: length 0 with padded 1
  // would give 0xFFFFFFFF. A valid length 6 with padded 1 gives 5 true bytes.
  if (hdr.type != smt::kTypeData || hdr.padded > 1 || hdr.length % 2 != 0 || hdr.padded > hdr.length ||
      !Fits(payload, hdr.length)) {
    m_malformed = true;
    return nullptr;
  }
  if (kind != nullptr)
    *kind = m_cat.kind;
  if (index != nullptr)
    *index = smt::keyToIndex(m_cat.kind, entry.key);
  if (size != nullptr)
    *size = hdr.length - hdr.padded;
  // An empty record still gives a non-null pointer, so it is not taken for the end.
  return m_buffer + payload;
}
