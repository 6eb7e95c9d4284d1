/*
 * Walks the variable-length description records once and keeps their word offsets for direct
 * lookup by number.
 */
#include "memAPI2/CElementDescParser.h"

#include "memAPI2/ElementDesc.h"

CElementDescParser::CElementDescParser(const quint8* data)
    : m_data(data), m_count(data ? ElementDescReadU32(data) : 0), m_tableBytes(4), m_wordOffsets(nullptr)
{
  if (m_count == 0)
    return;
  m_wordOffsets = new quint32[m_count];
  // Word 0 is the count. A record takes three words plus one per parameter: with 2 and 5
  // parameters, records start at words 1 and 6 and the table ends at 56 bytes.
  quint32 word = 1;
  for (quint32 n = 0; n < m_count; ++n) {
    m_wordOffsets[n] = word;
    word += 3 + ElementDescParams(m_data + 4 * word);
  }
  m_tableBytes = 4 * word;
}

CElementDescParser::~CElementDescParser()
{
  delete[] m_wordOffsets;
}

const quint8* CElementDescParser::GetIndElementDescPtr(quint32 n) const
{
  if (m_count == 0)
    return nullptr;
  if (n >= m_count)
    n = 0;
  return m_data + 4 * m_wordOffsets[n];
}
