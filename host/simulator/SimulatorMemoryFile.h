#pragma once
// The simulated device's whole memory as it is kept between runs, in a file of our own:
//
//   "TOVRADEV" (8 bytes), format version (u16, 1), then sections to the end, each
//   tag (u8), length (u32) and that many bytes, then a CRC-32 (u32) of everything before it.
//   1 values:  count (u32), each base (u8), element (u16), value index (u8), channel (u8), value (s32)
//   2 entries: count (u32), each number (u16), protect (u8), colour (u8), data version (u16),
//              title (16 bytes), effect words (34 x s32)
//   3 units:   count (u32), each unit (u8), entry last recalled or stored (u16), colour (u8),
//              data version (u16) of its edit buffer
//   4 images:  count (u32), each kind (u8), letter (u8), wire index (u16), length (u32), bytes
//   5 tables:  count (u32), each code (u8), length (u32), bytes
//   6 session: the check value of the session the memory was kept with (the bytes as the host
//              gives them; none for a memory kept without a session, and in files of earlier runs)
//
// Every number is big-endian. Every count and length is checked against the bytes there: a file
// cut short, one with a wrong CRC or a length that passes its section, and one of a newer version
// decode to nothing with a result code and a sentence. A section of a tag this version does not
// know is passed over. A whole memory followed by other bytes (its CRC holds after one of its
// sections) is a memory with bytes after its end, which a reader that asks for its length takes.

#include "SimulatorEffectLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace SimulatorMemoryFile {

constexpr quint16 kVersion = 1;
// A memory file is never larger than this (the device's whole memory takes far less).
constexpr qint64 kMaxBytes = qint64(64) << 20;

struct Value {
  quint8 base = 0;
  quint16 element = 0;
  quint8 param = 0;
  quint8 channel = 0;
  qint32 value = 0;
  bool operator==(const Value&) const = default;
};
struct Program {
  quint16 number = 0;
  SimulatorEffectLibrary::Entry entry;
  bool operator==(const Program&) const = default;
};
struct Unit {
  quint8 unit = 0;
  quint16 recalled = 0;
  quint8 colour = 0;
  quint16 version = 0;
  bool operator==(const Unit&) const = default;
};
struct Image {
  enum Kind : quint8 { Kept = 0, Held = 1, Unread = 2 };
  quint8 kind = Kept;
  char letter = 0;
  quint16 index = 0;
  QByteArray bytes;
  bool operator==(const Image&) const = default;
};
struct Table {
  quint8 code = 0;
  QByteArray bytes;
  bool operator==(const Table&) const = default;
};

struct Memory {
  QList<Value> values;
  QList<Program> programs;
  QList<Unit> units;
  QList<Image> images;
  QList<Table> tables;
  bool operator==(const Memory&) const = default;
};

enum Result { kOk = 0, kNotAMemoryFile = 1, kNewerVersion = 2, kDamaged = 3 };

// The memory, with the check value of the session it is kept with (empty: none).
QByteArray encode(const Memory& memory, const QByteArray& session = QByteArray());
// Decodes the bytes; anything but kOk leaves `memory` empty, with the sentence in *why (when given).
// With `used`, a whole memory that the bytes start with decodes, and *used says how many bytes it
// takes (fewer than the bytes when others follow it); without, the bytes must be one memory. The
// check value of the session it was kept with goes into *session (empty when it carries none).
Result decode(const QByteArray& bytes, Memory& memory, QString* why = nullptr, qsizetype* used = nullptr,
              QByteArray* session = nullptr);

}  // namespace SimulatorMemoryFile
