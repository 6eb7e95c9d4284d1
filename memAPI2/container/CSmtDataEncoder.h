// Writes a record container stream: one root of categories (kind 0) or one category. Records are
// collected with SetData and the stream is assembled by End into a buffer the encoder owns.
#pragma once

#include <QtGlobal>

class CSmtFile;

class CSmtDataEncoder {
public:
  CSmtDataEncoder() = default;
  CSmtDataEncoder(const CSmtDataEncoder&) = delete;
  CSmtDataEncoder& operator=(const CSmtDataEncoder&) = delete;
  virtual ~CSmtDataEncoder();

  // Begins a stream (dropping any earlier stream and buffer): kind 0 a root of categories, an
  // accepted kind one category of it. 1, or 0 for any other kind (the encoder then holds no stream).
  int Start(quint16 streamId, quint8 kind);

  // Adds one data record; the payload is copied at once. Returns the size, or 0 when rejected
  // (kind not accepted, index outside its kind's range, another kind than a category stream's,
  // no stream started, or a stream that would outgrow 32-bit offsets).
  quint32 SetData(quint8 kind, quint16 index, const void* data, quint32 size);

  // Assembles the stream into a buffer of exactly its length, owned by the encoder until the next
  // Start or its destruction; gives the length through size. Null (size 0) without a stream.
  const quint8* End(quint32* size);

private:
  void Clear();

  quint8* m_buffer = nullptr;
  CSmtFile* m_root = nullptr;
  quint64 m_bound = 0;  // upper bound of the stream's size
};
