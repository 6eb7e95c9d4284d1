// Reads a record container stream in place: Start opens the stream (a root of categories or one
// category), GetData gives its data records one after the other. Every header, table entry and
// payload is checked to lie inside the given length; a root inside a root is refused.
#pragma once

#include "memAPI2/container/SmtHeaders.h"

#include <QtGlobal>

class CSmtDataDecoder {
public:
  CSmtDataDecoder() = default;
  CSmtDataDecoder(const CSmtDataDecoder&) = delete;
  CSmtDataDecoder& operator=(const CSmtDataDecoder&) = delete;
  virtual ~CSmtDataDecoder();

  // Opens the stream whose first header lies at offset of a buffer of length bytes; the buffer is
  // not copied and must outlive the reading. 1 on success, 0 on a malformed stream.
  int Start(quint16 streamId, const void* buffer, quint32 length, quint32 offset);

  // The next data record: its payload inside the caller's buffer, its category's kind, its index
  // mapped back by kind, and its true length. Null at the end of the stream or on a malformed
  // record, and from then on.
  const quint8* GetData(quint8* kind, quint16* index, quint32* size);

  // After GetData gave null: whether that was a malformed record or category rather than the end
  // of the stream (a reader that takes a stream whole refuses it then).
  bool Malformed() const { return m_malformed; }

private:
  int Open(quint32 offset, bool allowRoot);
  bool Fits(quint64 position, quint64 count) const { return position + count <= m_length; }
  const quint8* NextRecord(quint8* kind, quint16* index, quint32* size);
  const quint8* NextFromRoot(quint8* kind, quint16* index, quint32* size);
  bool OpenChild(const _sub_rec_tbl& entry);

  const quint8* m_buffer = nullptr;
  quint32 m_length = 0;
  quint32 m_position = 0;
  quint32 m_tableCursor = 0;
  quint32 m_tableEnd = 0;
  quint16 m_streamId = 0;
  _cat_rec_hdr m_cat;
  CSmtDataDecoder* m_child = nullptr;
  bool m_open = false;
  bool m_malformed = false;
};
