// One parameter with its value, as bound objects exchange it with undo and the clipboard: on a
// data stream 12 bytes, channel (32-bit), library base (8-bit), element index (16-bit), parameter
// index (8-bit), value (32-bit), big-endian.
#pragma once

#include <QtGlobal>

class QDataStream;
class TMemProxy;

struct TParamInfo {
  enum { kStreamSize = 12 };

  qint16 elementIndex = 0;  // within its library base
  quint8 paramIndex = 0;
  quint8 libraryBase = 0;  // 1 to 5
  qint32 channel = 0;
  qint32 value = 0;

  // Reads one record; false (and the record unchanged) when the stream holds fewer than 12 bytes
  // or has failed.
  bool read(QDataStream& stream);
  void write(QDataStream& stream) const;

  // Whether the record applies to the parameter: the same element index and parameter index; the
  // input aux sends (element index 34, parameters 2 to 35) and the graphic equaliser's band gains
  // (element index 86, parameters 4 to 34) take each other's values. The library base is not
  // compared.
  bool identicalElements(int elementIndex, int parameterIndex) const;
};

// A record read from a stream at construction; valid() is false when nothing could be read.
class TParamInfoReader : public TParamInfo {
public:
  explicit TParamInfoReader(QDataStream* stream);
  bool valid() const { return m_valid; }

private:
  bool m_valid = false;
};

// A record filled at construction and written to the stream when there is one.
class TParamInfoWriter : public TParamInfo {
public:
  // The object's address; its parameter index when index is negative, else index's low 8 bits.
  TParamInfoWriter(const TMemProxy& object, long value, QDataStream* stream, int index);
  TParamInfoWriter(const TParamInfo& record, QDataStream* stream);
};
