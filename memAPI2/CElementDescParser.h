#pragma once
// Index over the element description table: finds the record of an element by its number.

#include <QtGlobal>

class CElementDescParser {
public:
  // Keeps the table's address, reads the record count from its first word and notes where every
  // record starts (each directly behind the one before it).
  explicit CElementDescParser(const quint8* data);
  virtual ~CElementDescParser();

  CElementDescParser(const CElementDescParser&) = delete;
  CElementDescParser& operator=(const CElementDescParser&) = delete;

  quint32 GetNumElementDesc() const { return m_count; }

  // Address of record n; record 0 for n at or beyond the record count.
  const quint8* GetIndElementDescPtr(quint32 n) const;

  // Bytes from the start of the table to the end of the last record.
  quint32 GetTableBytes() const { return m_tableBytes; }

private:
  const quint8* m_data;
  quint32 m_count;
  quint32 m_tableBytes;
  quint32* m_wordOffsets;  // word offset of every record from the table start
};
